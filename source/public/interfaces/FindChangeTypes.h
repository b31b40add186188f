#pragma once

#include <cstdint>

// These values travel through integer data, streams and query files, so any int32 can turn up in one of these types.

enum FindChangeSearchMode : int32_t {
    kTextSearchMode,
    kGrepSearchMode,
    kGlyphSearchMode,
    kObjectSearchMode,
    kTransliterateSearchMode,
    kColorSearchMode,
};
inline constexpr int32_t kSearchModeCount = 6;

constexpr bool IsSearchMode(int32_t value) {
    return value >= 0 && value < kSearchModeCount;
}

/// What is searched for, or what takes its place.
enum FindChangeSide : int32_t { kFindSide, kChangeSide };
inline constexpr int32_t kSideCount = 2;

enum FormatStyleKind : int32_t { kCharStyleKind, kParaStyleKind, kObjectStyleKind };
inline constexpr int32_t kStyleKindCount = 3;

/// Whether the conditions of the change format take the place of those that the text has.
enum ChangeConditionMode : int32_t { kReplaceConditions, kAddConditions };

enum FindChangeScope : int32_t {
    kDefaultScope,  ///< all open documents
    kAllDocumentsScope,
    kDocumentScope,
    kStoryScope,
    kToEndOfStoryScope,
    kSelectionScope,
    kRestOfStoryScope,  ///< the same text as kToEndOfStoryScope
};

enum FindChangeCharType : int32_t {
    kCharTypeKanji,
    kCharTypeHalfWidthKatakana,
    kCharTypeHalfWidthRoman,
    kCharTypeFullWidthHiragana,
    kCharTypeFullWidthKatakana,
    kCharTypeFullWidthRoman,
    kCharTypeNone,
    kCharTypeWesternArabicDigits,
    kCharTypeArabicIndicDigits,
    kCharTypeFarsiDigits,
};

enum ObjectSearchType : int32_t {
    kObjectTypeAllFrames,
    kObjectTypeTextFrames,
    kObjectTypeGraphicFrames,
    kObjectTypeUnassignedFrames,
};

enum FindChangeActionKind : int32_t { kNoAction, kFindNextAction, kChangeAction, kChangeAllAction };

enum FindChangeResult : int32_t {
    kFindChangeNoResult,
    kFindChangeFound,
    kFindChangeNotFound,     ///< by a fresh search
    kFindChangeNoMoreFound,  ///< by a search that went on
    kFindChangeAllDone,
};

/// Of a change-all of objects or colours.
struct ResultCounts {
    int32_t found = 0;
    int32_t changed = 0;
    int32_t skipped = 0;

    /// The hits that were left alone because they are protected.
    int32_t GetRemaining() const { return found - skipped - changed; }
    bool operator==(const ResultCounts&) const = default;
};

inline constexpr int32_t kNoGlyph = -1;
/// As the glyph to find: whichever glyph each font shows for a character that it lacks.
inline constexpr int32_t kAnyMissingGlyph = -2;
