#include "object/ofc/AnchoredRoutes.h"

#include "host/layout/PageItems.h"

UID AnchorSettingRoute::FindHolder(const UIDRef& item) const {
    const InterfacePtr<IHierarchy> hierarchy(item);
    return hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
}

AttributeValue ReferencePointRoute::Decode(const IItemSettings& settings) const {
    const ReferencePoint point{settings.GetOr(fHorizontal, -1), settings.GetOr(fVertical, -1)};
    const std::optional<int32_t> index = point.GetIndex();
    return index ? AttributeValue(*index) : AttributeValue();
}

AttributeBossList ReferencePointRoute::Encode(const AttributeValue& value) const {
    const std::optional<ReferencePoint> point = ReferencePoint::FromIndex(std::get<int32_t>(value));
    if (!point) return {};
    return {{fHorizontal, point->horizontal}, {fVertical, point->vertical}};
}
