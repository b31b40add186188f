/*
 * Tells which type a character belongs to, finds runs of one type in a story, and converts text
 * between types. Kana are converted by way of full-width katakana, so each pair of kana types
 * needs only a step in and a step out; Roman characters change width, and digits move from one
 * zero to another. A half-width katakana and its voicing mark are two characters for one
 * full-width character, so the converting functions report how many characters they read, and
 * their callers advance by that number. Unexpected types are reported by assertions, and the code
 * then falls back to another type or to the unchanged character.
 */
#include "search/CharacterTypes.h"

#include "host/core/Assert.h"
#include "host/core/StringUtils.h"
#include "host/core/UnicodeClass.h"
#include "host/text/ITextStrand.h"
#include "search/RunSearch.h"

namespace {

// The two blocks list their characters in the same order, so one distance serves for all of them
// in the ranges below.
constexpr UTF32TextChar kHiraganaToKatakana = U'ァ' - U'ぁ';

/// The half-width katakana that take a mark, and what they make with it, in the same order.
struct VoicingTable {
    UTF32TextChar mark;
    WideStringView bases;
    WideStringView voiced;
};

// `bases` and `voiced` must stay equally long and in step, since a position found in the one is
// used as an index into the other, in both directions.
constexpr VoicingTable kVoicingTables[] = {
    {kHalfWidthVoicedMark, U"ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎｳﾜｦ", U"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴヷヺ"},
    {kHalfWidthSemiVoicedMark, U"ﾊﾋﾌﾍﾎ", U"パピプペポ"},
};

bool IsBetween(UTF32TextChar c, UTF32TextChar first, UTF32TextChar last) {
    return first <= c && c <= last;
}

/// Nothing for a type that is no system of digits.
std::optional<UTF32TextChar> ZeroOf(FindChangeCharType type) {
    if (type == kCharTypeWesternArabicDigits) return U'0';
    if (type == kCharTypeArabicIndicDigits) return U'\u0660';
    if (type == kCharTypeFarsiDigits) return U'\u06F0';
    return std::nullopt;
}

bool IsRoman(FindChangeCharType type) {
    return type == kCharTypeHalfWidthRoman || type == kCharTypeFullWidthRoman;
}

bool IsKana(FindChangeCharType type) {
    return type == kCharTypeHalfWidthKatakana || type == kCharTypeFullWidthKatakana ||
           type == kCharTypeFullWidthHiragana;
}

bool HasCharacters(FindChangeCharType type) {
    return type == kCharTypeKanji || IsKana(type) || IsRoman(type) || ZeroOf(type);
}

bool CheckSearchType(FindChangeCharType type) {
    return Assert(HasCharacters(type), "IsCharacterType encountered unexpected 'search for' type");
}

/// The type that kana become: `to`, or after an assertion the usual partner of `from`.
FindChangeCharType CheckKanaTarget(FindChangeCharType from, FindChangeCharType to) {
    // A target that is not kana is replaced after the assertion: hiragana go to half-width
    // katakana, and either kind of katakana goes to hiragana.
    if (IsKana(to)) return to;
    if (from == kCharTypeFullWidthHiragana) {
        AssertFailed("::MapCharacterType-- tried to map invalid type from FullWidthHiragana");
        return kCharTypeHalfWidthKatakana;
    }
    AssertFailed(from == kCharTypeHalfWidthKatakana
                     ? "::MapCharacterType-- tried to map invalid type from HalfWidthKatakana"
                     : "::MapCharacterType-- tried to map invalid type from FullWidthKatakana");
    return kCharTypeFullWidthHiragana;
}

/// Goes by way of the full-width katakana.
int32_t MapKana(WideStringView text, int32_t index, WideString& out, FindChangeCharType from, FindChangeCharType to) {
    // Half-width "ｶﾞ" is read as two characters and becomes "ガ", then "が" if hiragana are wanted.
    // Full-width katakana pass through HiraganaToKatakana unchanged, since they lie outside its
    // range.
    const auto [katakana, consumed] = from == kCharTypeHalfWidthKatakana
                                          ? TransliterateCharacter(text, index)
                                          : TransliteratedCharacter{HiraganaToKatakana(text[index])};
    if (to == kCharTypeHalfWidthKatakana) {
        FindChangeStriderUtils::AppendHalfWidthKatakana(katakana, out);
    } else {
        out += to == kCharTypeFullWidthKatakana ? katakana : KatakanaToHiragana(katakana);
    }
    return consumed;
}

UTF32TextChar MapRomanOrDigit(UTF32TextChar c, FindChangeCharType from, FindChangeCharType to) {
    // For Roman characters `from` alone decides, because the only other Roman type is the opposite
    // width.
    if (from == kCharTypeHalfWidthRoman) return UnicodeClass::ToFullWidthVariant(c);
    if (from == kCharTypeFullWidthRoman) return UnicodeClass::ToNarrowVariant(c);
    const auto fromZero = ZeroOf(from);
    const auto toZero = ZeroOf(to);
    // Keeps the digit's distance from its zero: "7" is U+0037, seven above U+0030, and becomes
    // U+0667 from U+0660. If either type is no system of digits, the character stays.
    return fromZero && toZero ? c - *fromZero + *toZero : c;
}

template <class Test>
std::optional<RangeData> FindRunOfCharacters(StoryText text, RangeData range, ScanDirection direction, Test isWanted) {
    // The range is cut to the text first, so no position outside it is read. Each character is a
    // piece of its own.
    return FindRunOfPieces(Intersection(range, {0, text.Length()}), direction, [&](TextIndex position) {
        return RunPiece{{position, position + 1}, isWanted(text[position])};
    });
}

}  // namespace

UTF32TextChar HiraganaToKatakana(UTF32TextChar c) {
    // Characters outside the range come back unchanged, such as the long vowel mark "ー", which
    // both kana share.
    return IsBetween(c, U'ぁ', U'ゔ') ? c + kHiraganaToKatakana : c;
}

UTF32TextChar KatakanaToHiragana(UTF32TextChar c) {
    return IsBetween(c, U'ァ', U'ヴ') ? c - kHiraganaToKatakana : c;
}

std::optional<UTF32TextChar> ComposeVoicedKatakana(UTF32TextChar base, UTF32TextChar mark) {
    for (const VoicingTable& table : kVoicingTables) {
        // "ｶ" with the voiced mark gives "ガ". "ﾊ" is in both tables, so the mark decides between
        // "バ" and "パ".
        if (table.mark == mark && Contains(table.bases, base)) return table.voiced[table.bases.find(base)];
    }
    return std::nullopt;
}

bool IsCharacterType(FindChangeCharType type, UTF32TextChar c) {
    switch (type) {
        case kCharTypeKanji:
            return UnicodeClass::IsCJKIdeograph(c);
        case kCharTypeHalfWidthKatakana:
            return UnicodeClass::IsKatakana(c) && !UnicodeClass::IsCJKFullWidth(c);
        case kCharTypeFullWidthKatakana:
            return UnicodeClass::IsKatakana(c) && UnicodeClass::IsCJKFullWidth(c);
        case kCharTypeFullWidthHiragana:
            return UnicodeClass::IsHiragana(c);
        case kCharTypeHalfWidthRoman:
            // Starts behind the space and leaves out the brackets. The digits are included, so "7"
            // is of this type as well as a Western Arabic digit.
            return (IsBetween(c, U'!', U'~') && !Contains(U"()[]{}", c)) || IsBetween(c, U'¡', U'ÿ');
        case kCharTypeFullWidthRoman:
            return (IsBetween(c, U'！', U'～') && !Contains(U"（）［］｛｝", c)) || IsBetween(c, U'￠', U'￥');
        default:
            const auto zero = ZeroOf(type);
            // A type that is no system of digits either raises the assertion and matches no
            // character.
            return CheckSearchType(type) && zero && IsBetween(c, *zero, *zero + (U'9' - U'0'));
    }
}

std::optional<RangeData> SearchForCharacterType(const ITextModel* story, FindChangeCharType type, RangeData range,
                                                ScanDirection direction) {
    const InterfacePtr<ITextStrand> strand(story);
    if (!Assert(strand, "SearchForCharacterType - fail to get the ITextStrand interface.")) return std::nullopt;
    // The range is tested first, so one that holds no text ends the search without an assertion
    // about the type.
    if (!HoldsText(range) || !CheckSearchType(type)) return std::nullopt;
    return FindRunOfCharacters(strand->GetText(), range, direction,
                               [type](UTF32TextChar c) { return IsCharacterType(type, c); });
}

TransliteratedCharacter TransliterateCharacter(WideStringView text, int32_t index) {
    if (index + 1 < Length(text) && IsHalfWidthVoicingMark(text[index + 1])) {
        // A mark that does not fit its base, as in "ｱﾞ", is not consumed: the base is converted
        // alone, and the mark is left for the next step.
        if (const auto voiced = ComposeVoicedKatakana(text[index], text[index + 1])) return {*voiced, 2};
        AssertFailed("TransliterateCharacter: Suspicious voicing mark after non-voiceable character");
    }
    return {UnicodeClass::ToFullWidthVariant(text[index])};
}

int32_t MapCharacterType(WideStringView text, int32_t index, WideString& out, FindChangeCharType from,
                         FindChangeCharType to) {
    const UTF32TextChar c = text[index];
    Assert(from != kCharTypeKanji && to != kCharTypeKanji, "MapCharacterType attempted to transliterate from Kanji");
    // The order matters: equal types are settled before the assertion about `from`, so copying a
    // character to its own type raises none there.
    const bool isMapped = from != to &&
                          Assert(from != kCharTypeKanji && HasCharacters(from),
                                 "::MapCharacterType attempting to transliterate unknown character type") &&
                          IsCharacterType(from, c);
    if (!isMapped) {
        out += c;
        return 1;
    }

    Assert(IsRoman(from) ? IsRoman(to) : !(IsKana(from) && IsRoman(to)),
           "::TransliterateCharacter-- transliterating between Roman and kana is unsupported");
    // The target is checked here, so MapKana gets kana types on both sides.
    if (IsKana(from)) return MapKana(text, index, out, from, CheckKanaTarget(from, to));
    out += MapRomanOrDigit(c, from, to);
    return 1;
}

namespace FindChangeStriderUtils {

// The reverse of ComposeVoicedKatakana: "ガ" is appended as the two characters "ｶ" and the voiced
// mark. A character in neither table is appended as its narrow variant.
void AppendHalfWidthKatakana(UTF32TextChar c, WideString& out) {
    for (const VoicingTable& table : kVoicingTables) {
        if (!Contains(table.voiced, c)) continue;
        out += {table.bases[table.voiced.find(c)], table.mark};
        return;
    }
    out += UnicodeClass::ToNarrowVariant(c);
}

WideString MapStringCharacterType(WideStringView text, FindChangeCharType from, FindChangeCharType to) {
    if (to == kCharTypeNone) return WideString(text);
    WideString mapped;
    for (int32_t index = 0; index < Length(text);) {
        if (IsCharacterType(from, text[index])) {
            // May advance by two, past a voicing mark that has gone into its base; taking the mark
            // again would put it into the result a second time.
            index += MapCharacterType(text, index, mapped, from, to);
        } else {
            mapped += text[index++];
        }
    }
    return mapped;
}

std::optional<RangeData> FindPlainTextRun(const ITextModel* story, RangeData range, ScanDirection direction) {
    const InterfacePtr<ITextStrand> strand(story);
    if (!Assert(strand, " failed to get the ITextStrand interface.")) return std::nullopt;
    bool isValid = true;
    const auto run = FindRunOfCharacters(strand->GetText(), range, direction, [&isValid](UTF32TextChar c) {
        // Once an invalid character has been met, the flag stays false, and the run is discarded
        // as a whole at the end. Only characters that the search reaches are tested.
        isValid = isValid && c != kTextChar_InvalidCharacter;
        return !IsTableAnchor(c);
    });
    return Assert(isValid, "character != kTextChar_InvalidCharacter") ? run : std::nullopt;
}

}  // namespace FindChangeStriderUtils
