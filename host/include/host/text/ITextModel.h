#pragma once

#include <optional>

#include "host/core/InterfacePtr.h"
#include "host/text/RangeData.h"

inline constexpr ClassID kTextStoryBoss{0x201};
inline constexpr ZQIID IID_ITEXTMODEL{0x202};

/// A stretch of a story that ends in U+000D: the main text, or the text of a footnote, table cell or note.
struct StoryThread {
    RangeData range;
    /// kTextStoryBoss for the main thread, else kFootnoteBoss, kTableCellBoss, kNoteBoss or kHiddenTextBoss.
    ClassID kind;
    /// The story, footnote, table or note that the thread belongs to.
    UID owner;
    /// Where the owner is anchored; kInvalidTextIndex for the main thread.
    TextIndex anchor = kInvalidTextIndex;
};

/// A story: its main thread, followed by the threads of what is anchored in it. The same boss carries ITextStrand,
/// IComposeScanner, IOwnedItemStrand, IFrameList, IFocusMgr, ITextModelCmds, ITextIndexMarkers and IItemLock.
class ITextModel : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_ITEXTMODEL;

    /// Of all threads together; at least 1.
    virtual int32_t TotalLength() const = 0;
    virtual int32_t GetPrimaryStoryThreadSpan() const = 0;
    /// The range of the thread that holds `position`. The story's total length counts to the last thread.
    virtual RangeData GetSpan(TextIndex position) const = 0;
    /// Nothing for a position outside the story.
    virtual std::optional<StoryThread> GetStoryThread(TextIndex position) const = 0;
};
