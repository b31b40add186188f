#pragma once

#include "object/ofc/AttributeRoute.h"

/// A setting of the anchor that holds an item in a text, or holds the group or frame that the item is in.
class AnchorSettingRoute : public SettingRoute {
public:
    constexpr explicit AnchorSettingRoute(ClassID attribute) : SettingRoute(attribute, kAnchoredSettings) {}

protected:
    ~AnchorSettingRoute() = default;

    UID FindHolder(const UIDRef& item) const final;
};

class AnchoredRoute final : public AnchorSettingRoute {
public:
    using AnchorSettingRoute::AnchorSettingRoute;
};

/// The attribute is the index of one of nine points; the anchor holds its two components.
class ReferencePointRoute final : public AnchorSettingRoute {
public:
    constexpr ReferencePointRoute(ClassID attribute, ClassID horizontal, ClassID vertical)
        : AnchorSettingRoute(attribute), fHorizontal(horizontal), fVertical(vertical) {}

private:
    AttributeValue Decode(const IItemSettings& settings) const override;
    AttributeBossList Encode(const AttributeValue& value) const override;

    ClassID fHorizontal;
    ClassID fVertical;
};
