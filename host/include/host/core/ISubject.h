#pragma once

#include "host/core/IZQUnknown.h"

class ISubject;

class IObserver : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x11A};

    /// `changedBy` is the command or object behind the change, as the protocol defines it; it may be nil.
    virtual void Update(MessageID change, ISubject* subject, ZQIID protocol, IZQUnknown* changedBy) = 0;
};

using CObserver = CZQUnknown<IObserver>;

/// Tells observers of changes to its boss. It holds no reference to them: an observer detaches before it goes, and
/// may do so during a notification.
class ISubject : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x119};

    virtual void AttachObserver(IObserver* observer, ZQIID protocol) = 0;
    virtual void DetachObserver(IObserver* observer, ZQIID protocol) = 0;
    virtual bool IsAttached(IObserver* observer, ZQIID protocol) const = 0;
    virtual void Change(MessageID change, ZQIID protocol, IZQUnknown* changedBy) = 0;
};
