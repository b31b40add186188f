/*
 * Hands out page items one at a time from one document, from the open documents or from a
 * selection. SetOptions fills the lists; until it has been called, Next just reports the end.
 * ObjectStrider steps through the items of the current spread, then asks SpreadWalk for the next
 * spread that has items, and after the last spread enters the next document. A selection is a
 * single list without documents or spreads. A walk over documents rewinds itself at its end, so
 * the next call starts it over.
 */
#include <algorithm>

#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/layout/IDocument.h"
#include "host/layout/PageItems.h"
#include "object/AttributeBuilders.h"
#include "object/PageItemCollector.h"
#include "object/PageItemState.h"
#include "plugins/FactoryRecord.h"
#include "strider/StriderServiceProvider.h"

namespace {

std::vector<UID> GetSpreads(const UIDRef& document, ZQIID list) {
    const InterfacePtr<ISpreadList> spreads(document, list);
    return spreads ? spreads->GetSpreads() : std::vector<UID>();
}

// The include flags concern layers and master spreads only; an item that is itself hidden or
// locked fails whatever they say.
bool IsWalkableItem(const UIDRef& item, const ObjectStriderOptions& options) {
    return (options.fIncludeLockedLayers || !IsOnLockedLayer(item)) &&
           (options.fIncludeHiddenLayers || !IsOnHiddenLayer(item)) &&
           (options.fIncludeMasterPages || !IsOnMasterSpread(item)) && !IsItemHidden(item) && !IsItemLocked(item);
}

/// A text frame of a locked story, or an item that such a story holds, however deep in anchored groups: a walk of the
/// documents leaves these out unless locked stories are let through, and so does a walk of a selection.
bool IsOfLockedStory(const UIDRef& item) {
    const InterfacePtr<IItemLock> storyLock(item);
    return (storyLock && storyLock->IsLocked()) || IsInLockedStory(item);
}

bool IsWantedInSelection(const UIDRef& item, const ObjectStriderOptions& options) {
    // For all frames only groups are turned away, and the include flags are not read.
    if (options.fObjectType == kObjectTypeAllFrames) return !UtilsBoss::QueryUtils<IPageItemUtils>()->IsGroup(item);
    if (!options.fIncludeLockedStories && IsOfLockedStory(item)) return false;
    return IsFrameOfType(item, options.fObjectType) && IsWalkableItem(item, options);
}

/// Never empty: without a document the walk has one entry that yields nothing.
std::vector<UIDRef> ListDocuments(const ObjectStriderOptions& options) {
    const auto openDocuments = QuerySessionInterface<IDocumentList>();
    const UIDRef front = openDocuments ? openDocuments->GetFrontDocument() : kInvalidUIDRef;
    if (options.fScope == kObjectStriderDocument) return {options.fTarget.GetUID() ? options.fTarget : front};
    if (!front) return {front};
    std::vector<UIDRef> documents = openDocuments->GetDocuments();
    // The front document comes first and the order stays cyclic: A, B, C with B in front becomes
    // B, C, A.
    std::ranges::rotate(documents, std::ranges::find(documents, front));
    return documents;
}

/// The spreads of one document, handed out one at a time.
class SpreadWalk {
public:
    SpreadWalk() = default;
    SpreadWalk(const UIDRef& document, const ObjectStriderOptions& options) : fDataBase(document.GetDataBase()) {
        CollectDocumentSpreads(document, options);
    }

    UIDRef GetCurrentSpread() const {
        return fIndex >= 0 && fIndex < Length(fSpreads) ? UIDRef(fDataBase, fSpreads[fIndex]) : kInvalidUIDRef;
    }

    bool MarkVisited(UID spread) { return fVisitedSpreads.Insert(spread); }

    /// The items of the next unvisited spread that has any; none when the document is used up.
    UIDList NextItems(const ObjectStriderOptions& options) {
        while (fIndex + 1 < Length(fSpreads)) {
            // fIndex moves on even when the spread is passed over, so one marked beforehand
            // through MarkSpreadVisited is skipped and not tried again.
            if (!MarkVisited(fSpreads[++fIndex])) continue;
            std::vector<UID> items = CollectSpreadPageItems(GetCurrentSpread(), options);
            if (!items.empty()) return UIDList(fDataBase, std::move(items));
        }
        return UIDList(fDataBase);
    }

private:
    void CollectDocumentSpreads(const UIDRef& document, ObjectStriderOptions options) {
        const std::vector<UID> masters = GetSpreads(document, IID_IMASTERSPREADLIST);
        if (options.fIncludeMasterPages) fSpreads = masters;
        std::ranges::copy(GetSpreads(document, ISpreadList::kIID), std::back_inserter(fSpreads));

        // The master items are needed even when master pages are left out, and CollectPageItems
        // returns nothing for a master spread unless this flag is set. Only the local copy of the
        // options changes.
        options.fIncludeMasterPages = true;
        // A set of its own: with fCollectedStories the footnotes of master stories would count as
        // collected here, and their anchored items would be missing when the master spread itself
        // is walked.
        CollectedStories masterStories;
        for (const UID master : masters) {
            for (const UID item : CollectPageItems({fDataBase, master}, options, masterStories))
                fMasterItems.Insert(item);
        }
    }

    std::vector<UID> CollectSpreadPageItems(const UIDRef& spread, const ObjectStriderOptions& options) {
        std::vector<UID> items = CollectPageItems(spread, options, fCollectedStories);
        if (!InterfacePtr<IMasterSpread>(spread)) {
            std::erase_if(items, [this](UID item) { return fMasterItems.Contains(item); });
        }
        return items;
    }

    IDataBase* fDataBase = nullptr;
    std::vector<UID> fSpreads;
    int32_t fIndex = -1;
    UIDSet fVisitedSpreads;
    UIDSet fMasterItems;  // they are handed out only with their master spread
    CollectedStories fCollectedStories;
};

class ObjectStrider final : public CZQUnknown<IObjectStrider> {
public:
    using CZQUnknown::CZQUnknown;

    void SetOptions(ObjectStriderOptions options) override {
        fOptions = std::move(options);
        BuildStriderDocumentList();
    }

    ObjectStriderStatus Next(UIDRef* item) override {
        const ObjectStriderStatus status = Advance();
        // The status has to be tested too: after the end fItemIndex is -1 in a rewound walk, or
        // still on the last item of a selection, and both would pass the comparison alone.
        const bool hasItem = status != kObjectStriderDone && fItemIndex < fItems.Length();
        fCurrentItem = hasItem ? fItems.GetRef(fItemIndex) : kInvalidUIDRef;
        // At the end the caller's item is left as it was. On entering a document without items it
        // becomes invalid although the walk goes on, so callers must check it.
        if (status != kObjectStriderDone) *item = fCurrentItem;
        return status;
    }

    UIDRef GetCurrentItem() const override { return fCurrentItem.ExistsInDB() ? fCurrentItem : kInvalidUIDRef; }
    UIDRef GetCurrentSpread() const override { return fSpreads.GetCurrentSpread(); }
    bool Reserved() const override { return false; }
    bool MarkSpreadVisited(const UIDRef& spread) override { return fSpreads.MarkVisited(spread.GetUID()); }

    // Puts one more round of the current items at the end of the list, beginning at the given
    // item: with A, B, C and item B the list becomes A, B, C, B, C, A. Returns false for a
    // selection and for an item that is not in the list.
    bool AppendWrapFrom(const UIDRef& item) override {
        std::vector<UID> round = fItems.GetUIDs();
        const auto first = std::ranges::find(round, item.GetUID());
        if (fDocuments.empty() || first == round.end()) return false;
        std::ranges::rotate(round, first);
        for (const UID uid : round) fItems.Append(uid);
        return true;
    }

private:
    void ClearWalkState() {
        fDocuments.clear();
        fDocumentIndex = 0;
        fSpreads = {};
        fItems = {};
        fItemIndex = -1;
    }

    void BuildStriderDocumentList() {
        ClearWalkState();
        // fDocuments stays empty for a selection, which is how Advance knows to stop after the one
        // list.
        if (fOptions.fScope != kObjectStriderSelection) {
            fDocuments = ListDocuments(fOptions);
            EnterDocument();
            return;
        }
        fItems = UIDList(fOptions.fSelection.GetDataBase());
        for (const UID uid : fOptions.fSelection) {
            if (IsWantedInSelection({fItems.GetDataBase(), uid}, fOptions)) fItems.Append(uid);
        }
    }

    void EnterDocument() {
        fSpreads = SpreadWalk(fDocuments[fDocumentIndex], fOptions);
        fItems = fSpreads.NextItems(fOptions);
    }

    ObjectStriderStatus Advance() {
        while (fItemIndex + 1 < fItems.Length()) {
            // The list was made earlier, so items deleted since then are passed over.
            if (fItems.GetRef(++fItemIndex).ExistsInDB()) return kObjectStriderNextItem;
        }
        if (fDocuments.empty()) return kObjectStriderDone;

        // Next reads the item at fItemIndex, so the index must already stand on the first item of
        // the new list; -1 suits only a list not yet begun.
        fItemIndex = 0;
        fItems = fSpreads.NextItems(fOptions);
        if (!fItems.IsEmpty()) return kObjectStriderNextSpread;
        if (++fDocumentIndex < Length(fDocuments)) {
            EnterDocument();
            return kObjectStriderNextDocument;
        }
        BuildStriderDocumentList();
        return kObjectStriderDone;
    }

    ObjectStriderOptions fOptions;
    std::vector<UIDRef> fDocuments;  // empty for a selection, and before the first SetOptions
    int32_t fDocumentIndex = 0;
    SpreadWalk fSpreads;
    UIDList fItems;  // of the current spread, or of the selection
    int32_t fItemIndex = -1;
    UIDRef fCurrentItem;
};

using ObjectStriderServiceProvider = StriderServiceProvider<kObjectStriderService>;

const Factory<ObjectStrider> kStriderFactory(kObjectStriderImpl);
const Factory<ObjectStriderServiceProvider> kProviderFactory(kObjectStriderServiceProviderImpl);

}  // namespace
