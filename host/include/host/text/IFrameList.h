#pragma once

#include "host/core/IZQUnknown.h"
#include "host/text/RangeData.h"

struct TextFrame {
    UID item;         ///< the page item
    RangeData range;  ///< of the main thread
};

/// On a story: the frames that show it, in order. Nothing is composed: a frame is told its text, and its range follows
/// the edits. Text behind the last frame is overset.
class IFrameList : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x276};

    virtual int32_t GetFrameCount() const = 0;
    virtual TextFrame GetNthFrame(int32_t index) const = 0;
    /// The index of the frame that shows `position` (in another thread: its outermost anchor), or -1 if it is overset.
    virtual int32_t FindFrame(TextIndex position) const = 0;
    /// -1 if the item is no frame of this story.
    virtual int32_t GetFrameIndex(UID item) const = 0;
};
