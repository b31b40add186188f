/*
 * Sorts attribute classes by the kind of object that they refer to. A lookup tests for effect
 * colours, then searches the fixed table of classes, and asks the host's catalogue only when both
 * fail. The table of resources is read in both directions: from kind to resource for callers, and
 * from resource to kind for catalogued attributes.
 */
#include "attributes/NamedAttributeKinds.h"

#include <algorithm>

#include "host/attribute/AttributeCatalogue.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/layout/PageItemAttributeIDs.h"
#include "host/layout/TransparencyAttributeIDs.h"

namespace {

using enum NamedAttributeKind;

constexpr ClassID kTextAttrBulletListStyleBoss{0x1A417};
constexpr ClassID kTextAttrKinsokuTableBoss{0x4221};
constexpr ClassID kTextAttrMojikumiTableBoss{0x4224};

// A row here wins over the catalogue, which is not asked about a class that the table lists.
struct KindRow {
    ClassID attribute;
    NamedAttributeKind kind;
};

// clang-format off
constexpr KindRow kKinds[] = {
    {kTextAttrFillColorBoss,             kTextSwatch},
    {kTextAttrStrokeColorBoss,           kTextSwatch},
    {kTextAttrUnderlineColorBoss,        kTextSwatch},
    {kTextAttrUnderlineGapColorBoss,     kTextSwatch},
    {kTextAttrStrikethroughColorBoss,    kTextSwatch},
    {kTextAttrStrikethroughGapColorBoss, kTextSwatch},
    {kTextAttrRubyFillColorBoss,         kTextSwatch},
    {kTextAttrRubyStrokeColorBoss,       kTextSwatch},
    {kTextAttrKentenFillColorBoss,       kTextSwatch},
    {kTextAttrKentenStrokeColorBoss,     kTextSwatch},
    {kColorQuerySwatchBoss,              kTextSwatch},
    {kStrokeColorAttrBoss,               kGraphicSwatch},
    {kFillColorAttrBoss,                 kGraphicSwatch},
    {kGapColorAttrBoss,                  kGraphicSwatch},
    {kTextAttrFontUIDBoss,               kFontFamily},
    {kTextAttrRubyFontUIDBoss,           kFontFamily},
    {kTextAttrKentenFontUIDBoss,         kFontFamily},
    {kTextAttrBulletFontUIDBoss,         kFontFamily},
    {kTextAttrBulletListStyleBoss,       kListStyle},
    {kTextAttrBulletCharStyleBoss,       kCharacterStyle},
    {kTextAttrNumberingCharStyleBoss,    kCharacterStyle},
    {kTextAttrLanguageBoss,              kLanguage},
    {kTextAttrKinsokuTableBoss,          kKinsokuTable},
    {kTextAttrMojikumiTableBoss,         kMojikumiTable},
    {kTextAttrConditionsBoss,            kConditions},
};

struct ResourceRow {
    NamedAttributeKind kind;
    ResourceKind resource;
};

// Each kind needs a row, because NamedResourceKind uses the result of its search without comparing
// it with the end. Three kinds share the swatch resource, so a search by that resource would stop
// at kTextSwatch each time; the catalogue lookup therefore settles swatches before it searches
// here.
constexpr ResourceRow kResources[] = {
    {kTextSwatch,     ResourceKind::kSwatch},
    {kEffectSwatch,   ResourceKind::kSwatch},
    {kGraphicSwatch,  ResourceKind::kSwatch},
    {kFontFamily,     ResourceKind::kFontFamily},
    {kListStyle,      ResourceKind::kNumberingList},
    {kCharacterStyle, ResourceKind::kCharacterStyle},
    {kLanguage,       ResourceKind::kLanguage},
    {kKinsokuTable,   ResourceKind::kKinsokuTable},
    {kMojikumiTable,  ResourceKind::kMojikumiTable},
    {kConditions,     ResourceKind::kCondition},
};
// clang-format on

/// The host's other attributes that refer to such objects are written the same way, so that no criterion is lost.
std::optional<NamedAttributeKind> KindOfCataloguedReference(ClassID attribute) {
    const AttributeInfo* info = AttributeCatalogue::Find(attribute);
    if (!info || info->type.kind != ValueKind::kReference) return std::nullopt;
    if (info->type.refersTo == ResourceKind::kSwatch) {
        // The level decides between the two swatch kinds: a catalogued swatch reference of a page
        // item is graphic, and one of any other level is text.
        return info->level == AttributeLevel::kPageItem ? kGraphicSwatch : kTextSwatch;
    }
    const auto found = std::ranges::find(kResources, info->type.refersTo, &ResourceRow::resource);
    // The end is tested before the row is read, since the catalogue may refer to a resource
    // without a row. Conditions are left out, so an attribute has that kind only through its own
    // row in kKinds.
    const bool isNamedSingly = found != std::end(kResources) && found->kind != kConditions;
    return isNamedSingly ? std::optional(found->kind) : std::nullopt;
}

}  // namespace

std::optional<NamedAttributeKind> FindNamedAttributeKind(ClassID attribute) {
    // This has to come first: neither the table nor the catalogue lookup ever answers
    // kEffectSwatch.
    if (IsEffectColorAttribute(attribute)) return kEffectSwatch;
    const auto found = std::ranges::find(kKinds, attribute, &KindRow::attribute);
    return found != std::end(kKinds) ? std::optional(found->kind) : KindOfCataloguedReference(attribute);
}

ResourceKind NamedResourceKind(NamedAttributeKind kind) {
    return std::ranges::find(kResources, kind, &ResourceRow::kind)->resource;
}
