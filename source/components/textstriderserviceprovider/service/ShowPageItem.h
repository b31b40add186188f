#pragma once

#include "host/selection/ISelection.h"

/// Brings the document of `object` to the front and gives its selection; nil if it has none.
InterfacePtr<ISelectionManager> QuerySelectionInFront(const UIDRef& object);

/// Selects a page item that was found, unless it is hidden, locked or on no spread. One on a locked layer is only
/// brought into view.
void SelectFoundPageItem(const UIDRef& item);
