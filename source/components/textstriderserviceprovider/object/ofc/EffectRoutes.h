#pragma once

#include "host/layout/Transparency.h"
#include "object/ofc/AttributeRoute.h"

/// A setting of a transparency effect, which the host knows by its code.
class TransparencyRoute : public SettingRoute {
public:
    constexpr TransparencyRoute(ClassID attribute, XPAttributeCode code)
        : SettingRoute(attribute, kGraphicAttributes), fCode(code) {}

protected:
    ~TransparencyRoute() = default;

    XPAttributeCode GetCode() const { return fCode; }
    AttributeValue Decode(const IItemSettings& settings) const override;
    AttributeBossList Encode(const AttributeValue& value) const final;

private:
    XPAttributeCode fCode;
};

class EffectRoute final : public TransparencyRoute {
public:
    using TransparencyRoute::TransparencyRoute;
};

/// A mode, technique or the like. A value of another type is reported and counts as -1.
class EffectChoiceRoute final : public TransparencyRoute {
public:
    using TransparencyRoute::TransparencyRoute;

private:
    AttributeValue Decode(const IItemSettings& settings) const override;
};

class EffectPointRoute final : public TransparencyRoute {
public:
    using TransparencyRoute::TransparencyRoute;

private:
    AttributeValue Decode(const IItemSettings& settings) const override;
};

/// An effect that is switched on without a colour of its own has the default one.
class EffectColorRoute final : public TransparencyRoute {
public:
    constexpr EffectColorRoute(ClassID attribute, XPAttributeCode code, XPAttributeCode switchCode)
        : TransparencyRoute(attribute, code), fSwitchCode(switchCode) {}

private:
    AttributeValue Decode(const IItemSettings& settings) const override;

    XPAttributeCode fSwitchCode;
};
