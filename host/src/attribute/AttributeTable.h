#pragma once

#include "host/attribute/AttributeCatalogue.h"

namespace standin {

/// Adds rows to the catalogue, and a boss class for each, by being constructed, once, at start-up.
struct AttributeTable {
    AttributeTable(std::initializer_list<AttributeInfo> rows);
};

void AddAttribute(const AttributeInfo& row);

/// Short names for the type column.
namespace valuetypes {

constexpr ValueType Reference(ResourceKind kind) {
    return {ValueKind::kReference, kind};
}

constexpr ValueType Enumeration(ZQIID valueInterface) {
    return {.kind = ValueKind::kEnum, .enumInterface = valueInterface};
}

inline constexpr ValueType kBool{ValueKind::kBool};
inline constexpr ValueType kInt16{ValueKind::kInt16};
inline constexpr ValueType kInt32{ValueKind::kInt32};
inline constexpr ValueType kReal{ValueKind::kReal};
inline constexpr ValueType kString{ValueKind::kString};
inline constexpr ValueType kPoint{ValueKind::kPoint};
inline constexpr ValueType kClass{ValueKind::kClass};
inline constexpr ValueType kFontStyle{ValueKind::kFontStyle};
inline constexpr ValueType kStrokeType{ValueKind::kStrokeType};
inline constexpr ValueType kGlyph{ValueKind::kGlyph};
inline constexpr ValueType kSwatch = Reference(ResourceKind::kSwatch);
inline constexpr ValueType kFontFamily = Reference(ResourceKind::kFontFamily);
inline constexpr ValueType kLanguage = Reference(ResourceKind::kLanguage);
inline constexpr ValueType kCharacterStyle = Reference(ResourceKind::kCharacterStyle);
inline constexpr ValueType kConditions{ValueKind::kReferenceList, ResourceKind::kCondition};

}  // namespace valuetypes

}  // namespace standin
