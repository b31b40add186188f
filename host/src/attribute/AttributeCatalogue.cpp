#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "attribute/AttributeBoss.h"
#include "attribute/AttributeTable.h"

namespace {

struct Catalogue {
    std::unordered_map<ClassID, AttributeInfo> byClass;
    std::map<std::pair<bool, std::string_view>, const AttributeInfo*> byName;  // keyed (of page items, name)
    std::vector<const AttributeInfo*> ordered;
};

Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

const AttributeInfo* FindByName(bool ofPageItems, std::string_view name) {
    const auto found = TheCatalogue().byName.find({ofPageItems, name});
    return found == TheCatalogue().byName.end() ? nullptr : found->second;
}

}  // namespace

standin::AttributeTable::AttributeTable(std::initializer_list<AttributeInfo> rows) {
    for (const AttributeInfo& row : rows) AddAttribute(row);
}

void standin::AddAttribute(const AttributeInfo& row) {
    Catalogue& catalogue = TheCatalogue();
    const auto [entry, isNewClass] = catalogue.byClass.emplace(row.id, row);
    const AttributeInfo* info = &entry->second;
    const std::pair name(row.level == AttributeLevel::kPageItem, row.name);
    if (!isNewClass || !catalogue.byName.emplace(name, info).second) {
        std::fprintf(stderr, "The class or name of attribute 0x%X is taken\n", row.id.Get());
        std::abort();
    }
    catalogue.ordered.insert(std::ranges::upper_bound(catalogue.ordered, row.id, {}, &AttributeInfo::id), info);
    AddBossDefinition(DefineAttributeBoss(row));
}

const AttributeInfo* AttributeCatalogue::Find(ClassID attribute) {
    const auto found = TheCatalogue().byClass.find(attribute);
    return found == TheCatalogue().byClass.end() ? nullptr : &found->second;
}

const AttributeInfo* AttributeCatalogue::FindPageItemAttribute(std::string_view name) {
    return FindByName(true, name);
}

const AttributeInfo* AttributeCatalogue::FindTextAttribute(std::string_view name) {
    return FindByName(false, name);
}

const std::vector<const AttributeInfo*>& AttributeCatalogue::All() {
    return TheCatalogue().ordered;
}

bool AttributeCatalogue::IsParagraphAttribute(ClassID attribute) {
    const AttributeInfo* info = Find(attribute);
    return info && info->level == AttributeLevel::kParagraph;
}

AttributeValue AttributeCatalogue::GetDefault(ClassID attribute, IDataBase* database) {
    const AttributeInfo* info = Find(attribute);
    if (!info) return {};
    if (std::holds_alternative<std::monostate>(info->defaultValue)) return GetZeroValue(info->type.kind);
    if (info->type.kind != ValueKind::kReference) return info->defaultValue;
    const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(database);
    return workspace ? workspace->Find(info->type.refersTo, std::get<ZQString>(info->defaultValue)) : kInvalidUID;
}

AttributeValue AttributeCatalogue::GetZeroValue(ValueKind kind) {
    // clang-format off
    switch (kind) {
        case ValueKind::kBool:          return false;
        case ValueKind::kInt16:
        case ValueKind::kInt32:
        case ValueKind::kEnum:          return int32_t{0};
        case ValueKind::kReal:          return ZQReal{0};
        case ValueKind::kString:        return ZQString();
        case ValueKind::kPoint:         return ZQPoint();
        case ValueKind::kClass:         return kInvalidClass;
        case ValueKind::kReference:     return kInvalidUID;
        case ValueKind::kReferenceList: return std::vector<UID>();
        case ValueKind::kFontStyle:     return FontStyleValue();
        case ValueKind::kStrokeType:    return StrokeTypeValue();
        case ValueKind::kBulletChar:    return BulletCharValue();
        case ValueKind::kRestartPolicy: return RestartPolicyValue();
        case ValueKind::kOpacityStops:  return OpacityStops();
        case ValueKind::kFeatureList:   return FontFeatureList();
        case ValueKind::kGlyph:         return GlyphValue();
    }
    // clang-format on
    return {};
}
