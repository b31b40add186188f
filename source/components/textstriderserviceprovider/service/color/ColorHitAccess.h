#pragma once

#include "host/database/UIDRef.h"

/// The page item whose state counts for a hit: the hit itself, or a story's first frame. kInvalidUIDRef for a story
/// that no frame shows.
UIDRef GetContainerOfHit(const UIDRef& itemOrStory);
