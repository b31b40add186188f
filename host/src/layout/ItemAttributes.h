#pragma once

#include "host/attribute/AttributeBossList.h"

namespace standin {

/// Gives a page item any attribute of the catalogue's page-item level, wherever that is stored: on the item, on its
/// content, on its story or on its document. The item must be complete, with its children and its story. False when
/// it cannot have the attribute (columns on a graphic frame) or the value cannot be stored (no columns).
bool SetItemAttribute(const UIDRef& item, ClassID attribute, const AttributeValue& value);

/// What differs from the item's object style and the defaults, in a form that SetItemAttribute takes back.
AttributeBossList GetItemOverrides(const UIDRef& item);

/// Applies the style and drops the overrides that would hide it. False when the item can have no object style.
bool SetObjectStyle(const UIDRef& item, UID style);

}  // namespace standin
