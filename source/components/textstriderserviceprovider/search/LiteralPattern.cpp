/*
 * Prepares a find string for literal comparison and judges one pattern character against one text
 * character. Find string and story text go through the same mapping, so a difference that the
 * flags ignore is gone on both sides before they meet. Where the two characters alone cannot
 * settle the match, the comparison names what still has to be asked, and the caller, which knows
 * the position in the story, asks it. Vanished and ignored characters are passed over instead of
 * counting as a mismatch, unless the pattern wants them.
 */
#include "search/LiteralPattern.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "host/core/StringUtils.h"
#include "host/core/UnicodeClass.h"
#include "search/CharacterTypes.h"
#include "search/StoryMarkers.h"

using namespace FindChangeStriderUtils;

namespace {

bool MatchesWildcard(UTF32TextChar wildcard, UTF32TextChar c) {
    constexpr UTF32TextChar kIdeographicClosingMark = U'〆';
    // clang-format off
    switch (wildcard) {
        case kCode_AnyCharacter:   return !IsTableAnchor(c);
        case kCode_AnyLetter:      return UnicodeClass::IsNonCJKLetter(c);
        case kCode_AnyDigit:       return UnicodeClass::IsRomanDigit(c);
        case kCode_AnyWhiteSpace:  return UnicodeClass::IsWhiteSpace(c);
        case kCode_AnyIdeograph:   return UnicodeClass::IsCJKIdeograph(c) && c != kIdeographicClosingMark;
        case kCode_AnySingleQuote: return Contains(kSingleQuotationMarks, c);
        case kCode_AnyDoubleQuote: return Contains(kDoubleQuotationMarks, c);
        default:                   return false;
    }
    // clang-format on
}

bool IsCode(UTF32TextChar c) {
    return (kCode_AnyCharacter <= c && c <= kCode_CaptionVariable) || c == kTextChar_FootnoteMarker ||
           c == kTextChar_EndnoteMarker;
}

LiteralPattern::Equality CompareWithCode(UTF32TextChar code, UTF32TextChar seen) {
    using enum LiteralPattern::Equality;
    // Tested before plain equality, since the right character value is no proof yet: the answer
    // kByMarker makes the caller ask the story what stands there.
    if (CharacterOfMarkerCode(code) == seen) return kByMarker;
    if (code == seen || MatchesWildcard(code, seen)) return kEqual;
    // Punctuation is only a possible quote here, because the quote depends on the language at its
    // position; other characters are ruled out without that lookup.
    return QuoteOfCode(code, {}) && UnicodeClass::IsPunctuation(seen) ? kByQuotes : kUnequal;
}

}  // namespace

UTF32TextChar FindChangeStriderUtils::MapSearchCharacter(UTF32TextChar c, UTF32TextChar next,
                                                         const TextSearchFlags& flags) {
    // Of all the quotes, only these have a full-width form to be kept from.
    if (c == U'"' || c == U'\'') return c;
    if (!flags.widthSensitive) {
        // Half-width ｶ followed by ﾞ becomes ガ here, and the ﾞ vanishes on its own turn, so the
        // pair counts as one character. Where the two do not compose, c goes on as it is.
        if (IsHalfWidthVoicingMark(next)) {
            c = ComposeVoicedKatakana(c, next).value_or(c);
        } else if (IsHalfWidthVoicingMark(c)) {
            return kVanished;
        }
        c = UnicodeClass::ToFullWidthVariant(c);
    }
    if (flags.kashidasInsensitive && c == kTextChar_Kashida) return kVanished;
    if (flags.diacriticsInsensitive && UnicodeClass::IsComplexScriptDiacritic(c)) return kVanished;
    return flags.kanaSensitive ? c : HiraganaToKatakana(c);
}

WideString FindChangeStriderUtils::MapFindString(WideStringView find, const TextSearchFlags& flags) {
    WideString mapped;
    for (size_t index = 0; index < find.size(); ++index) {
        const UTF32TextChar next = index + 1 < find.size() ? find[index + 1] : kTextChar_Null;
        if (const UTF32TextChar c = MapSearchCharacter(find[index], next, flags); c != kVanished) mapped += c;
    }
    return mapped;
}

LiteralPattern::LiteralPattern(WideStringView find, const TextSearchFlags& flags, ScanDirection direction)
    : fFlags(flags), fDirection(direction), fCharacters(MapFindString(find, flags)) {
    std::ranges::replace(fCharacters, kCode_StraightDoubleQuote, U'"');
    std::ranges::replace(fCharacters, kCode_StraightSingleQuote, U'\'');
    // Forward, "abc" is kept as "cba", since the anchor is then the c; backward it stays "abc",
    // with the a as the anchor.
    if (direction == ScanDirection::kForward) std::ranges::reverse(fCharacters);
}

bool LiteralPattern::IsSteppedOver(UTF32TextChar seen) {
    return seen == kVanished || seen == kTextChar_Null || UnicodeClass::IsIgnoredCharacter(seen);
}

bool LiteralPattern::StepsOver(UTF32TextChar wanted, UTF32TextChar seen) {
    // With U+0000 wanted, a U+0000 in the text is compared; with an "a" wanted, it is passed over.
    // The zero-width no-break space is held back for a wanted index marker, so that Compare gets
    // to see it.
    if (seen == wanted || (wanted == kCode_IndexMarker && seen == kTextChar_ZeroWidthNoBreakSpace)) return false;
    return IsSteppedOver(seen);
}

LiteralPattern::Equality LiteralPattern::Compare(UTF32TextChar wanted, UTF32TextChar seen) const {
    if (IsCode(wanted)) return CompareWithCode(wanted, seen);
    if (wanted == seen) return Equality::kEqual;
    if (fFlags.caseSensitive) return Equality::kUnequal;

    const bool isEqual = IsEqualIgnoringCase(wanted, seen, false);
    const bool hasAnI = IsAnI(wanted) || IsAnI(seen);
    // The language matters only if the two readings disagree. Wanted i, seen I: equal by folding,
    // but unequal with the dot kept, where i becomes İ. Wanted ı, seen İ: unequal both ways, so
    // the answer is final. Testing for an i keeps other letters out of the language question.
    if (hasAnI && isEqual != IsEqualIgnoringCase(wanted, seen, true)) return Equality::kByLanguage;
    return isEqual ? Equality::kEqual : Equality::kUnequal;
}

bool LiteralPattern::IsEqualIgnoringCase(UTF32TextChar wanted, UTF32TextChar seen, bool keepsDot) const {
    if (keepsDot) return ToUpperKeepingDot(wanted) == ToUpperKeepingDot(seen);
    return FoldCase(wanted) == FoldCase(seen);
}

bool LiteralPattern::IsAnI(UTF32TextChar c) const {
    constexpr WideStringView kIs = U"iIıİ";
    constexpr WideStringView kFullWidthIs = U"ｉＩıİ";  // the dotted capital and the dotless i have no full width
    return Contains(fFlags.widthSensitive ? kIs : kFullWidthIs, c);
}

UTF32TextChar LiteralPattern::FoldCase(UTF32TextChar c) const {
    // Simple folding, which leaves the dotless i and the dotted capital I to themselves.
    const auto folded = static_cast<UTF32TextChar>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
    return fFlags.widthSensitive ? folded : UnicodeClass::ToFullWidthVariant(folded);
}

UTF32TextChar LiteralPattern::ToUpperKeepingDot(UTF32TextChar c) const {
    if (c == (fFlags.widthSensitive ? U'i' : U'ｉ')) return U'İ';
    // The dotless i has no full-width form, but its capital has.
    const UTF32TextChar upper = UnicodeClass::ToUpper(c);
    return fFlags.widthSensitive ? upper : UnicodeClass::ToFullWidthVariant(upper);
}
