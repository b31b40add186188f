#pragma once

#include <cstddef>

#include "FindChangeTypes.h"

/// How many copies there are of a setting that GREP and transliterate each have, while the other modes share one.
inline constexpr size_t kModeGroupCount = 3;

constexpr size_t ModeGroupOf(FindChangeSearchMode mode) {
    if (mode == kGrepSearchMode) return 1;
    return mode == kTransliterateSearchMode ? 2 : 0;
}

/// An object style exists only once.
constexpr size_t StyleGroupOf(FormatStyleKind kind, FindChangeSearchMode mode) {
    return kind == kObjectStyleKind ? 0 : ModeGroupOf(mode);
}
