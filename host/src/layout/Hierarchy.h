#pragma once

#include "layout/Layout.h"

namespace standin {

/// The place of one object in the tree of its spread or anchor.
class Hierarchy final : public CZQUnknown<IHierarchy> {
public:
    using CZQUnknown::CZQUnknown;

    UID GetParentUID() const override { return fParent; }
    const std::vector<UID>& GetChildren() const override { return fChildren; }
    UID GetLayerUID() const override;
    UID GetSpreadUID() const override;

    const ItemState& GetState() const { return fState; }
    InterfacePtr<Hierarchy> QueryParent() const;
    /// Whether the flag is set on this object or on one that holds it, up to the spread or anchor.
    bool HasInherited(bool ItemState::*flag) const;
    /// The frame that shows the anchor under which this object lies. Nil for an overset anchor, and without one.
    InterfacePtr<Hierarchy> QueryHostFrame() const;
    /// The item directly on a spread that holds this object, through groups and anchors. Nil if there is none.
    InterfacePtr<Hierarchy> QueryTopLevelItem() const;

    /// Makes an object and puts it on top of the children.
    UIDRef CreateChild(ClassID boss, const ItemState& state = {});
    /// Undoable.
    void RemoveChild(UID child);

private:
    UID fParent;
    std::vector<UID> fChildren;
    ItemState fState;
};

}  // namespace standin
