/*
 * Turns lists of attributes into the comparers and changers that work on page items, and tells
 * whether an item sits in a locked story. Each attribute's value is spread into a flat record and
 * handed to a factory with its class. Attributes for which the factory makes nothing are left out,
 * so a result can be shorter than its list, or empty.
 */
#include "object/AttributeBuilders.h"

#include <algorithm>

#include "IFindChangeOptions.h"
#include "host/core/Session.h"
#include "host/layout/PageItems.h"
#include "host/layout/TransparencyAttributeIDs.h"
#include "host/text/OwnedItems.h"
#include "object/ofc/ObjectStyle.h"

namespace {

constexpr EffectAttributes kEffectSwitches[] = {
    kDropShadowModeAttrs, kInnerShadowApplyAttrs,        kOuterGlowApplyAttrs,
    kInnerGlowApplyAttrs, kBevelEmbossApplyAttrs,        kSatinApplyAttrs,
    kFeatherModeAttrs,    kDirectionalFeatherApplyAttrs, kGradientFeatherApplyAttrs,
};

// An entry can cover several attribute classes, so each is asked whether it contains this one.
bool IsEffectSwitch(ClassID attribute) {
    return std::ranges::any_of(kEffectSwitches, [attribute](const auto& effect) { return effect.Contains(attribute); });
}

template <class T>
T ValueOrZero(const AttributeValue& value) {
    // std::get_if gives null when the value holds another type, and a value-initialized T takes
    // its place.
    const T* held = std::get_if<T>(&value);
    return held ? *held : T();
}

/// Every field but that of the value's type is zero.
OFCValueRecord ExtractAttributeValue(const AttributeValue& value) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    const auto strokeType = ValueOrZero<StrokeTypeValue>(value);
    // A reference can come from a custom stroke style or from a plain UID. The value holds one
    // type at a time, so at most one of the two is set. An integer value of 5, for example, gives
    // integer 5, a zero referent and a false flag.
    const UID referent = strokeType.customStyle ? strokeType.customStyle : ValueOrZero<UID>(value);
    return {
        .real = ValueOrZero<ZQReal>(value),
        .integer = ValueOrZero<int32_t>(value),
        .reference = {options ? options->GetUIDAttrDB() : nullptr, referent},
        .flag = ValueOrZero<bool>(value),
        .point = ValueOrZero<ZQPoint>(value),
        .classValue = strokeType.kind,
        .string = ValueOrZero<ZQString>(value),
    };
}

}  // namespace

ComparerList BuildComparers(const AttributeBossList* findList, const UIDRef& objectStyle) {
    ComparerList comparers;
    // The style's comparer goes in front, and so is the first to be asked about an item.
    if (objectStyle.GetUID()) comparers.push_back(std::make_unique<OFCObjectStyleComparer>(objectStyle));
    if (!findList) return comparers;
    for (const auto& [attribute, value] : *findList) {
        if (auto comparer = CreateComparer(attribute, ExtractAttributeValue(value)))
            comparers.push_back(std::move(comparer));
    }
    return comparers;
}

ChangerList BuildChangers(const AttributeBossList* changeList, const UIDRef& objectStyle) {
    ChangerList changers;
    if (objectStyle.GetUID()) changers.push_back(std::make_unique<OFCObjectStyleChanger>());
    if (!changeList) return changers;
    // Two passes over the same list put the switches last and keep the order within each group. A
    // list of drop shadow mode, fill colour and stroke colour gives changers for fill, stroke and
    // then mode.
    for (const bool takeSwitches : {false, true}) {
        for (const auto& [attribute, value] : *changeList) {
            if (IsEffectSwitch(attribute) != takeSwitches) continue;
            if (auto changer = CreateChanger(attribute, ExtractAttributeValue(value)))
                changers.push_back(std::move(changer));
        }
    }
    return changers;
}

bool IsInLockedStory(const UIDRef& pageItem) {
    // An item in an anchored group or frame belongs to the text of the nearest anchor above it.
    IDataBase* database = pageItem.GetDataBase();
    // The walk begins with the item itself and ends at the first anchor, whether or not its story
    // is locked. An item without any anchor above it runs out of parents and is not locked.
    for (InterfacePtr<IHierarchy> node(pageItem); node; node = {database, node->GetParentUID()}) {
        if (const InterfacePtr<IOwnedItem> anchor{node}) {
            const InterfacePtr<IItemLock> storyLock(anchor->GetStory());
            return storyLock && storyLock->IsLocked();
        }
    }
    return false;
}
