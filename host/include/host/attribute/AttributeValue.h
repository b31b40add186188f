#pragma once

#include <variant>
#include <vector>

#include "host/core/Types.h"

struct FontStyleValue {
    ZQString name;  ///< empty for the null name
    std::vector<ZQReal> designAxes;

    bool operator==(const FontStyleValue&) const = default;
};

/// A built-in stroke type, corner effect or line end, or a custom stroke style of the database.
struct StrokeTypeValue {
    ClassID kind;
    UID customStyle;

    bool operator==(const StrokeTypeValue&) const = default;
};

struct BulletCharValue {
    int32_t type = 0;
    int32_t value = 0;

    bool operator==(const BulletCharValue&) const = default;
};

struct RestartPolicyValue {
    int32_t policy = 0;
    int32_t lowerLevel = 0;
    int32_t upperLevel = 0;

    bool operator==(const RestartPolicyValue&) const = default;
};

struct OpacityStop {
    ZQReal opacity = 0;
    ZQReal position = 0;
    ZQReal midpoint = 0;
    ZQReal midpointRelativeLocation = 0;

    bool operator==(const OpacityStop&) const = default;
};
using OpacityStops = std::vector<OpacityStop>;

struct FontFeature {
    uint32_t tag = 0;  ///< the four letters of an OpenType tag, the first in the low byte
    int32_t value = 0;

    bool operator==(const FontFeature&) const = default;
};
using FontFeatureList = std::vector<FontFeature>;

/// The glyph that a placeholder character shows.
struct GlyphValue {
    int32_t glyphID = -1;
    ZQString name;

    bool operator==(const GlyphValue&) const = default;
};

/// The value of one attribute. The catalogue says which alternative an attribute class holds; a UID belongs to the
/// database of whoever holds the value.
using AttributeValue = std::variant<std::monostate, bool, int32_t, ZQReal, ZQString, ZQPoint, ClassID, UID,
                                    std::vector<UID>, FontStyleValue, StrokeTypeValue, BulletCharValue,
                                    RestartPolicyValue, OpacityStops, FontFeatureList, GlyphValue>;

/// Equality that takes reals within kRealTolerance for the same.
bool IsSameValue(const AttributeValue& a, const AttributeValue& b);
