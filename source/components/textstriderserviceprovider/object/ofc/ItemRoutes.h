#pragma once

#include "object/ofc/AttributeRoute.h"

/// A setting that the page item itself carries.
class ItemRoute final : public SettingRoute {
public:
    using SettingRoute::SettingRoute;
};

/// The attributes that lay a gradient out over a fill or a stroke.
struct GradientAttributes {
    ClassID angle;
    ClassID length;
    ClassID radius;
    ClassID center;
    ClassID hiliteAngle;
    ClassID hiliteLength;
};

inline constexpr GradientAttributes kFillGradient{kFillGradientAngleAttrBoss,       kFillGradientLengthAttrBoss,
                                                  kFillGradientRadiusAttrBoss,      kFillGradientCenterAttrBoss,
                                                  kFillGradientHiliteAngleAttrBoss, kFillGradientHiliteLengthAttrBoss};
inline constexpr GradientAttributes kStrokeGradient{
    kStrokeGradientAngleAttrBoss,  kStrokeGradientLengthAttrBoss,      kStrokeGradientRadiusAttrBoss,
    kStrokeGradientCenterAttrBoss, kStrokeGradientHiliteAngleAttrBoss, kStrokeGradientHiliteLengthAttrBoss};

/// The colour of the fill or the stroke. A gradient is also fitted to each item, at the angle of the change format.
class FillOrStrokeRoute final : public SettingRoute {
public:
    constexpr FillOrStrokeRoute(ClassID attribute, GradientAttributes gradient)
        : SettingRoute(attribute, kGraphicAttributes), fGradient(gradient) {}

    bool Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const override;

private:
    bool WriteGradient(const UIDRef& item, UID swatch, bool isLinear, ZQReal angle) const;

    GradientAttributes fGradient;
};

/// How a frame's content is fitted. After a change it is fitted again.
class FittingRoute final : public SettingRoute {
public:
    constexpr explicit FittingRoute(ClassID attribute) : SettingRoute(attribute, kGraphicAttributes) {}

    bool Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const override;

private:
    AttributeBossList Encode(const AttributeValue& value) const override;
};
