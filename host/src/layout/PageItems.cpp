/*
 * Builds the page items of a document and answers questions about them: what a frame holds, which
 * story it shows, whether it is locked, hidden or on a page. The Create functions add nodes under
 * a parent's Hierarchy and then set the frame data that the interfaces read back. A text frame is
 * finished in two steps: CreateTextFrame makes it together with its child object, and ThreadFrames
 * later ties it to a story. kBosses binds the classes to the objects that carry them.
 */
#include <algorithm>

#include "core/BossTable.h"
#include "host/core/Session.h"
#include "host/database/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/layout/Links.h"
#include "host/text/IFrameList.h"
#include "host/text/ITextModel.h"
#include "host/text/OwnedItems.h"
#include "layout/Hierarchy.h"
#include "layout/ItemProperties.h"
#include "text/StoryBuilder.h"

namespace standin {
namespace {

class FrameContent final : public CZQUnknown<IFrameContent> {
public:
    using CZQUnknown::CZQUnknown;

    // The stored kind is final except for kEmptyGraphic, which is worked out anew from the first
    // child. A graphic frame therefore changes its answer as soon as CreateGraphic gives it a
    // child, with no second call to SetKind.
    FrameContentKind GetContentKind() const override {
        const std::vector<UID>& children = InterfacePtr<IHierarchy>(this)->GetChildren();
        if (fKind != FrameContentKind::kEmptyGraphic || children.empty()) return fKind;
        const bool holdsGraphic = std::ranges::count(kGraphicBosses, GetDataBase(this)->GetClass(children.front())) > 0;
        return holdsGraphic ? FrameContentKind::kGraphic : FrameContentKind::kNestedItem;
    }

    void SetKind(FrameContentKind kind) { fKind = kind; }

private:
    // Stays unassigned until CreateFrame sets the kind.
    FrameContentKind fKind = FrameContentKind::kUnassigned;
};

class TextFrameData final : public CZQUnknown<ITextFrame> {
public:
    using CZQUnknown::CZQUnknown;

    UID GetStoryUID() const override { return fStory; }
    // Relies on CreateTextFrame having added the text frame object as the first child. With no
    // children, front() would be undefined, so that child must exist and stay first.
    UID GetTextFrameObjectUID() const override { return InterfacePtr<IHierarchy>(this)->GetChildren().front(); }

    void SetStory(UID story) { fStory = story; }

private:
    // Set by ThreadFrames; a frame that is not threaded yet has no story.
    UID fStory;
};

class TextPathFrame final : public CZQUnknown<ITextPathFrame> {
public:
    using CZQUnknown::CZQUnknown;

    bool IsTextPath() const override { return fIsTextPath; }

    // Lays out through the document at the database root, not just this frame. GetTextStart and
    // GetTextSpan do not call it themselves.
    void PrepareText() const override {
        if (const InterfacePtr<IDocument> document{GetDataBase(this)->GetRoot()}) document->PrepareLayout();
    }

    // Gives null for a frame without a story, which GetShownRange has to allow for.
    InterfacePtr<ITextModel> QueryTextModel() const override {
        const UID story = InterfacePtr<ITextFrame>(this)->GetStoryUID();
        return story ? InterfacePtr<ITextModel>(GetDataBase(this), story) : nullptr;
    }

    TextIndex GetTextStart() const override { return GetShownRange().start; }
    int32_t GetTextSpan() const override { return GetShownRange().Length(); }

    void SetTextPath(bool isTextPath) { fIsTextPath = isTextPath; }

private:
    // The frame keeps no range of its own: it finds itself by UID in the story's frame list.
    // Without a list, or when the list does not know the frame, the index is negative and a
    // default range comes back.
    RangeData GetShownRange() const {
        const InterfacePtr<IFrameList> frames(QueryTextModel());
        const int32_t index = frames ? frames->GetFrameIndex(GetUID(this)) : -1;
        return index < 0 ? RangeData{} : frames->GetNthFrame(index).range;
    }

    // Ordinary text frames carry this class too, so the flag is what tells a text path from them.
    bool fIsTextPath = false;
};

class StoryLockOfFrame final : public CZQUnknown<IItemLock> {
public:
    using CZQUnknown::CZQUnknown;

    // Reports the lock of the story that the frame shows; the lock of the frame as a page item is
    // answered by PageItemLock. A frame without a story counts as unlocked.
    bool IsLocked() const override {
        const InterfacePtr<IItemLock> story(GetDataBase(this), InterfacePtr<ITextFrame>(this)->GetStoryUID());
        return story && story->IsLocked();
    }
};

class PageItemLock final : public CZQUnknown<IPageItemLock> {
public:
    using CZQUnknown::CZQUnknown;

    bool IsPageItemLocked() const override { return InterfacePtr<Hierarchy>(this)->HasInherited(&ItemState::locked); }
};

class PageItemUtils final : public CZQUnknown<IPageItemUtils> {
public:
    using CZQUnknown::CZQUnknown;

    bool IsHidden(const UIDRef& item) const override {
        const InterfacePtr<Hierarchy> node(item);
        return node && node->HasInherited(&ItemState::hidden);
    }

    bool IsOnSpread(const UIDRef& item) const override { return QueryTopLevelItem(item) != nullptr; }

    // The pasteboard flag is read from the top-level item, so an item nested in a group or frame
    // is judged by its outermost container and not by its own state.
    bool IsOnPage(const UIDRef& item) const override {
        const InterfacePtr<Hierarchy> topLevel = QueryTopLevelItem(item);
        return topLevel && !topLevel->GetState().onPasteboard;
    }

    bool IsGroup(const UIDRef& item) const override {
        // The null test must come first, because a null reference has no database to ask for the
        // class.
        return item && item.GetDataBase()->GetClass(item.GetUID()) == kGroupBoss;
    }

private:
    static InterfacePtr<Hierarchy> QueryTopLevelItem(const UIDRef& item) {
        const InterfacePtr<Hierarchy> node(item);
        return node ? node->QueryTopLevelItem() : nullptr;
    }
};

class TextFrameUtils final : public CZQUnknown<ITextFrameUtils> {
public:
    using CZQUnknown::CZQUnknown;

    // Hiding can also come from the frame that hosts this one, so the walk goes on from host to
    // host. A visible frame in a hidden host counts as hidden.
    bool IsFrameHidden(const UIDRef& frame) const override {
        for (InterfacePtr<Hierarchy> node(frame); node; node = node->QueryHostFrame()) {
            if (node->HasInherited(&ItemState::hidden)) return true;
        }
        return false;
    }
};

// One boss may draw its interfaces from several rows and files: kTextFrameBoss has two rows here,
// and kInlineAnchorBoss also gets AnchoredContent in StoryList.cpp.
const BossTable kBosses{
    {kSpreadBoss, {Host<Hierarchy>()}},
    {kMasterSpreadBoss, {Host<Hierarchy>(), Host<CZQUnknown<IMasterSpread>>()}},
    {kInlineAnchorBoss, {Host<Hierarchy>()}},
    {kGroupBoss, {Host<Hierarchy>(), Host<ItemProperties>(), Host<PageItemLock>()}},
    {kFrameBoss, {Host<Hierarchy>(), Host<ItemProperties>(), Host<PageItemLock>(), Host<FrameContent>()}},
    {kTextFrameBoss, {Host<Hierarchy>(), Host<ItemProperties>(), Host<PageItemLock>(), Host<FrameContent>()}},
    {kTextFrameBoss, {Host<TextFrameData>(), Host<StoryLockOfFrame>(), Host<TextPathFrame>()}},
    {kTextFrameObjectBoss, {Host<Hierarchy>(), Host<ItemProperties>()}},
    {kImageBoss, {Host<Hierarchy>(), Host<ItemProperties>(), Data<IImageFileColors>()}},
    {kPDFBoss, {Host<Hierarchy>(), Host<ItemProperties>(), Data<IPDFFileColors>()}},
    {kEPSBoss, {Host<Hierarchy>(), Host<ItemProperties>(), Data<IEPSFileColors>()}},
    {kQRCodeBoss, {Host<Hierarchy>(), Host<ItemProperties>()}},
    {kUtilsBoss, {Host<PageItemUtils>(), Host<TextFrameUtils>()}},
};

// The boss must carry both Hierarchy and FrameContent, as kFrameBoss and kTextFrameBoss do, since
// neither pointer is tested.
UIDRef CreateFrame(const UIDRef& parent, ClassID boss, const ItemState& state, FrameContentKind kind) {
    const UIDRef frame = InterfacePtr<Hierarchy>(parent)->CreateChild(boss, state);
    InterfacePtr<FrameContent>(frame)->SetKind(kind);
    return frame;
}

/// Calls `use` with whichever list of file colours the graphic has.
template <class Use>
void WithFileColors(const UIDRef& graphic, Use use) {
    // In kBosses a graphic has at most one of these three interfaces, so `use` runs once, or not
    // at all for a QR code. CreateGraphic depends on this, because it moves its vector away inside
    // `use`.
    if (const InterfacePtr<IImageFileColors> colors{graphic}) use(*colors);
    if (const InterfacePtr<IPDFFileColors> colors{graphic}) use(*colors);
    if (const InterfacePtr<IEPSFileColors> colors{graphic}) use(*colors);
}

}  // namespace

UIDRef CreateGroup(const UIDRef& parent, const ItemState& state) {
    return InterfacePtr<Hierarchy>(parent)->CreateChild(kGroupBoss, state);
}

UIDRef CreateGraphicFrame(const UIDRef& parent, const ItemState& state) {
    return CreateFrame(parent, kFrameBoss, state, FrameContentKind::kEmptyGraphic);
}

UIDRef CreateUnassignedFrame(const UIDRef& parent, const ItemState& state) {
    return CreateFrame(parent, kFrameBoss, state, FrameContentKind::kUnassigned);
}

UIDRef CreateTextFrame(const UIDRef& parent, const ItemState& state, bool isFrameGrid) {
    const FrameContentKind kind = isFrameGrid ? FrameContentKind::kFrameGrid : FrameContentKind::kText;
    const UIDRef frame = CreateFrame(parent, kTextFrameBoss, state, kind);
    // Has to be done before anything asks for GetTextFrameObjectUID, which takes the first child.
    InterfacePtr<Hierarchy>(frame)->CreateChild(kTextFrameObjectBoss);
    return frame;
}

UIDRef CreateTextPath(const UIDRef& parent, const ItemState& state) {
    const UIDRef frame = CreateTextFrame(parent, state, false);
    InterfacePtr<TextPathFrame>(frame)->SetTextPath(true);
    return frame;
}

UIDRef CreateGraphic(const UIDRef& frame, ClassID boss, std::vector<UID> fileColors) {
    const UIDRef graphic = InterfacePtr<Hierarchy>(frame)->CreateChild(boss);
    WithFileColors(graphic, [&](auto& colors) { colors.Set(std::move(fileColors)); });
    return graphic;
}

// Stays empty for a graphic with no list of colours, such as a QR code.
std::vector<UID> GetFileColors(const UIDRef& graphic) {
    std::vector<UID> fileColors;
    WithFileColors(graphic, [&](const auto& colors) { fileColors = colors.Get(); });
    return fileColors;
}

// Links both ways: each frame learns its story, and the story gets its frames in the given order.
// Only UIDs are kept, so the frames must live in the story's database.
void ThreadFrames(const UIDRef& story, const std::vector<TextFrame>& frames) {
    for (const TextFrame& frame : frames) {
        InterfacePtr<TextFrameData>(story.GetDataBase(), frame.item)->SetStory(story.GetUID());
    }
    SetStoryFrames(story, frames);
}

// Gives the item's own flags, without what it inherits from its parents.
ItemState GetItemState(const UIDRef& item) {
    return InterfacePtr<Hierarchy>(item)->GetState();
}

}  // namespace standin
