#pragma once

#include "host/database/UIDRef.h"

/// Holds the value of one attribute and tells whether a page item has it.
class ObjectFCAttributeComparer {
public:
    virtual ~ObjectFCAttributeComparer() = default;

    /// False also when the item has no such attribute. Changes no document and reports no error.
    virtual bool Compare(const UIDRef& item) const = 0;
};

/// Holds the value of one attribute and gives it to page items.
class ObjectFCAttributeChanger {
public:
    virtual ~ObjectFCAttributeChanger() = default;

    /// Takes time linear in `items`. False when nothing was applied; a host command that fails is rolled back alone
    /// and leaves no global error. If single items cannot take the value, they replace the content of `skipped`,
    /// which may be nil.
    virtual bool Change(const UIDList& items, UIDList* skipped) const = 0;
};
