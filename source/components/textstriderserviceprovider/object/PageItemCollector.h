#pragma once

#include "IObjectStrider.h"
#include "host/text/RangeData.h"
#include "object/UIDSet.h"

/// The stories whose footnotes have given up their anchored items. A story can run over many spreads, and the first of
/// them to be collected takes those items.
using CollectedStories = UIDSet;

/// The page items under a spread that the options let through, each once. What is anchored in a frame's text comes
/// before the frame, whatever its object type.
std::vector<UID> CollectPageItems(const UIDRef& root, const ObjectStriderOptions& options, CollectedStories& stories);

/// The page items and tables anchored in a range of a story, or in the cells of those tables, in reading order.
std::vector<UID> CollectInlineItemsInRange(const UIDRef& story, RangeData range);

/// Whether the item is a frame of that type.
bool IsFrameOfType(const UIDRef& item, ObjectSearchType type);
