#pragma once

#include "host/text/ITextModel.h"

// The ranges of one story that a walk visits. All of these lists run in reading order, in which a footnote, table or
// note follows its anchor; a backward walk reverses them last of all. `selection` is in text order.

/// `range` and the text anchored in it.
RangeList GetWalkableRanges(const ITextModel& story, RangeData range);
RangeList GetThreadRanges(const ITextModel& story);

/// Once round the story: forward the list begins with the selection, backward it ends with it. The gaps of a selection
/// of several ranges come last. A selection in text that is not walked gives the story from its start.
RangeList GetWrapAroundRanges(const ITextModel& story, const RangeList& selection, bool backward);
/// From the selection to the story's end; backward, from the story's start to the selection's end.
RangeList GetRangesToStoryEnd(const ITextModel& story, const RangeList& selection, bool backward);

/// Whether a range that ends at `end` and one that begins there lie in one thread, as the two ends of a list that wraps
/// round do. At a thread's start the one before it ends its own thread, and the two only touch.
bool JoinsWithinThread(const ITextModel& story, TextIndex end);

/// `ranges` in their order, without the text that `covered` holds; they may overlap. An empty range stays unless it
/// lies inside what is covered.
RangeList LeaveOut(const RangeList& ranges, RangeList covered);

/// Merges each range into the first one before it that it touches. A wrap-around list then no longer wraps.
RangeList JoinTouchingRanges(const RangeList& ranges);
