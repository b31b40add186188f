#pragma once

#include <optional>

#include "host/text/ITextStrand.h"
#include "search/LiteralPattern.h"

/// Rules out whole blocks of anchors at once in plain ASCII text, by one or two of the pattern's rarest characters.
/// Where no character of a window can be stepped over, each character of the pattern stands at its own distance from
/// the anchor; so a window without a character that may be stepped over (a few control characters below the tab, and
/// all beyond ASCII) and without a fit for the chosen characters at their distances cannot hold a hit. The ASCII
/// characters that may be stepped over are few control characters, named in a short list. The comparison is a few
/// equalities a character, which the compiler turns into vector instructions.
class RareCharacterFilter {
public:
    static constexpr int32_t kBlock = 32;

    /// Nothing when the tab or a character after it may be stepped over, or no character of the pattern near enough to
    /// the anchor has at most two ASCII characters that may fit it.
    static std::optional<RareCharacterFilter> For(const LiteralPattern& pattern);

    /// Where the anchors that it rules out end, from `anchor` on in blocks of kBlock in the direction of `step`: the
    /// first anchor of a block that may hold a hit, or of one that does not fit into `anchors`. The windows of
    /// `anchors` must lie in the text.
    TextIndex PassRuledOut(StoryText text, RangeData anchors, TextIndex anchor, int32_t step) const;

private:
    /// A character of the pattern: where it stands from the anchor in the text, and the ASCII characters that fit it
    /// (the same twice when one does, 0 when none).
    struct Probe {
        int32_t offset = 0;
        char32_t one = 0;
        char32_t other = 0;
    };

    /// PassRuledOut as the processor at hand runs it best.
    TextIndex PassBlocks(StoryText text, RangeData anchors, TextIndex anchor, int32_t step) const;
    TextIndex PassBlocksWithWideVectors(StoryText text, RangeData anchors, TextIndex anchor, int32_t step) const;
    /// The block of anchors from `first` on, or nothing when its windows span both parts of the text.
    const char32_t* BlockAt(StoryText text, TextIndex first) const;
    /// Whether a window of the block may hold a hit.
    bool MayHoldHit(const char32_t* block) const;

    RareCharacterFilter(Probe near, Probe far, char32_t firstRegular)
        : fNear(near), fFar(far), fFirstRegular(firstRegular) {}

    Probe fNear;
    Probe fFar;  ///< the farther of the two from the anchor, or the same one
    /// Past the last ASCII character that a search may step over: a few control characters.
    char32_t fFirstRegular = 0;
};
