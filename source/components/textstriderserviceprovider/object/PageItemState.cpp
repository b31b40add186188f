/*
 * Answers whether a page item is hidden, locked or on a master spread, keeping the item's own
 * state apart from that of its layer; GetItemAccess joins the two.
 */
#include "object/PageItemState.h"

#include "host/core/Session.h"
#include "host/layout/PageItems.h"

namespace {

InterfacePtr<ILayer> QueryLayerOf(const UIDRef& item) {
    const InterfacePtr<IHierarchy> hierarchy(item);
    return hierarchy ? InterfacePtr<ILayer>(item.GetDataBase(), hierarchy->GetLayerUID()) : nullptr;
}

}  // namespace

bool IsItemHidden(const UIDRef& item) {
    return UtilsBoss::QueryUtils<IPageItemUtils>()->IsHidden(item);
}

bool IsItemLocked(const UIDRef& item) {
    const InterfacePtr<IPageItemLock> lock(item);
    return lock && lock->IsPageItemLocked();
}

bool IsOnHiddenLayer(const UIDRef& item) {
    const InterfacePtr<ILayer> layer = QueryLayerOf(item);
    return layer && !layer->IsVisible();
}

bool IsOnLockedLayer(const UIDRef& item) {
    const InterfacePtr<ILayer> layer = QueryLayerOf(item);
    return layer && layer->IsLocked();
}

bool IsOnMasterSpread(const UIDRef& item) {
    const InterfacePtr<IHierarchy> hierarchy(item);
    // A spread counts as a master if its object has IMasterSpread; nothing is read from the
    // interface.
    return hierarchy && InterfacePtr<IMasterSpread>(item.GetDataBase(), hierarchy->GetSpreadUID());
}

ItemAccess GetItemAccess(const UIDRef& item) {
    // A hidden item on a locked layer gives kHidden, since the locks are looked at only
    // afterwards.
    if (IsOnHiddenLayer(item) || IsItemHidden(item)) return ItemAccess::kHidden;
    return IsOnLockedLayer(item) || IsItemLocked(item) ? ItemAccess::kLocked : ItemAccess::kNormal;
}
