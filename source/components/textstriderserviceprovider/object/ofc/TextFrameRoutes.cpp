/*
 * Translates text frame settings between the attribute's form and the fields that are stored, and
 * picks the object that holds them. An empty result from Decode or Encode means that there is
 * nothing to compare or to store.
 */
#include "object/ofc/TextFrameRoutes.h"

#include <algorithm>

#include "host/layout/PageItems.h"

UID TextFrameObjectRoute::FindHolder(const UIDRef& item) const {
    const InterfacePtr<ITextFrame> frame(item);
    return frame ? frame->GetTextFrameObjectUID() : item.GetUID();
}

AttributeValue FirstBaselineRoute::Decode(const IItemSettings& settings) const {
    const std::span<const FirstBaselineRule> choices = GetFirstBaselineChoices();
    // A missing rule reads as -1. With a list of {A, B, C}, a stored C gives 2; a rule outside the
    // locale's list gives no value.
    const auto choice = std::find(choices.begin(), choices.end(), settings.GetOr(kFirstBaselineRuleAttrBoss, -1));
    if (choice == choices.end()) return {};
    return static_cast<int32_t>(choice - choices.begin());
}

AttributeBossList FirstBaselineRoute::Encode(const AttributeValue& value) const {
    // The value must hold an int32_t, or std::get throws.
    const std::optional<FirstBaselineRule> rule = FindFirstBaselineChoice(std::get<int32_t>(value));
    if (!rule) return {};
    return {{kFirstBaselineRuleAttrBoss, int32_t{*rule}}};
}

AttributeBossList ColumnsRoute::Encode(const AttributeValue& value) const {
    // The column command reads these as "leave the setting as it is": they would store nothing.
    if (IsSameValue(value, kKeepColumnCount) || IsSameValue(value, kKeepColumnMeasure)) return {};
    AttributeBossList fields{{GetAttribute(), value}};
    if (fImpliedSwitch) fields.Set(fImpliedSwitch, true);
    return fields;
}

bool InsetRoute::Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const {
    IDataBase* database = items.GetDataBase();
    for (const UID item : items) {
        const UIDRef frame(database, item);
        // Items are written one at a time, so that one failure skips that item and the rest still
        // change.
        if (!QuerySettings(frame) || !Apply(UIDList(frame), Encode(value))) skipped.Append(item);
    }
    return true;
}
