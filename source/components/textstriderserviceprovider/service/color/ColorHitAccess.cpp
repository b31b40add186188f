/*
 * Tells a story from a page item by its frame list: whatever has none is returned as it came.
 */
#include "service/color/ColorHitAccess.h"

#include "host/core/InterfacePtr.h"
#include "host/text/IFrameList.h"

UIDRef GetContainerOfHit(const UIDRef& itemOrStory) {
    const InterfacePtr<IFrameList> frames(itemOrStory);
    if (!frames) return itemOrStory;
    return frames->GetFrameCount() > 0 ? UIDRef(itemOrStory.GetDataBase(), frames->GetNthFrame(0).item)
                                       : kInvalidUIDRef;
}
