#include "object/UIDSet.h"

#include <utility>

namespace {

constexpr size_t kFirstCapacity = 16;
/// Odd, so that it permutes the slots; UIDs come mostly in runs, and it spreads a run over the table.
constexpr uint32_t kScatter = 2'654'435'761U;

}  // namespace

bool UIDSet::Insert(UID uid) {
    if (!uid) return !std::exchange(fHoldsInvalid, true);
    // Kept at most half full, so that a search meets an empty slot soon.
    if (2 * (fSize + 1) > fSlots.size()) Grow();
    UID& slot = fSlots[Find(uid)];
    if (slot) return false;
    slot = uid;
    ++fSize;
    return true;
}

bool UIDSet::Contains(UID uid) const {
    if (!uid) return fHoldsInvalid;
    return !fSlots.empty() && fSlots[Find(uid)];
}

size_t UIDSet::Find(UID uid) const {
    const size_t mask = fSlots.size() - 1;
    for (size_t slot = (uid.Get() * kScatter) & mask;; slot = (slot + 1) & mask) {
        if (!fSlots[slot] || fSlots[slot] == uid) return slot;
    }
}

void UIDSet::Grow() {
    std::vector<UID> old = std::exchange(fSlots, std::vector<UID>(fSlots.empty() ? kFirstCapacity : 2 * fSlots.size()));
    for (const UID uid : old) {
        if (uid) fSlots[Find(uid)] = uid;
    }
}
