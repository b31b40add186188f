#include "layout/ItemProperties.h"

#include <algorithm>

#include "host/attribute/AttributeCatalogue.h"
#include "host/command/UndoLog.h"
#include "host/core/ObjectModel.h"
#include "layout/Layout.h"

namespace standin {
namespace {

bool IsFrameContent(ClassID boss) {
    return boss == kTextFrameObjectBoss || std::ranges::count(kGraphicBosses, boss) > 0;
}

}  // namespace

AttributeValue ItemProperties::Get(ClassID attribute) const {
    if (const AttributeValue* own = fOverrides.Find(attribute)) return *own;
    IDataBase* database = GetDataBase(this);
    if (const InterfacePtr<IStyleAttributes> style{database, GetObjectStyle()}) {
        if (const AttributeValue* inherited = style->GetAttributes().Find(attribute)) return *inherited;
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

UID ItemProperties::GetObjectStyle() const {
    if (fObjectStyle) return fObjectStyle;
    IDataBase* database = GetDataBase(this);
    if (IsFrameContent(GetClass(this))) {
        const InterfacePtr<ItemProperties> frame(database, InterfacePtr<IHierarchy>(this)->GetParentUID());
        if (frame) return frame->GetObjectStyle();
    }
    const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(database);
    return workspace ? workspace->GetRootStyle(ResourceKind::kObjectStyle) : kInvalidUID;
}

void ItemProperties::SetObjectStyle(UID style) {
    PreDirty(this, fObjectStyle);
    fObjectStyle = style;
}

}  // namespace standin
