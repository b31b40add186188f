#include "layout/ItemFields.h"

#include <cmath>

#include "host/attribute/AttributeCatalogue.h"
#include "host/core/Locale.h"
#include "host/layout/Transparency.h"

std::optional<ReferencePoint> ReferencePoint::FromIndex(int32_t index) {
    if (index < 0 || index >= kPerSide * kPerSide) return std::nullopt;
    return ReferencePoint{kLeft - index % kPerSide, index / kPerSide};
}

std::optional<int32_t> ReferencePoint::GetIndex() const {
    if (horizontal < 0 || horizontal >= kPerSide || vertical < 0 || vertical >= kPerSide) return std::nullopt;
    return vertical * kPerSide + kLeft - horizontal;
}

std::span<const FirstBaselineRule> GetFirstBaselineChoices() {
    static constexpr FirstBaselineRule kJapanese[] = {kAscentRule,  kCapHeightRule, kLeadingRule,
                                                      kXHeightRule, kEmBoxRule,     kFixedRule};
    static constexpr FirstBaselineRule kOthers[] = {kAscentRule, kCapHeightRule, kLeadingRule, kXHeightRule,
                                                    kFixedRule};
    if (WLocaleSetting::GetLocale().kind == LocaleKind::kJapanese) return kJapanese;
    return kOthers;
}

std::optional<FirstBaselineRule> FindFirstBaselineChoice(int32_t position) {
    const std::span<const FirstBaselineRule> choices = GetFirstBaselineChoices();
    if (position < 0 || position >= std::ssize(choices)) return std::nullopt;
    return choices[position];
}

namespace standin {
namespace {

AttributeValue Unchanged(const AttributeValue& value) {
    return value;
}

template <int32_t ReferencePoint::*kComponent>
AttributeValue ComponentOf(const AttributeValue& value) {
    const auto* index = std::get_if<int32_t>(&value);
    const auto point = index ? ReferencePoint::FromIndex(*index) : std::nullopt;
    return point ? AttributeValue((*point).*kComponent) : AttributeValue();
}

AttributeValue RuleOfChoice(const AttributeValue& value) {
    const auto* position = std::get_if<int32_t>(&value);
    const auto rule = position ? FindFirstBaselineChoice(*position) : std::nullopt;
    return rule ? AttributeValue(int32_t{*rule}) : AttributeValue();
}

struct Alias {
    ClassID attribute;
    ClassID field;
    AttributeValue (*convert)(const AttributeValue& value) = Unchanged;
};

// clang-format off
constexpr Alias kAliases[] = {
    {kWrapNonPrintingAttrBoss,              kNonPrintingAttrBoss},
    {kInlineYOffsetAttrBoss,                kAnchoredYOffsetAttrBoss},
    {kAboveLineSpaceAfterAttrBoss,          kAboveLineSpaceBeforeAttrBoss},
    {kDirectionalFeatherWidthAttrs.object,  kDirectionalFeatherWidthLeftAttrs.object},
    {kDirectionalFeatherWidthAttrs.stroke,  kDirectionalFeatherWidthLeftAttrs.stroke},
    {kDirectionalFeatherWidthAttrs.fill,    kDirectionalFeatherWidthLeftAttrs.fill},
    {kDirectionalFeatherWidthAttrs.content, kDirectionalFeatherWidthLeftAttrs.content},
    {kAnchoredObjectPointAttrBoss,          kAnchoredObjectHorizontalAttrBoss,   ComponentOf<&ReferencePoint::horizontal>},
    {kAnchoredObjectPointAttrBoss,          kAnchoredObjectVerticalAttrBoss,     ComponentOf<&ReferencePoint::vertical>},
    {kAnchoredPositionPointAttrBoss,        kAnchoredPositionHorizontalAttrBoss, ComponentOf<&ReferencePoint::horizontal>},
    {kAnchoredPositionPointAttrBoss,        kAnchoredPositionVerticalAttrBoss,   ComponentOf<&ReferencePoint::vertical>},
    {kFirstBaselineOffsetAttrBoss,          kFirstBaselineRuleAttrBoss,          RuleOfChoice},
};
// clang-format on

}  // namespace

ClassID FieldOf(ClassID attribute) {
    for (const Alias& alias : kAliases) {
        if (alias.attribute == attribute && alias.convert == Unchanged) return alias.field;
    }
    return attribute;
}

AttributeBossList ToFields(const AttributeBossList& attributes) {
    AttributeBossList fields;
    for (const auto& [attribute, value] : attributes) {
        bool isAlias = false;
        for (const Alias& alias : kAliases) {
            if (alias.attribute != attribute) continue;
            fields.Set(alias.field, alias.convert(value));
            isAlias = true;
        }
        if (!isAlias) fields.Set(attribute, value);
    }
    return fields;
}

AttributeValue FindField(const AttributeBossList& attributes, ClassID field) {
    if (attributes.IsEmpty()) return {};
    if (const AttributeValue* value = attributes.Find(field)) return *value;
    for (const Alias& alias : kAliases) {
        const AttributeValue* value = alias.field == field ? attributes.Find(alias.attribute) : nullptr;
        if (value) return alias.convert(*value);
    }
    return {};
}

bool CanStore(ClassID field, const AttributeValue& value) {
    const AttributeInfo* info = AttributeCatalogue::Find(field);
    if (!info || info->level != AttributeLevel::kPageItem) return false;
    if (value.index() != AttributeCatalogue::GetZeroValue(info->type.kind).index()) return false;
    if (field == kColumnCountAttrBoss) return std::get<int32_t>(value) > 0;
    const auto* real = std::get_if<ZQReal>(&value);
    return !real || std::isfinite(*real);
}

}  // namespace standin
