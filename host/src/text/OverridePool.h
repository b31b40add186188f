#pragma once

#include <deque>
#include <unordered_map>

#include "host/attribute/AttributeBossList.h"

namespace standin {

/// Numbers the lists of overrides of one story: equal lists have the same number. It only grows.
///
/// Some overrides say what a character is rather than how it looks: its kind of break or page number, or its glyph.
/// They are bound to that character: new text never inherits them, and a new style never clears them.
class OverridePool {
public:
    using ID = uint32_t;
    static constexpr ID kNone = 0;

    OverridePool();

    ID Intern(const AttributeBossList& list);
    const AttributeBossList& Get(ID id) const { return fEntries[id].list; }

    /// `base` with `added` applied on top.
    ID Merge(ID base, ID added);
    ID BoundPart(ID id) const { return id == kNone ? kNone : fEntries[id].boundPart; }
    ID InheritedPart(ID id) const { return id == kNone ? kNone : fEntries[id].inheritedPart; }

private:
    struct Entry {
        AttributeBossList list;
        ID boundPart;
        ID inheritedPart;
    };

    std::deque<Entry> fEntries;  // by ID
    std::unordered_multimap<size_t, ID> fByHash;
    std::unordered_map<uint64_t, ID> fMerged;
};

/// A list of overrides, parted by the strand on which the catalogue puts each.
struct OverridesByStrand {
    explicit OverridesByStrand(const AttributeBossList& list);

    AttributeBossList character;
    AttributeBossList paragraph;
};

}  // namespace standin
