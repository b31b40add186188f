#include "core/Subject.h"

#include <algorithm>

#include "host/core/InterfacePtr.h"

namespace standin {

void Subject::AttachObserver(IObserver* observer, ZQIID protocol) {
    if (observer && !IsAttached(observer, protocol)) fAttachments.push_back({observer, protocol});
}

void Subject::DetachObserver(IObserver* observer, ZQIID protocol) {
    std::erase(fAttachments, Attachment{observer, protocol});
}

bool Subject::IsAttached(IObserver* observer, ZQIID protocol) const {
    return std::ranges::find(fAttachments, Attachment{observer, protocol}) != fAttachments.end();
}

void Subject::Change(MessageID change, ZQIID protocol, IZQUnknown* changedBy) {
    // An observer may detach itself or another, so go by a copy and check each before calling it.
    for (const Attachment& attachment : std::vector(fAttachments)) {
        if (attachment.protocol != protocol || !IsAttached(attachment.observer, protocol)) continue;
        const auto observer = InterfacePtr<IObserver>::Share(attachment.observer);
        observer->Update(change, this, protocol, changedBy);
    }
}

}  // namespace standin
