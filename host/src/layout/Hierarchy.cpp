/*
 * Answers where an object lies in a document and walks the items of a spread. Each Hierarchy knows
 * its parent and children by UID, and the chain of parents ends at a spread or at an anchor in
 * text. From an anchor the way leads on through the story's frames to the frame that shows it,
 * which is how layer and spread are found for anchored items. HierarchyIterator goes the other
 * way, from a root down.
 */
#include "layout/Hierarchy.h"

#include <algorithm>

#include "core/BossTable.h"
#include "host/command/UndoLog.h"
#include "host/database/IDataBase.h"
#include "host/layout/IHierarchyIterator.h"
#include "host/text/OwnedItems.h"

namespace standin {
namespace {

bool IsSpread(ClassID boss) {
    return boss == kSpreadBoss || boss == kMasterSpreadBoss;
}

class HierarchyIterator final : public CZQUnknown<IHierarchyIterator> {
public:
    using CZQUnknown::CZQUnknown;

    // For a root that is not a spread, the layer is checked once, for the root, and the children
    // follow in their own order. For a spread, pairs of layer and item are sorted: (5, 30), (7,
    // 20), (5, 10) are visited as items 10, 30, 20.
    void Iterate(const UIDRef& root, ICallback& callback, IterationOptions options) const override {
        const InterfacePtr<IHierarchy> node(root);
        if (!node) return;
        IDataBase* database = root.GetDataBase();
        if (!IsSpread(GetClass(node))) {
            if (!IsSkipped({database, node->GetLayerUID()}, options)) Descend(root, callback);
            return;
        }
        std::vector<std::pair<UID, UID>> layersAndItems;
        for (const UID item : node->GetChildren()) {
            layersAndItems.emplace_back(InterfacePtr<IHierarchy>(database, item)->GetLayerUID(), item);
        }
        // Layers and items are both made bottom to top, so their UIDs give the stacking order.
        std::ranges::sort(layersAndItems);
        for (const auto& [layer, item] : layersAndItems) {
            if (!IsSkipped({database, layer}, options)) Descend({database, item}, callback);
        }
    }

private:
    static bool IsSkipped(const UIDRef& layerRef, IterationOptions options) {
        const InterfacePtr<ILayer> layer(layerRef);
        // An object that is on no layer is not skipped, whatever the options.
        if (!layer) return false;
        return (options.skipHiddenLayers && !layer->IsVisible()) || (options.skipLockedLayers && layer->IsLocked());
    }

    // Visits a parent before its children. Objects of other kinds, such as the graphic in a frame,
    // are passed over, but their children are still searched.
    static void Descend(const UIDRef& object, ICallback& callback) {
        const InterfacePtr<IHierarchy> node(object);
        if (std::ranges::count(kPageItemBosses, GetClass(node)) > 0) callback.Visit(node);
        for (const UID child : node->GetChildren()) Descend({object.GetDataBase(), child}, callback);
    }
};

const BossTable kBosses{{kHierarchyIteratorBoss, {Host<HierarchyIterator>()}}};

}  // namespace

// The top-level item decides: a layer in the state of a nested item has no effect. An item in
// overset text has no such item and so no layer.
UID Hierarchy::GetLayerUID() const {
    const InterfacePtr<Hierarchy> item = QueryTopLevelItem();
    if (!item) return kInvalidUID;
    return item->fState.layer ? item->fState.layer : GetLayers(GetDataBase(this)).front();
}

UID Hierarchy::GetSpreadUID() const {
    // A spread has no top-level item above it, so it must be caught before the query.
    if (IsSpread(GetClass(this))) return GetUID(this);
    const InterfacePtr<Hierarchy> item = QueryTopLevelItem();
    return item ? item->fParent : kInvalidUID;
}

InterfacePtr<Hierarchy> Hierarchy::QueryParent() const {
    return {GetDataBase(this), fParent};
}

// Climbs by parents alone and so does not go on from an anchor to the frame that shows it.
bool Hierarchy::HasInherited(bool ItemState::*flag) const {
    if (fState.*flag) return true;
    const InterfacePtr<Hierarchy> parent = QueryParent();
    return parent && parent->HasInherited(flag);
}

InterfacePtr<Hierarchy> Hierarchy::QueryHostFrame() const {
    // Climbs to the root of the tree first, since the root is what a story can own.
    if (const InterfacePtr<Hierarchy> parent = QueryParent()) return parent->QueryHostFrame();
    const InterfacePtr<IOwnedItem> anchor(this);
    const InterfacePtr<IFrameList> frames(anchor ? anchor->GetStory() : kInvalidUIDRef);
    // -1 stands for both a missing story and an anchor that no frame shows.
    const int32_t index = frames ? frames->FindFrame(anchor->GetAnchorPosition()) : -1;
    if (index < 0) return nullptr;
    return {GetDataBase(this), frames->GetNthFrame(index).item};
}

// Goes to the parent, or from a root to its host frame, until the holder is a spread. For a
// graphic in an anchored frame the way is graphic, frame, anchor, host frame, and the host frame
// is returned if it lies on a spread.
InterfacePtr<Hierarchy> Hierarchy::QueryTopLevelItem() const {
    const InterfacePtr<Hierarchy> holder = fParent ? QueryParent() : QueryHostFrame();
    if (!holder) return nullptr;
    return IsSpread(GetClass(holder)) ? InterfacePtr<Hierarchy>(this) : holder->QueryTopLevelItem();
}

UIDRef Hierarchy::CreateChild(ClassID boss, const ItemState& state) {
    IDataBase* database = GetDataBase(this);
    const UIDRef ref(database, database->NewUID(boss));
    const InterfacePtr<Hierarchy> child(ref);
    child->fParent = GetUID(this);
    child->fState = state;
    fChildren.push_back(ref.GetUID());
    return ref;
}

// Takes the UID off the list and no more: the child object and its own fParent stay as they are.
// PreDirty must see the list before the erase.
void Hierarchy::RemoveChild(UID child) {
    PreDirty(this, fChildren);
    std::erase(fChildren, child);
}

}  // namespace standin
