#pragma once

#include "host/text/RangeData.h"

/// Drops the empty ranges. When the session's find string holds a footnote marker it instead puts the footnotes behind
/// the main text and joins what then touches, so that a hit can reach across a marker. The list still begins with the
/// same range.
RangeList OrderRangesForFootnoteSearch(const UIDRef& story, const RangeList& ranges);
