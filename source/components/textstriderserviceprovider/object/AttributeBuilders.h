#pragma once

#include "host/attribute/AttributeBossList.h"
#include "object/ofc/OFCFactories.h"

using ComparerList = std::vector<std::unique_ptr<ObjectFCAttributeComparer>>;
using ChangerList = std::vector<std::unique_ptr<ObjectFCAttributeChanger>>;

/// The object style's comparer, if its UID is set, then one for each attribute that page items can be found by. The
/// list may be nil; what it refers to lies in the private database of the session's options.
ComparerList BuildComparers(const AttributeBossList* findList, const UIDRef& objectStyle);

/// The same for changing. The switches of transparency effects come last, so that an effect is turned on only when
/// all its settings are in place.
ChangerList BuildChangers(const AttributeBossList* changeList, const UIDRef& objectStyle);

/// Whether the item is anchored in a locked story, itself or inside an anchored group or frame.
bool IsInLockedStory(const UIDRef& pageItem);
