#pragma once

#include <vector>

#include "host/core/Types.h"

/// A set of UIDs in one open table, for walks that ask of every page item whether they have met it already: a set of
/// nodes would ask the allocator for a block per item, and at many thousand items those blocks lie all over memory.
class UIDSet {
public:
    /// False if it was there already.
    bool Insert(UID uid);
    bool Contains(UID uid) const;
    size_t Size() const { return fSize + (fHoldsInvalid ? 1 : 0); }

    template <class Range>
    void InsertAll(const Range& uids) {
        for (const UID uid : uids) Insert(uid);
    }

private:
    /// Where `uid` stands, or the empty slot where it would go. The table must not be empty.
    size_t Find(UID uid) const;
    void Grow();

    std::vector<UID> fSlots;  // as many as a power of two; the invalid UID marks an empty one
    size_t fSize = 0;         // in the table
    bool fHoldsInvalid = false;
};
