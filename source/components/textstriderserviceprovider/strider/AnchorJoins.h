#pragma once

#include "host/text/RangeData.h"

/// Joins the pieces of each thread that the anchors of footnotes and notes cut apart, so that a hit can run across such
/// an anchor, and puts what is anchored in a stretch behind it, in the order of the walk. A table stays a border.
/// Empty ranges are dropped. The walk still begins where the list did, and a list that wraps round to its start still
/// does.
/// `backward`: the list, given in reading order, is walked from its end.
RangeList JoinAcrossAnchors(const UIDRef& story, const RangeList& ranges, bool backward);
