#include "layout/ItemProperties.h"

#include <ranges>

#include "host/attribute/AttributeCatalogue.h"
#include "host/command/UndoLog.h"
#include "host/core/ObjectModel.h"
#include "layout/ItemFields.h"

namespace standin {

AttributeValue ItemProperties::Get(ClassID attribute) const {
    if (const AttributeValue* own = fOverrides.Find(attribute)) return *own;
    IDataBase* database = GetDataBase(this);
    if (const InterfacePtr<IStyleAttributes> style{database, fObjectStyle}) {
        AttributeValue inherited = FindField(style->GetAttributes(), attribute);
        if (CanStore(attribute, inherited)) return inherited;
    }
    return AttributeCatalogue::GetDefault(attribute, database);
}

void ItemProperties::Set(ClassID attribute, AttributeValue value) {
    PreDirty(this, fOverrides);
    fOverrides.Set(attribute, std::move(value));
}

void ItemProperties::ClearOverrides(const AttributeBossList& attributes) {
    PreDirty(this, fOverrides);
    fOverrides.ClearOverrides(attributes);
}

void ItemProperties::KeptOverrides::Set(const InterfacePtr<ItemProperties>& store, ClassID field,
                                        AttributeValue value) {
    fKept.push_back({store, field, std::move(value)});
    Swap(fKept.back());
}

/// An override that is set in place keeps its place among the others, and one that is cleared leaves theirs as they
/// were, so undoing and redoing give the same list.
void ItemProperties::KeptOverrides::Swap(Field& kept) {
    AttributeBossList& overrides = kept.store->fOverrides;
    std::optional<AttributeValue> present;
    if (const AttributeValue* value = overrides.Find(kept.field)) present = *value;
    if (kept.value) {
        overrides.Set(kept.field, std::move(*kept.value));
    } else {
        overrides.ClearOverride(kept.field);
    }
    kept.value = std::move(present);
}

void ItemProperties::KeptOverrides::Undo() {
    for (Field& kept : std::views::reverse(fKept)) Swap(kept);
}

void ItemProperties::KeptOverrides::Redo() {
    for (Field& kept : fKept) Swap(kept);
}

UID ItemProperties::GetObjectStyle() const {
    if (fObjectStyle) return fObjectStyle;
    const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(GetDataBase(this));
    return workspace ? workspace->GetRootStyle(ResourceKind::kObjectStyle) : kInvalidUID;
}

void ItemProperties::SetObjectStyle(UID style) {
    PreDirty(this, fObjectStyle);
    fObjectStyle = style;
}

}  // namespace standin
