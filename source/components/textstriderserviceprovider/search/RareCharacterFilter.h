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

    /// Whether no anchor of [first, first + kBlock) can hold a hit. Every window of these anchors must lie in the text.
    bool RulesOutBlock(StoryText text, TextIndex first) const;

private:
    /// A character of the pattern: where it stands from the anchor in the text, and the ASCII characters that fit it
    /// (the same twice when one does, 0 when none).
    struct Probe {
        int32_t offset = 0;
        char32_t one = 0;
        char32_t other = 0;
    };

    RareCharacterFilter(Probe near, Probe far, char32_t firstRegular)
        : fNear(near), fFar(far), fFirstRegular(firstRegular) {}

    Probe fNear;
    Probe fFar;  ///< the farther of the two from the anchor, or the same one
    /// Past the last ASCII character that a search may step over: a few control characters.
    char32_t fFirstRegular = 0;
};
