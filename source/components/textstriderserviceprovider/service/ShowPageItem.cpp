/*
 * Shows a found page item to the user by bringing its document to the front and then selecting or
 * revealing it. SelectFoundPageItem first rules out items that cannot be shown, so that the front
 * document does not change for nothing, and gets the selection from QuerySelectionInFront.
 */
#include "service/ShowPageItem.h"

#include "host/core/Session.h"
#include "host/database/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/layout/PageItems.h"
#include "object/PageItemState.h"

InterfacePtr<ISelectionManager> QuerySelectionInFront(const UIDRef& object) {
    const auto documents = QuerySessionInterface<IDocumentList>();
    // The object must exist before its database is asked for the root.
    if (!documents || !object.ExistsInDB()) return nullptr;
    documents->BringToFront(object.GetDataBase()->GetRoot());
    return UtilsBoss::QueryUtils<ISelectionUtils>()->QueryActiveSelection();
}

void SelectFoundPageItem(const UIDRef& item) {
    if (!InterfacePtr<IHierarchy>(item) || !UtilsBoss::QueryUtils<IPageItemUtils>()->IsOnSpread(item)) return;
    if (GetItemAccess(item) == ItemAccess::kHidden || IsItemLocked(item)) return;
    const InterfacePtr<ISelectionManager> selection = QuerySelectionInFront(item);
    if (!selection) return;

    if (!IsOnLockedLayer(item)) {
        selection->SelectPageItems(UIDList(item));
        return;
    }
    // Clearing the selection keeps an earlier one from passing for the item found.
    selection->DeselectAll();
    if (const auto view = UtilsBoss::QueryUtils<IRevealUtils>()) view->ScrollIntoView(item);
}
