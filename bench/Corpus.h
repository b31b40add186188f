#pragma once

#include "host/core/Types.h"

inline constexpr size_t kCorpusLength = 4'000'000;

/// The first kCorpusLength characters of Debian's dict-gcide, one entry a paragraph.
WideStringView GetCorpus();
