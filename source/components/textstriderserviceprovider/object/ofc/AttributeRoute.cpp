/*
 * Tests and changes attributes kept in the settings of whatever object FindHolder names for an
 * item. Matches decodes the value from there; Write encodes the value into fields, gathers the
 * holders and changes them with one command. Routes override Encode and Decode where the stored
 * fields differ from the attribute, as for a reference point.
 */
#include "object/ofc/AttributeRoute.h"

#include "host/command/CmdUtils.h"
#include "host/layout/PageItems.h"

bool SettingRoute::Matches(const UIDRef& item, const ValueTest& test) const {
    const InterfacePtr<IItemSettings> settings = QuerySettings(item);
    // An item whose holder lacks the settings does not match, whatever the test.
    return settings && test(Decode(*settings));
}

bool SettingRoute::Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const {
    AttributeBossList fields = Encode(value);
    if (fields.IsEmpty()) return SkipAll(items, skipped);
    // True says only that the holders found were changed; items without one are in skipped.
    return Apply(FindHolders(items, skipped), std::move(fields));
}

AttributeValue SettingRoute::Decode(const IItemSettings& settings) const {
    return settings.Get(GetAttribute());
}

AttributeBossList SettingRoute::Encode(const AttributeValue& value) const {
    return {{GetAttribute(), value}};
}

InterfacePtr<IItemSettings> SettingRoute::QuerySettings(const UIDRef& item) const {
    return {item.GetDataBase(), FindHolder(item), fFamily.settings};
}

UIDList SettingRoute::FindHolders(const UIDList& items, UIDList& skipped) const {
    IDataBase* database = items.GetDataBase();
    UIDList holders(database);
    for (const UID item : items) {
        const UID holder = FindHolder({database, item});
        if (InterfacePtr<IItemSettings>(database, holder, fFamily.settings)) {
            holders.Append(holder);
        } else {
            skipped.Append(item);
        }
    }
    return holders;
}

bool SettingRoute::Apply(const UIDList& holders, AttributeBossList fields) const {
    // There are no holders when all the items were skipped, which counts as failure without
    // running a command.
    if (holders.IsEmpty() || fields.IsEmpty()) return false;
    const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(fFamily.command);
    const InterfacePtr<IAttributeListData> data(command);
    if (!data) return false;
    data->Set(std::move(fields));
    command->SetItemList(holders);
    return Succeeds(command);
}

bool Succeeds(ICommand* command) {
    return CmdUtils::TryCommand(command) == kSuccess;
}

bool SkipAll(const UIDList& items, UIDList& skipped) {
    for (const UID item : items) skipped.Append(item);
    // Always false, so that Write can return it directly as its failure.
    return false;
}

UID GetFirstChild(const UIDRef& item) {
    const InterfacePtr<IHierarchy> hierarchy(item);
    return hierarchy && !hierarchy->GetChildren().empty() ? hierarchy->GetChildren().front() : kInvalidUID;
}

UID GetGraphicOf(const UIDRef& item) {
    const InterfacePtr<IFrameContent> content(item);
    // An empty graphic frame has no child and gives kInvalidUID, like a frame of another kind.
    return content && content->GetContentKind() == FrameContentKind::kGraphic ? GetFirstChild(item) : kInvalidUID;
}
