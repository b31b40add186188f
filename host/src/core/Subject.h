/*
 * Passes changes on to the observers attached for the same protocol, in the order in which they
 * were attached.
 */
#pragma once

#include <vector>

#include "host/core/ISubject.h"

namespace standin {

class Subject final : public CZQUnknown<ISubject> {
public:
    using CZQUnknown::CZQUnknown;

    void AttachObserver(IObserver* observer, ZQIID protocol) override;
    void DetachObserver(IObserver* observer, ZQIID protocol) override;
    bool IsAttached(IObserver* observer, ZQIID protocol) const override;
    void Change(MessageID change, ZQIID protocol, IZQUnknown* changedBy) override;

private:
    struct Attachment {
        // Holds no reference, so an observer must detach before it is destroyed.
        IObserver* observer;
        ZQIID protocol;

        bool operator==(const Attachment&) const = default;
    };

    // Holds no pair twice, though one observer may appear under several protocols.
    std::vector<Attachment> fAttachments;
};

}  // namespace standin
