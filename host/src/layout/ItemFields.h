#pragma once

#include "host/attribute/AttributeBossList.h"

// Most page-item attributes are stored under their own class. A few are other names for such a field, or stand for two.

namespace standin {

/// Where an attribute that is given to a page item is stored.
enum class AttributeHome {
    kItem,
    kTextFrame,     ///< on the item, if it is a text frame
    kAnchoredItem,  ///< on the item, if it is anchored
    kContent,       ///< on what the frame holds
    kQRCode,
    kPlacedFile,
    kStory,
    kDocument,
};

AttributeHome GetHome(ClassID attribute);

/// The field that an attribute is merely another name for; else the attribute.
ClassID FieldOf(ClassID attribute);
/// `attributes` in terms of the fields that store them. A value that means nothing there becomes empty.
AttributeBossList ToFields(const AttributeBossList& attributes);
/// The same for one field, without a copy of the list. Empty when `attributes` do not set it.
AttributeValue FindField(const AttributeBossList& attributes, ClassID field);

/// Whether the value has the field's type and makes sense for it.
bool CanStore(ClassID field, const AttributeValue& value);

}  // namespace standin
