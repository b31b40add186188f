/*
 * Gathers the page items under a spread, including those anchored in text. The iterator calls
 * Visit for items in the hierarchy; a text frame leads on to its story, where the owned items in
 * the frame's range are listed, and those not left out as locked are iterated in turn. Results
 * gather in fItems. The set of collected stories belongs to the caller and carries over from one
 * spread to the next.
 */
#include "object/PageItemCollector.h"

#include <algorithm>

#include "host/core/ObjectModel.h"
#include "host/layout/IHierarchyIterator.h"
#include "host/layout/PageItems.h"
#include "host/text/IFrameList.h"
#include "host/text/ITextModel.h"
#include "host/text/OwnedItems.h"

namespace {

std::vector<OwnedItem> OwnedItemsIn(const UIDRef& story, RangeData range) {
    const InterfacePtr<IOwnedItemStrand> strand(story);
    return strand ? strand->CollectOwnedItems(range) : std::vector<OwnedItem>();
}

RangeData TextRangeOf(const UIDRef& ownedItem) {
    const InterfacePtr<IOwnedText> text(ownedItem);
    return text ? text->GetTextRange() : RangeData();
}

// A table goes in before the items of its own text, which the recursion reads; an anchor gives its
// first child, and one without children gives nothing.
void AppendInlineItems(const UIDRef& story, RangeData range, std::vector<UID>& items) {
    for (const OwnedItem& owned : OwnedItemsIn(story, range)) {
        const UIDRef ref(story.GetDataBase(), owned.uid);
        if (owned.kind == kTableBoss) {
            items.push_back(owned.uid);
            AppendInlineItems(story, TextRangeOf(ref), items);
        } else if (owned.kind == kInlineAnchorBoss) {
            const InterfacePtr<IHierarchy> anchor(ref);
            if (anchor && !anchor->GetChildren().empty()) items.push_back(anchor->GetChildren().front());
        }
    }
}

std::vector<UID> CollectTextFrameInlineItems(const UIDRef& story, UID frame) {
    const InterfacePtr<IFrameList> frames(story);
    // A story can run through several frames, so only the part of the text in this frame is read;
    // a negative index stands for a frame that the story does not list.
    const int32_t index = frames ? frames->GetFrameIndex(frame) : -1;
    return index < 0 ? std::vector<UID>() : CollectInlineItemsInRange(story, frames->GetNthFrame(index).range);
}

/// From the last to the first.
std::vector<UID> CollectFootnoteInlineItems(const UIDRef& story) {
    const InterfacePtr<ITextModel> model(story);
    std::vector<UID> items;
    for (const OwnedItem& owned : OwnedItemsIn(story, {0, model ? model->TotalLength() : 0})) {
        if (owned.kind == kFootnoteBoss) AppendInlineItems(story, TextRangeOf({story.GetDataBase(), owned.uid}), items);
    }
    // The whole list is turned round, also within a footnote: a and b in the first and c in the
    // second come out as c, b, a.
    std::ranges::reverse(items);
    return items;
}

class ObjectStriderPageItemCollector final : public ICallback {
public:
    ObjectStriderPageItemCollector(const ObjectStriderOptions& options, CollectedStories& stories)
        : fOptions(options), fStories(stories) {}

    std::vector<UID> Collect(const UIDRef& root) && {
        VisitAllUnder(root);
        return std::move(fItems);
    }

    void Visit(IZQUnknown* pageItem) override {
        const UIDRef item = GetUIDRef(pageItem);
        // An item can be reached through the hierarchy and again through an anchor; only the first
        // visit counts.
        if (!fVisited.Insert(item.GetUID()) || IsLeftOutAsLocked(item)) return;
        if (const InterfacePtr<ITextFrame> frame{pageItem}) {
            CollectAnchoredItems({item.GetDataBase(), frame->GetStoryUID()}, item.GetUID());
        }
        if (IsFrameOfType(item, GetObjectType())) Add(item.GetUID());
    }

private:
    ObjectSearchType GetObjectType() const {
        // MakeObjectStriderOptions has already replaced unknown types by all frames; options made
        // in another way fall back to text frames here.
        return IsKnownObjectType(fOptions.fObjectType) ? fOptions.fObjectType : kObjectTypeTextFrames;
    }

    bool IsLeftOutAsLocked(const UIDRef& item) const {
        if (fOptions.fIncludeLockedStories) return false;
        const InterfacePtr<IItemLock> lock(item);
        return lock && lock->IsLocked();
    }

    void VisitAllUnder(const UIDRef& root) {
        if (!fIterator) return;
        fIterator->Iterate(
            root, *this,
            {.skipHiddenLayers = !fOptions.fIncludeHiddenLayers, .skipLockedLayers = !fOptions.fIncludeLockedLayers});
    }

    void CollectAnchoredItems(const UIDRef& story, UID frame) {
        AddAnchored(story.GetDataBase(), CollectTextFrameInlineItems(story, frame));
        // The footnote flag is tested first, so that a story is marked only when its footnotes are
        // really read.
        if (fOptions.fIncludeFootnotes && fStories.Insert(story.GetUID())) {
            AddAnchored(story.GetDataBase(), CollectFootnoteInlineItems(story));
        }
    }

    void AddAnchored(IDataBase* database, const std::vector<UID>& items) {
        for (const UID uid : items) {
            // Skipping before the iteration also keeps out what it would find under the locked
            // item.
            if (IsLeftOutAsLocked({database, uid})) continue;
            // An anchored group or text frame holds items of its own.
            VisitAllUnder({database, uid});
            // Added without a test of its type, after what the iteration under it has put in.
            // fAdded drops it if Visit has already added it.
            Add(uid);
        }
    }

    void Add(UID item) {
        if (fAdded.Insert(item)) fItems.push_back(item);
    }

    const ObjectStriderOptions& fOptions;
    CollectedStories& fStories;
    InterfacePtr<IHierarchyIterator> fIterator = CreateObject<IHierarchyIterator>(kHierarchyIteratorBoss);
    UIDSet fVisited;
    UIDSet fAdded;
    std::vector<UID> fItems;
};

}  // namespace

std::vector<UID> CollectPageItems(const UIDRef& root, const ObjectStriderOptions& options, CollectedStories& stories) {
    if (!root.ExistsInDB() || (!options.fIncludeMasterPages && InterfacePtr<IMasterSpread>(root))) return {};
    return ObjectStriderPageItemCollector(options, stories).Collect(root);
}

std::vector<UID> CollectInlineItemsInRange(const UIDRef& story, RangeData range) {
    std::vector<UID> items;
    AppendInlineItems(story, range, items);
    return items;
}

bool IsFrameOfType(const UIDRef& item, ObjectSearchType type) {
    const InterfacePtr<IFrameContent> content(item);
    // Without frame content the item is no frame, even when all frames are wanted.
    if (!content) return false;
    if (type == kObjectTypeAllFrames) return true;
    switch (content->GetContentKind()) {
        case FrameContentKind::kUnassigned:
            return type == kObjectTypeUnassignedFrames;
        case FrameContentKind::kText:
        case FrameContentKind::kFrameGrid:
            return type == kObjectTypeTextFrames;
        default:
            return type == kObjectTypeGraphicFrames;
    }
}
