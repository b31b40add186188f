#include "search/PerlClasses.h"

#include <unicode/uniset.h>

#include <algorithm>
#include <array>

namespace {

constexpr UChar32 kLatin1Size = 0x100;
constexpr UTF32TextChar kLastCodePoint = 0x10FFFF;

/// Perl's "\w".
const icu::UnicodeSet& WordCharacters() {
    static const icu::UnicodeSet set = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeSet words(u"[\\p{Alphabetic}\\p{M}\\p{Nd}\\p{Pc}\\p{Join_Control}]", status);
        words.freeze();
        return words;
    }();
    return set;
}

/// Perl's POSIX classes by their names in brackets, as the properties that they are. "word" the engine reads as Perl.
constexpr std::pair<WideStringView, WideStringView> kPosixProperties[] = {
    {U"alpha", U"XPosixAlpha"},   {U"alnum", U"XPosixAlnum"}, {U"ascii", U"ASCII"},       {U"blank", U"XPosixBlank"},
    {U"cntrl", U"XPosixCntrl"},   {U"digit", U"XPosixDigit"}, {U"graph", U"XPosixGraph"}, {U"lower", U"XPosixLower"},
    {U"print", U"XPosixPrint"},   {U"punct", U"XPosixPunct"}, {U"space", U"XPosixSpace"}, {U"upper", U"XPosixUpper"},
    {U"xdigit", U"XPosixXDigit"},
};

}  // namespace

bool IsPerlWordCharacter(UTF32TextChar c) {
    static const std::array<bool, kLatin1Size> latin1 = [] {
        std::array<bool, kLatin1Size> table{};
        for (UChar32 each = 0; each < kLatin1Size; ++each) table[each] = WordCharacters().contains(each);
        return table;
    }();
    if (c < static_cast<UTF32TextChar>(kLatin1Size)) return latin1[c];
    return c <= kLastCodePoint && WordCharacters().contains(static_cast<UChar32>(c));
}

std::optional<WideString> WritePosixClass(const GrepToken& token, GrepSensitivity sensitivity, GrepCase grepCase) {
    const WideStringView text = token.text;
    if (token.character || !token.IsInClass() || text.size() < 5 || !text.starts_with(U"[:") ||
        !text.ends_with(U":]")) {
        return std::nullopt;
    }
    WideStringView name = text.substr(2, text.size() - 4);
    const bool isNegated = name.starts_with(U'^');
    if (isNegated) name.remove_prefix(1);
    const auto* row = std::ranges::find(kPosixProperties, name, &std::pair<WideStringView, WideStringView>::first);
    if (row == std::end(kPosixProperties)) return std::nullopt;
    GrepToken property = token;
    const WideString escape = WideString(isNegated ? U"\\P{" : U"\\p{") + WideString(row->second) + U"}";
    property.text = escape;
    return WritePropertyClass(property, sensitivity, grepCase);
}
