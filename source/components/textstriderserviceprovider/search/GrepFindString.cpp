/*
 * Turns the find string a user typed into the pattern text for the GREP engine. It passes through
 * a fixed chain: quotes are widened, full-width digits and spaces are narrowed unless width
 * matters, escapes are resolved, and the ideograph code is widened last. Both widening steps split
 * the text into tokens and change only bare ones, through one shared helper.
 */
#include "host/text/TextChar.h"
#include "search/GrepSearch.h"
#include "search/GrepTokens.h"
#include "search/StoryMarkers.h"
#include "search/Unescape.h"

using FindChangeStriderUtils::kDoubleQuotationMarks;
using FindChangeStriderUtils::kSingleQuotationMarks;

namespace {

// The inside of a class without brackets, so that it can also join a class the user wrote.
constexpr WideStringView kIdeographs =
    UR"(\x{3400}-\x{4DBF}\x{4E00}-\x{9FFF}\x{F900}-\x{FAFF}\x{20000}-\x{2FFFD}\x{30000}-\x{3134F})";

constexpr UTF32TextChar kFullWidthZero = U'\uFF10';
constexpr UTF32TextChar kFullWidthNine = U'\uFF19';

/// Any of `members` in the place of the token. The end of a range has to stay one character.
WideString WidenToClass(const GrepToken& token, WideStringView members) {
    if (token.isInRange) return WideString(token.text);
    // Inside a class the members join those already there; elsewhere they need brackets of their
    // own.
    return token.IsInClass() ? WideString(members) : SyntaxInPlaceOf(token, U"[" + WideString(members) + U"]");
}

WideString WidenQuotes(WideStringView findString) {
    WideString result;
    bool isBehindLead = false;
    for (const GrepToken& token : TokenizeGrepPattern(findString)) {
        // An escaped quote loses its backslash and stays that one character, which is how a user
        // asks for a straight quote alone.
        if (token.text == U"\\'" || token.text == U"\\\"") {
            result += token.text.back();
        } else if (!isBehindLead && (token.IsBare(U'\'') || token.IsBare(U'"'))) {
            result += WidenToClass(token, token.IsBare(U'"') ? kDoubleQuotationMarks : kSingleQuotationMarks);
        } else {
            result += token.text;
        }
        // Set after the token is handled, so it shields only the next one: a quote right behind
        // the lead is not widened.
        isBehindLead = token.IsBare(StringUtils::kSearchableGrepCtrlCharsTable.GetLead());
    }
    return result;
}

/// So that counted repeats and references can be typed in full width too.
void NarrowDigitsAndSpaces(WideString& text) {
    for (UTF32TextChar& c : text) {
        // U+FF13, for example, lies 3 above the full-width zero and becomes "3".
        if (c >= kFullWidthZero && c <= kFullWidthNine) c = U'0' + (c - kFullWidthZero);
        if (c == kTextChar_IdeographicSpace) c = U' ';
    }
}

WideString WidenIdeographs(WideStringView pattern) {
    WideString result;
    for (const GrepToken& token : TokenizeGrepPattern(pattern)) {
        result += token.IsBare(kCode_AnyIdeograph) ? WidenToClass(token, kIdeographs) : WideString(token.text);
    }
    return result;
}

}  // namespace

WideString PrepareGrepFindString(WideStringView findString, bool widthSensitive) {
    // Quotes go first, while the lead characters still stand in the text.
    WideString text = WidenQuotes(findString);
    if (!widthSensitive) NarrowDigitsAndSpaces(text);
    return WidenIdeographs(
        UnescapeUserString(text, {&StringUtils::kSearchableGrepCtrlCharsTable}, DoubledBackslash::kPair));
}
