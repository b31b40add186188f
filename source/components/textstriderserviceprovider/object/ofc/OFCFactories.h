#pragma once

#include <memory>

#include "object/ofc/ObjectFCAttribute.h"

/// The value for a comparer or changer. Only the field of the attribute's type is read.
///
///     CreateComparer(kFillColorAttrBoss, {.reference = swatch});
struct OFCValueRecord {
    ZQReal real = 0;
    int32_t integer = 0;
    UIDRef reference;  ///< a swatch, or the custom style of a stroke type; of any database
    bool flag = false;
    ZQPoint point;
    ClassID classValue;  ///< a stroke type, line end or corner effect
    ZQString string;
};

/// Nil for an attribute that page items cannot be found by.
std::unique_ptr<ObjectFCAttributeComparer> CreateComparer(ClassID attribute, const OFCValueRecord& value);

/// Nil also for the colours of linked files, which can be found but not changed.
std::unique_ptr<ObjectFCAttributeChanger> CreateChanger(ClassID attribute, const OFCValueRecord& value);

/// Both bounds are inclusive, and a full tint counts as 100 however it is stored. Nil for all but the nine tints.
std::unique_ptr<ObjectFCAttributeComparer> CreateRangeComparer(ClassID attribute, ZQReal minimum, ZQReal maximum);
