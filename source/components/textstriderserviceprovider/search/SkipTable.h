#pragma once

#include <vector>

#include "host/text/ITextStrand.h"
#include "search/LiteralPattern.h"
#include "search/RareCharacterFilter.h"

/// Finds the places where a pattern may match, by the Boyer-Moore-Horspool rule. The table is indexed by the story's
/// own characters, so that folding, case and wildcards cost nothing during the scan; a character's entry is worked out
/// when it is first met. Whatever depends on a neighbour or on the document counts as a possible match.
class SkipTable {
public:
    explicit SkipTable(LiteralPattern pattern);

    const LiteralPattern& Pattern() const { return fPattern; }

    /// The first of `anchors`, in the pattern's direction, at which a hit cannot be ruled out. The pattern must not be
    /// empty, and must fit into the story at each of them.
    std::optional<TextIndex> FindCandidate(StoryText text, RangeData anchors);

private:
    struct Entry {
        /// How far the anchor can move on when this character stands on it, with the sign of the direction.
        int8_t shift = 0;
        /// Bit n: it may match the pattern's character at the distance n from the anchor. Then the two flags below.
        uint8_t fits = 0;
    };

    static constexpr int32_t kFitCount = 6;
    /// It may be stepped over or merge with its neighbour, so distances mean nothing beyond it.
    static constexpr uint8_t kIrregular = 1 << kFitCount;
    static constexpr uint8_t kKnown = kIrregular << 1;
    static constexpr Entry kAlwaysCandidate{0, kKnown | kIrregular};
    static constexpr size_t kEntryCount = 0x10000;

    Entry LookUp(UTF32TextChar c);
    Entry BuildEntry(UTF32TextChar c) const;
    bool MayMatchAt(StoryText text, TextIndex anchor);
    /// The anchor of the next block that the filter cannot rule out, or the first anchor past them all.
    TextIndex SkipRuledOutBlocks(StoryText text, RangeData anchors, TextIndex anchor) const;
    /// By the table alone, from `anchor` on up to the anchor `stop`; `anchor` is left where the walk ended.
    std::optional<TextIndex> FindCandidateBefore(StoryText text, RangeData anchors, TextIndex& anchor, TextIndex stop);

    LiteralPattern fPattern;
    std::optional<RareCharacterFilter> fFilter;
    std::vector<Entry> fEntries;
};
