/*
 * Answers questions about single characters from ICU's properties, fixed ranges and a table of
 * width variants. The table is built on the first width lookup and only read afterwards, and the
 * digit test goes through it as well. Case mapping of whole texts applies the single-character
 * functions to each character in turn.
 */
#include "host/core/UnicodeClass.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "host/core/StringUtils.h"
#include "host/text/TextChar.h"

namespace {

UChar32 ForICU(UTF32TextChar c) {
    return static_cast<UChar32>(c);
}

bool IsInCategory(UTF32TextChar c, uint32_t categoryMask) {
    // The macro gives one bit for the character's category, so a mask can ask for several
    // categories at once.
    return (U_GET_GC_MASK(ForICU(c)) & categoryMask) != 0;
}

bool IsBetween(UTF32TextChar c, UTF32TextChar first, UTF32TextChar last) {
    return first <= c && c <= last;
}

/// The pairs of a narrow and a full-width character, as flat tables: searches look up every character of a story.
class WidthVariants {
public:
    static const WidthVariants& Get() {
        static const WidthVariants kInstance;
        return kInstance;
    }

    // Characters beyond the first plane are not in the tables and stay as they are.
    UTF32TextChar FullWidth(UTF32TextChar c) const { return c < kPlaneSize ? fFullWidth[c] : c; }
    UTF32TextChar Narrow(UTF32TextChar c) const { return c < kPlaneSize ? fNarrow[c] : c; }

private:
    static constexpr size_t kPlaneSize = 0x10000;
    static constexpr char16_t kFirstWidthForm = u'\uFF01';
    static constexpr char16_t kLastWidthForm = u'\uFFEE';

    WidthVariants() {
        // Both tables start with every character mapped to itself, so only real pairs need an
        // entry.
        std::iota(fFullWidth.begin(), fFullWidth.end(), u'\0');
        fNarrow = fFullWidth;
        // Must come before the voicing marks are paired below, because their full-width entries
        // replace those set here.
        for (char16_t form = kFirstWidthForm; form <= kLastWidthForm; ++form) AddForm(form);
        AddPair(u' ', kTextChar_IdeographicSpace);
        // Unicode pairs the half-width voicing marks with the combining ones, but on their own they take up room.
        AddPair(u'\uFF9E', u'\u309B');
        AddPair(u'\uFF9F', u'\u309C');
    }

    // U+FF21 is a wide form of A, so A becomes the narrow side of the pair. U+FF76 is a narrow
    // form of U+30AB, so here the form itself is the narrow side. Code points without a
    // decomposition to exactly one unit are skipped.
    void AddForm(char16_t form) {
        UErrorCode status = U_ZERO_ERROR;
        const UNormalizer2* normalizer = unorm2_getNFKCInstance(&status);
        UChar ordinary = 0;
        if (unorm2_getRawDecomposition(normalizer, form, &ordinary, 1, &status) != 1) return;
        const int32_t type = u_getIntPropertyValue(form, UCHAR_DECOMPOSITION_TYPE);
        if (type == U_DT_WIDE) AddPair(ordinary, form);
        if (type == U_DT_NARROW) AddPair(form, ordinary);
    }

    void AddPair(char16_t narrow, char16_t fullWidth) {
        fFullWidth[narrow] = fullWidth;
        fNarrow[fullWidth] = narrow;
    }

    std::array<char16_t, kPlaneSize> fFullWidth{};
    std::array<char16_t, kPlaneSize> fNarrow{};
};

WideString MapEach(WideStringView text, UTF32TextChar (*map)(UTF32TextChar)) {
    WideString mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

}  // namespace

namespace UnicodeClass {

bool IsLetter(UTF32TextChar c) {
    return IsInCategory(c, U_GC_L_MASK);
}

bool IsNonCJKLetter(UTF32TextChar c) {
    if (!IsLetter(c)) return false;
    constexpr UScriptCode kCJKScripts[] = {USCRIPT_HAN, USCRIPT_HIRAGANA, USCRIPT_KATAKANA, USCRIPT_HANGUL,
                                           USCRIPT_BOPOMOFO};
    // Script extensions count too, so the prolonged sound mark U+30FC, shared by Hiragana and
    // Katakana, is no non-CJK letter.
    return std::ranges::none_of(kCJKScripts, [c](UScriptCode script) { return uscript_hasScript(ForICU(c), script); });
}

bool IsRomanDigit(UTF32TextChar c) {
    // Full-width digits count as well: U+FF15 is narrowed to 5 first.
    return IsBetween(ToNarrowVariant(c), U'0', U'9');
}

bool IsWordCharacter(UTF32TextChar c) {
    // Includes letter-like numbers such as U+2167 and combining marks, but neither the underscore
    // nor superscript digits such as U+00B2.
    return IsInCategory(c, U_GC_L_MASK | U_GC_ND_MASK | U_GC_NL_MASK | U_GC_M_MASK);
}

bool IsWhiteSpace(UTF32TextChar c) {
    // This property includes the no-break space but not the zero-width space U+200B.
    return u_isUWhiteSpace(ForICU(c));
}

bool IsPunctuation(UTF32TextChar c) {
    return IsInCategory(c, U_GC_P_MASK);
}

bool IsPunctuationDash(UTF32TextChar c) {
    // The minus sign U+2212 is a mathematical symbol and so no dash here.
    return IsInCategory(c, U_GC_PD_MASK);
}

bool IsMidWordPunctuation(UTF32TextChar c) {
    // Apostrophes, the middle dot, the hyphenation point, Hebrew geresh and gershayim, and the underscore.
    return Contains(U"'\u2019\uFF07\u00B7\u2027\u05F3\u05F4_", c);
}

bool IsIgnoredCharacter(UTF32TextChar c) {
    return c == kTextChar_SoftHyphen || c == kTextChar_ZeroWidthNoBreakSpace || c == kTextChar_EndNestedStyle ||
           c == kTextChar_IndentToHere || IsBetween(c, kTextChar_ZeroWidthSpace, kTextChar_ZeroWidthJoiner);
}

bool IsComplexScriptDiacritic(UTF32TextChar c) {
    // The combining classes below this one hold vowel signs, viramas and voicing marks, which make another syllable.
    constexpr uint8_t kFirstAccentClass = 10;
    // The acute accent U+0301 has class 230 and passes, while the Devanagari virama U+094D has
    // class 9 and does not.
    return u_getCombiningClass(ForICU(c)) >= kFirstAccentClass && IsInCategory(c, U_GC_MN_MASK);
}

bool IsCJKIdeograph(UTF32TextChar c) {
    // Also true for the ideographic zero U+3007, which IsLetter refuses because it is a number.
    return u_hasBinaryProperty(ForICU(c), UCHAR_IDEOGRAPHIC);
}

bool IsHiragana(UTF32TextChar c) {
    // The range takes in the voicing and iteration marks after the letters.
    return IsBetween(c, U'\u3041', U'\u309F');
}

bool IsKatakana(UTF32TextChar c) {
    constexpr UTF32TextChar kMiddleDot = U'\u30FB';
    // The last range holds the half-width forms and starts just after the half-width middle dot
    // U+FF65.
    return (IsBetween(c, U'\u30A1', U'\u30FF') && c != kMiddleDot) || IsBetween(c, U'\u31F0', U'\u31FF') ||
           IsBetween(c, U'\uFF66', U'\uFF9F');
}

bool IsCJKFullWidth(UTF32TextChar c) {
    const int32_t width = u_getIntPropertyValue(ForICU(c), UCHAR_EAST_ASIAN_WIDTH);
    // Characters of ambiguous width do not count as full-width.
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

UTF32TextChar ToFullWidthVariant(UTF32TextChar c) {
    return WidthVariants::Get().FullWidth(c);
}

UTF32TextChar ToNarrowVariant(UTF32TextChar c) {
    return WidthVariants::Get().Narrow(c);
}

bool IsUppercase(UTF32TextChar c) {
    // Titlecase letters such as U+01C5 are neither uppercase nor lowercase.
    return u_isupper(ForICU(c));
}

bool IsLowercase(UTF32TextChar c) {
    return u_islower(ForICU(c));
}

UTF32TextChar ToUpper(UTF32TextChar c) {
    return static_cast<UTF32TextChar>(u_toupper(ForICU(c)));
}

UTF32TextChar ToLower(UTF32TextChar c) {
    return static_cast<UTF32TextChar>(u_tolower(ForICU(c)));
}

UTF32TextChar ToTitle(UTF32TextChar c) {
    return static_cast<UTF32TextChar>(u_totitle(ForICU(c)));
}

WideString ToUpper(WideStringView text) {
    // Maps one character to one, so the length and all positions stay the same; a sharp s remains
    // a sharp s.
    return MapEach(text, ToUpper);
}

WideString ToLower(WideStringView text) {
    return MapEach(text, ToLower);
}

}  // namespace UnicodeClass

bool TextChar::IsJ7SpecificChar(UTF32TextChar c) {
    return c < U' ' || c == kTextChar_ZeroWidthNoBreakSpace || c == kTextChar_AnchoredObject;
}
