#pragma once

#include "host/core/InterfacePtr.h"

// What keeps a page item from being walked, shown or changed. An object that lacks the interface in question is
// neither hidden nor locked.

bool IsItemHidden(const UIDRef& item);
bool IsItemLocked(const UIDRef& item);
bool IsOnHiddenLayer(const UIDRef& item);
bool IsOnLockedLayer(const UIDRef& item);
bool IsOnMasterSpread(const UIDRef& item);

enum class ItemAccess { kNormal, kHidden, kLocked };

/// By the item's own state and that of its layer. Hidden goes before locked.
ItemAccess GetItemAccess(const UIDRef& item);
