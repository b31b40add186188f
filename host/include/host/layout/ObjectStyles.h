#pragma once

#include "host/command/ICommand.h"

/// On page items.
class IAppliedObjectStyle : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x1B908};

    virtual UID GetObjectStyle() const = 0;
};

class IObjectStyleUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x1B90C};

    /// What the style sets takes effect: the items lose their overrides of those attributes and keep the others.
    virtual InterfacePtr<ICommand> CreateApplyCommand(const UIDList& items, UID style) const = 0;
};
