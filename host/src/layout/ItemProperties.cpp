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

void ItemProperties::KeptOverrides::Undo() {
    for (auto& [store, overrides] : std::views::reverse(fKept)) std::swap(store->fOverrides, overrides);
}

void ItemProperties::KeptOverrides::Redo() {
    for (auto& [store, overrides] : fKept) std::swap(store->fOverrides, overrides);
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
