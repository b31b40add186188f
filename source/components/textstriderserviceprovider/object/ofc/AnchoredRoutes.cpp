/*
 * Finds the anchor whose settings apply to an item, and converts a reference point between its
 * index and its two stored components.
 */
#include "object/ofc/AnchoredRoutes.h"

#include "host/layout/PageItems.h"

namespace {

UID GetParentUID(const UIDRef& item) {
    const InterfacePtr<IHierarchy> hierarchy(item);
    return hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
}

}  // namespace

UID AnchorSettingRoute::FindHolder(const UIDRef& item) const {
    // An item inside an anchored group or frame goes by the anchor of what holds it.
    IDataBase* database = item.GetDataBase();
    const UID parent = GetParentUID(item);
    if (!parent || InterfacePtr<IItemSettings>(database, parent, kAnchoredSettings.settings)) return parent;
    // Only one level further is tried, and the result is not checked here:
    // SettingRoute::FindHolders skips the item if that holder lacks the settings.
    return GetParentUID({database, parent});
}

AttributeValue ReferencePointRoute::Decode(const IItemSettings& settings) const {
    // Here -1 stands for a component that is not set.
    const ReferencePoint point{settings.GetOr(fHorizontal, -1), settings.GetOr(fVertical, -1)};
    const std::optional<int32_t> index = point.GetIndex();
    return index ? AttributeValue(*index) : AttributeValue();
}

AttributeBossList ReferencePointRoute::Encode(const AttributeValue& value) const {
    const std::optional<ReferencePoint> point = ReferencePoint::FromIndex(std::get<int32_t>(value));
    // An empty list makes SettingRoute::Write skip all the items.
    if (!point) return {};
    return {{fHorizontal, point->horizontal}, {fVertical, point->vertical}};
}
