#pragma once

#include "host/core/Types.h"

inline constexpr size_t kCorpusLength = 4'000'000;
/// For whole programs, whose start-up and reading a short text would hide how they scan and write a long one.
inline constexpr size_t kLongCorpusLength = 16'000'000;

/// The first kCorpusLength characters of Debian's dict-gcide, one entry a paragraph.
WideStringView GetCorpus();
/// The same with kLongCorpusLength characters.
WideStringView GetLongCorpus();
