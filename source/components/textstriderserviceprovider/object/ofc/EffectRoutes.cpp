/*
 * Translates between an item's graphic attributes and the values of transparency effects, with the
 * host's effect utilities at work in both directions. The subclasses override only Decode, to hold
 * the value to one type or to fill in a default; Encode is shared by them all.
 */
#include "object/ofc/EffectRoutes.h"

#include "host/core/Assert.h"
#include "host/core/Session.h"

namespace {

InterfacePtr<IXPAttributeUtils> QueryEffects() {
    return UtilsBoss::QueryUtils<IXPAttributeUtils>();
}

// The fallback also picks T: -1 asks for an int, ZQPoint() for a point.
template <class T>
T Expect(const XPAttributeValue& value, std::string_view complaint, T fallback) {
    const T* held = std::get_if<T>(&value);
    return Assert(held, complaint) ? *held : fallback;
}

/// A drop shadow is switched by its mode, every other effect with a colour by a flag.
bool IsOn(const XPAttributeValue& effectSwitch) {
    return IsSameValue(effectSwitch, true) || IsSameValue(effectSwitch, kDropShadowOn);
}

}  // namespace

AttributeValue TransparencyRoute::Decode(const IItemSettings& settings) const {
    return QueryEffects()->GetValue(fCode, settings);
}

AttributeBossList TransparencyRoute::Encode(const AttributeValue& value) const {
    AttributeBossList fields;
    // Without an attribute the list stays empty, which stands for a value that means nothing, so
    // every item is skipped.
    if (const auto attribute = QueryEffects()->CreateAttribute(fCode, value)) fields.ApplyAttribute(attribute);
    return fields;
}

AttributeValue EffectChoiceRoute::Decode(const IItemSettings& settings) const {
    return Expect(TransparencyRoute::Decode(settings), "Wrong type.", -1);
}

AttributeValue EffectPointRoute::Decode(const IItemSettings& settings) const {
    return Expect(TransparencyRoute::Decode(settings), "fDataType == kDataTypePoint", ZQPoint());
}

AttributeValue EffectColorRoute::Decode(const IItemSettings& settings) const {
    const UID color = Expect(TransparencyRoute::Decode(settings), "Wrong type.", kInvalidUID);
    // A colour of its own is returned even while the effect is off. Without one, an effect that is
    // off reads as kInvalidUID.
    if (color || !IsOn(QueryEffects()->GetValue(fSwitchCode, settings))) return color;
    return QueryEffects()->GetDefaultColor(GetCode(), GetDataBase(&settings));
}
