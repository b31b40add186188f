/*
 * Works out how far a forward search may jump after a hit, from the anchor with which the pattern
 * begins or ends. The constructor sorts the pattern into one kind of anchor, and NextPosition
 * applies that kind to the text around the hit. Where the pattern is not clearly anchored the
 * position comes back unchanged, since a wrong jump would lose hits while a missing one would not.
 */
#include "service/GrepContinuation.h"

#include <algorithm>

#include "host/core/StringUtils.h"
#include "host/core/UnicodeClass.h"
#include "host/text/TextChar.h"
#include "search/GrepTokens.h"
#include "search/PerlClasses.h"

namespace {

/// They end a word although they are no punctuation, or a kind that can stand within one.
constexpr WideStringView kWordEnders = U".\u2013\u2014~\u00A9\u00AE\u2122";

bool StartsWithAny(WideStringView pattern, std::initializer_list<WideStringView> openings) {
    return std::ranges::any_of(openings, [&](WideStringView opening) { return pattern.starts_with(opening); });
}

bool IsLineEnd(UTF32TextChar c) {
    return c == kTextChar_CR || c == kTextChar_LF;
}

// A footnote marker halts the advance too, but NextPosition does not treat the place behind it as
// the start of a line.
bool EndsLineAdvance(UTF32TextChar c) {
    return IsLineEnd(c) || c == kTextChar_FootnoteMarker;
}

bool EndsWord(UTF32TextChar c) {
    using namespace UnicodeClass;
    // Dashes are let through by the second test, so that a hyphen does not end a word; the list
    // brings back U+2013 and U+2014, which do.
    return IsWhiteSpace(c) || (IsPunctuation(c) && !IsPunctuationDash(c) && !IsMidWordPunctuation(c)) ||
           Contains(kWordEnders, c);
}

// Reads the character before the position, which therefore has to be at least 1.
bool IsWithinWord(const StoryText& text, TextIndex position) {
    return IsPerlWordCharacter(text.At(position - 1)) && IsPerlWordCharacter(text.At(position));
}

// Returns the place of the stopping character itself, not the one behind it, or the limit if there
// is none. A position beyond the limit comes back unchanged.
TextIndex AdvanceUntil(bool (*stops)(UTF32TextChar), const StoryText& text, TextIndex position, TextIndex rangeEnd) {
    const TextIndex limit = std::min(rangeEnd, text.Length());
    while (position < limit && !stops(text.At(position))) ++position;
    return position;
}

}  // namespace

GrepContinuation::GrepContinuation(const ITextModel* story, WideStringView pattern)
    : fStrand(story), fAnchor(FindAnchor(pattern)) {}

// Only an anchor that every match must meet allows text to be skipped.
GrepContinuation::Anchor GrepContinuation::FindAnchor(WideStringView pattern) {
    const std::vector<GrepToken> tokens = TokenizeGrepPattern(pattern);
    // In "^a|b" the second branch can match in the middle of a line, so the anchor does not bind
    // every match.
    if (tokens.empty() || HasAlternatives(tokens)) return Anchor::kNone;
    // The lone anchors have to be tested first, or the general tests below would class them as
    // kLineStart and kLineEnd.
    if (pattern == U"^") return Anchor::kLoneLineStart;
    if (pattern == U"$") return Anchor::kLoneLineEnd;

    // The group in "(^a)?b" may be missing from a match, so its bracket is kept and no anchor is
    // seen behind it. In "(^a)b" the bracket is removed and the rest counts as a line start.
    const bool mayBeOptional = Contains(pattern, U")?") || Contains(pattern, U")*") || Contains(pattern, U"){");
    const WideStringView opening = pattern.starts_with(U'(') && !mayBeOptional ? pattern.substr(1) : pattern;
    // An anchor that is repeated, as "^*", may match no time at all.
    const auto isRepeatedAt = [](WideStringView text, size_t at) {
        return at < text.size() && Contains(U"*?{", text[at]);
    };
    // An escaped anchor takes two characters, so its repeat sign is at index 2. A plus sign is not
    // looked for, because it still demands one match.
    if (isRepeatedAt(opening, 1) || (opening.starts_with(U'\\') && isRepeatedAt(opening, 2))) return Anchor::kNone;
    if (StartsWithAny(opening, {U"\\A", U"\\`"})) return Anchor::kStoryStart;
    if (opening.starts_with(U'^')) return Contains(pattern, U"\\r") ? Anchor::kNone : Anchor::kLineStart;
    if (tokens.back().IsSyntax(U"$") && !IsInsideCharacterClass(U'$', pattern)) return Anchor::kLineEnd;
    return StartsWithAny(pattern, {U"\\b", U"\\<"}) && !pattern.ends_with(U"\\s") ? Anchor::kWordStart : Anchor::kNone;
}

TextIndex GrepContinuation::NextPosition(TextIndex position, TextIndex rangeEnd) const {
    if (fAnchor == Anchor::kNone || position >= rangeEnd || !fStrand) return position;
    // The start of the story cannot come again, so the rest of the range is passed over.
    if (fAnchor == Anchor::kStoryStart) return rangeEnd;
    if (fAnchor == Anchor::kLoneLineEnd) return position + 1;

    const StoryText text = fStrand->GetText();
    if (fAnchor == Anchor::kWordStart) {
        // "\b\w" hits "don't" once. Behind a whole word nothing is skipped, so "\bwell\b" hits "well-well" twice.
        return IsWithinWord(text, position) ? AdvanceUntil(EndsWord, text, position, rangeEnd) : position;
    }
    // Directly behind a line end a new line begins, where the pattern may match at once. A lone
    // "^" is left out of this and moves on to the following line.
    if (fAnchor != Anchor::kLoneLineStart && IsLineEnd(text.At(position - 1))) return position;

    const TextIndex lineEnd = AdvanceUntil(EndsLineAdvance, text, position, rangeEnd);
    // For "^a" in "abab\rab" the hit ends at 1, the advance stops at the return at 4, and the
    // search goes on at 5. An anchor at the line end stays in front of the return, where it can
    // match.
    const bool stepsOver =
        fAnchor == Anchor::kLoneLineStart || (fAnchor == Anchor::kLineStart && text.At(lineEnd) == kTextChar_CR);
    return std::min(stepsOver ? lineEnd + 1 : lineEnd, rangeEnd);
}

TextIndex NextGrepPosition(const ITextModel* story, WideStringView pattern, TextIndex position, TextIndex rangeEnd) {
    return GrepContinuation(story, pattern).NextPosition(position, rangeEnd);
}

bool IsInsideCharacterClass(UTF32TextChar character, WideStringView pattern) {
    return std::ranges::any_of(TokenizeGrepPattern(pattern), [&](const GrepToken& token) {
        return token.IsInClass() && token.character == character;
    });
}
