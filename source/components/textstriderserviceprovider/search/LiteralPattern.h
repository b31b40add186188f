#pragma once

#include "IFindChangeUtils.h"

namespace FindChangeStriderUtils {

/// What a character that the flags pass over is mapped to: no character, so that a U+0000 that the find string names
/// finds that character and nothing that vanished.
inline constexpr UTF32TextChar kVanished = 0x110000;

/// Folds width and kana as the flags allow. A half-width voicing mark goes into the character before it, which is why
/// the next character matters.
UTF32TextChar MapSearchCharacter(UTF32TextChar c, UTF32TextChar next, const TextSearchFlags& flags);
WideString MapFindString(WideStringView find, const TextSearchFlags& flags);

}  // namespace FindChangeStriderUtils

/// A find string made ready for one direction, and the rules by which its characters match those of a story. A window
/// of text is compared from its far end, the anchor, back towards where the search came from; the pattern keeps its
/// characters in that order.
class LiteralPattern {
public:
    enum class Equality {
        kEqual,
        kUnequal,
        kByMarker,    ///< equal where the story holds the marker that the pattern names
        kByQuotes,    ///< equal where the language has that quote
        kByLanguage,  ///< depends on whether the language keeps the dot of a capital i
    };

    LiteralPattern(WideStringView find, const TextSearchFlags& flags, ScanDirection direction);

    const TextSearchFlags& Flags() const { return fFlags; }
    ScanDirection Direction() const { return fDirection; }
    /// +1 or -1: the way that the anchor moves.
    int32_t Step() const { return fDirection == ScanDirection::kForward ? 1 : -1; }
    /// Mapped, the anchor's first. Empty when they have all vanished.
    const WideString& Characters() const { return fCharacters; }
    /// The mapped find string's last character. The pattern must not be empty.
    UTF32TextChar LastInText() const { return Step() > 0 ? fCharacters.front() : fCharacters.back(); }

    /// Whether a mapped character of the text is one that a search steps over unless the pattern names it.
    static bool IsSteppedOver(UTF32TextChar seen);
    // `wanted` is a character of the pattern, `seen` a mapped one of the text.
    static bool StepsOver(UTF32TextChar wanted, UTF32TextChar seen);
    Equality Compare(UTF32TextChar wanted, UTF32TextChar seen) const;
    /// By Unicode's simple case folding; where the language keeps the dot of a capital i, the i goes with that capital
    /// and the dotless i with the I.
    bool IsEqualIgnoringCase(UTF32TextChar wanted, UTF32TextChar seen, bool keepsDot) const;

private:
    /// Whether it is one of the four letters i that the language may fold otherwise.
    bool IsAnI(UTF32TextChar c) const;
    UTF32TextChar FoldCase(UTF32TextChar c) const;
    UTF32TextChar ToUpperKeepingDot(UTF32TextChar c) const;

    TextSearchFlags fFlags;
    ScanDirection fDirection;
    WideString fCharacters;
};
