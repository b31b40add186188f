#pragma once

#include <span>

#include "host/text/ITextStrand.h"
#include "host/text/RangeData.h"
#include "host/text/TextChar.h"
#include "search/GrepSearch.h"
#include "search/RegularExpression.h"

/// The one character that stands for all those that the search does not tell apart. Of the forms of an ASCII character
/// it is the narrow one, so folding never touches a pattern's syntax, and ranges and classes keep their meaning. A
/// paragraph end is shown to the engine as another line end, which both sides of a search fold alike.
UTF32TextChar FoldGrepCharacter(UTF32TextChar c, GrepSensitivity sensitivity, bool foldToTab);

/// How a pattern sees the characters of a story.
struct GrepCharacterRules {
    GrepSensitivity sensitivity;
    bool foldToTab = false;
    /// The folded characters that the pattern does not see at all.
    WideString ignored;

    /// A quick test for the commonest characters, which no rule touches.
    static bool IsUntouched(UTF32TextChar c) { return c >= U' ' && c <= U'~'; }

    UTF32TextChar Fold(UTF32TextChar c) const {
        return IsUntouched(c) ? c : FoldGrepCharacter(c, sensitivity, foldToTab);
    }
    bool IsIgnored(UTF32TextChar c) const { return !IsUntouched(c) && ignored.find(Fold(c)) != WideString::npos; }
};

/// Steps through the characters of a range as a pattern sees them. It stops at the range's bounds.
class FCTextIterator {
public:
    /// Stands on the first character at or behind `position` that is not ignored.
    FCTextIterator(const StoryText& text, const GrepCharacterRules& rules, RangeData bounds, TextIndex position);

    TextIndex Position() const { return fPosition; }
    bool IsAtEnd() const { return fPosition >= fBounds.end; }
    UTF32TextChar operator*() const;
    FCTextIterator& operator--();

private:
    const StoryText& fText;
    const GrepCharacterRules& fRules;
    RangeData fBounds;
    TextIndex fPosition;
};

/// A stretch of a story as a pattern sees it, in plain memory, where the engine is several times as fast as through an
/// iterator. It maps its characters to story positions and back.
class GrepTextWindow {
public:
    using Character = RegularExpression::Character;

    /// For when the story or the rules are no longer those of the last Cover.
    void Forget();
    /// Makes sure that `range` is held. The longer a search goes on in one direction, the further this reads ahead.
    void Cover(const StoryText& text, const GrepCharacterRules& rules, RangeData range);

    /// The first character at or behind a position that is held.
    const Character* At(TextIndex position) const;
    TextIndex PositionOf(const Character* character) const;

    /// What is held, in order; another Cover may replace it.
    std::span<const Character> Characters() const { return {fCharacters.data(), static_cast<size_t>(fCount)}; }
    /// Changes whenever the characters held are read anew.
    uint64_t Generation() const { return fGeneration; }

private:
    void Append(WideStringView block, TextIndex blockStart, RangeData range, const GrepCharacterRules& rules);
    /// Positions are asked about only once Cover has read the text that holds them.
    RangeData Held() const {
        return *fRange;  // NOLINT(bugprone-unchecked-optional-access): read by Cover, see above
    }

    std::optional<RangeData> fRange;
    int32_t fReadAhead = 0;
    std::vector<Character> fCharacters;
    int32_t fCount = 0;  ///< how many of them are in use
    uint64_t fGeneration = 0;

    // For each ignored character, in ascending order: its story position, and how many characters are held before it.
    std::vector<TextIndex> fIgnoredPositions;
    std::vector<int32_t> fIgnoredIndices;
};
