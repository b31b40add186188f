#pragma once

#include <optional>

#include "FindChangeTypes.h"
#include "host/text/IComposeScanner.h"
#include "host/text/ITextModel.h"

inline constexpr UTF32TextChar kHalfWidthVoicedMark = U'\uFF9E';
inline constexpr UTF32TextChar kHalfWidthSemiVoicedMark = U'\uFF9F';

constexpr bool IsHalfWidthVoicingMark(UTF32TextChar c) {
    return c == kHalfWidthVoicedMark || c == kHalfWidthSemiVoicedMark;
}

constexpr bool IsTableAnchor(UTF32TextChar c) {
    return c == kTextChar_Table || c == kTextChar_TableContinued;
}

/// The kana of the same sound in the other syllabary; any other character stays as it is.
UTF32TextChar HiraganaToKatakana(UTF32TextChar c);
UTF32TextChar KatakanaToHiragana(UTF32TextChar c);

/// The one full-width katakana for a half-width one and a voicing mark, if they make one.
std::optional<UTF32TextChar> ComposeVoicedKatakana(UTF32TextChar base, UTF32TextChar mark);

bool IsCharacterType(FindChangeCharType type, UTF32TextChar c);

/// The first (backward: last) run of characters of the type, clipped to the range.
std::optional<RangeData> SearchForCharacterType(const ITextModel* story, FindChangeCharType type, RangeData range,
                                                ScanDirection direction);

struct TransliteratedCharacter {
    UTF32TextChar character = 0;
    int32_t consumed = 1;  ///< 2 when a voicing mark went into it
};

/// The full-width form of the half-width character at `index`.
TransliteratedCharacter TransliterateCharacter(WideStringView text, int32_t index);

/// Appends the character at `index` in its form of the type `to`, and answers how many characters that took.
int32_t MapCharacterType(WideStringView text, int32_t index, WideString& out, FindChangeCharType from,
                         FindChangeCharType to);

namespace FindChangeStriderUtils {

/// A voiced katakana gives two characters.
void AppendHalfWidthKatakana(UTF32TextChar c, WideString& out);

/// `text` with every character of the type `from` turned into the type `to`.
WideString MapStringCharacterType(WideStringView text, FindChangeCharType from, FindChangeCharType to);

/// The first (backward: last) run that holds no table anchor.
std::optional<RangeData> FindPlainTextRun(const ITextModel* story, RangeData range, ScanDirection direction);

}  // namespace FindChangeStriderUtils
