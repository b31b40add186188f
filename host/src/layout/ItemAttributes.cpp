/*
 * Sets and reads the attributes of page items, each of which is stored at a "home": the item, its
 * graphic, its story or the document's workspace. SetItemAttribute splits an attribute into
 * fields, and SetField finds the object that holds each one. GetItemOverrides collects the values
 * back from these objects under the names used for the item. SetObjectStyle links the item to a
 * style and copies the fields that belong to its graphic or story.
 */
#include "layout/ItemAttributes.h"

#include <algorithm>

#include "TextStriderIDs.h"
#include "command/ActionCommand.h"
#include "core/BossTable.h"
#include "host/core/Session.h"
#include "host/database/IDataBase.h"
#include "host/layout/ItemSettings.h"
#include "host/layout/Links.h"
#include "host/layout/ObjectStyles.h"
#include "host/text/OwnedItems.h"
#include "layout/ItemFields.h"
#include "layout/ItemProperties.h"
#include "layout/Layout.h"

namespace standin {
namespace {

using enum AttributeHome;

/// What a frame's attribute is called on the frame's content.
constexpr std::pair<ClassID, ClassID> kContentFields[] = {
    {kGraphicContentFillColorAttrBoss, kFillColorAttrBoss},
    {kGraphicContentFillTintAttrBoss, kFillTintAttrBoss},
};

// Appends to the colour list of a placed file, even if the swatch is in it already. Gives false if
// the graphic lacks this kind of list, so a colour for one file type is refused by a graphic of
// another.
template <class FileColors>
bool AddFileColor(const IZQUnknown* graphic, UID swatch) {
    const InterfacePtr<FileColors> list(graphic);
    if (!list) return false;
    std::vector<UID> colors = list->Get();
    colors.push_back(swatch);
    list->Set(std::move(colors));
    return true;
}

// Picks the list by attribute, so that SetField needs no case for each file type.
constexpr std::pair<ClassID, bool (*)(const IZQUnknown*, UID)> kFileColorAdders[] = {
    {kLinkedImageColorAttrBoss, AddFileColor<IImageFileColors>},
    {kLinkedPDFColorAttrBoss, AddFileColor<IPDFFileColors>},
    {kLinkedEPSColorAttrBoss, AddFileColor<IEPSFileColors>},
};

template <class Table>
auto LookUp(const Table& table, ClassID attribute) {
    // The attribute must have a row, since the result of find is used unchecked. A new field whose
    // home is kContent or kPlacedFile therefore needs one in kContentFields or kFileColorAdders.
    return std::ranges::find(table, attribute, [](const auto& row) { return row.first; })->second;
}

// Looks at the first child alone. A child that is not one of kGraphicBosses, as in a group of
// frames, counts as no graphic.
UID GraphicOf(const UIDRef& item) {
    const InterfacePtr<IHierarchy> hierarchy(item);
    if (!hierarchy || hierarchy->GetChildren().empty()) return kInvalidUID;
    const UID child = hierarchy->GetChildren().front();
    return std::ranges::count(kGraphicBosses, item.GetDataBase()->GetClass(child)) > 0 ? child : kInvalidUID;
}

// Looks at the direct parent, so an item in an anchored group is not itself anchored.
bool IsAnchored(const UIDRef& item) {
    const InterfacePtr<IHierarchy> hierarchy(item);
    return hierarchy && item.GetDataBase()->GetClass(hierarchy->GetParentUID()) == kInlineAnchorBoss;
}

/// kInvalidUID when the item has no such home.
UID FindHolder(const UIDRef& item, AttributeHome home) {
    IDataBase* database = item.GetDataBase();
    const InterfacePtr<ITextFrame> textFrame(item);
    // clang-format off
    switch (home) {
        case kItem:         return item.GetUID();
        case kTextFrame:    return textFrame ? item.GetUID() : kInvalidUID;
        case kAnchoredItem: return IsAnchored(item) ? item.GetUID() : kInvalidUID;
        case kContent:
        case kPlacedFile:   return GraphicOf(item);
        // A graphic of another kind has no such home, so its QR code fields can be neither set nor
        // read.
        case kQRCode:       return database->GetClass(GraphicOf(item)) == kQRCodeBoss ? GraphicOf(item) : kInvalidUID;
        case kStory:        return textFrame ? textFrame->GetStoryUID() : kInvalidUID;
        // The same holder for every item of the document: setting such a field through one item
        // changes it for all.
        case kDocument:     return GetUID(QueryWorkspaceOf(database));
    }
    // clang-format on
    return kInvalidUID;
}

InterfacePtr<ItemProperties> QueryHolder(const UIDRef& item, AttributeHome home) {
    return {item.GetDataBase(), FindHolder(item, home)};
}

bool SetField(const UIDRef& item, ClassID field, const AttributeValue& value) {
    const AttributeHome home = GetHome(field);
    const InterfacePtr<ItemProperties> holder = QueryHolder(item, home);
    // Must come before the std::get calls below, which throw if the value holds another type. A
    // refused field changes nothing.
    if (!holder || !CanStore(field, value)) return false;
    // Colours of a placed file are added to its list and not stored as a property.
    if (home == kPlacedFile) return LookUp(kFileColorAdders, field)(holder, std::get<UID>(value));

    // A grid is no more than its name here, so using one defines it.
    if (field == kNamedGridAttrBoss && !std::get<ZQString>(value).empty()) {
        QueryWorkspaceOf(item.GetDataBase())->FindOrCreate(ResourceKind::kNamedGrid, std::get<ZQString>(value));
    }
    // A content field goes by another name on the graphic: kGraphicContentFillColorAttrBoss is
    // stored there as kFillColorAttrBoss.
    holder->Set(home == kContent ? LookUp(kContentFields, field) : field, value);
    return true;
}

void AddOverrides(const UIDRef& item, AttributeHome home, AttributeBossList& overrides) {
    const InterfacePtr<ItemProperties> holder = QueryHolder(item, home);
    if (!holder) return;
    for (const auto& [field, value] : holder->GetOverrides()) {
        // A holder can store fields of other homes too; these are left out, so that they are not
        // reported as the item's. Content fields do not come through here, as the graphic has them
        // under other names.
        if (GetHome(field) == home) overrides.Set(field, value);
    }
}

class AppliedObjectStyle final : public CZQUnknown<IAppliedObjectStyle> {
public:
    using CZQUnknown::CZQUnknown;

    UID GetObjectStyle() const override { return InterfacePtr<ItemProperties>(this)->GetObjectStyle(); }
};

class ObjectStyleUtils final : public CZQUnknown<IObjectStyleUtils> {
public:
    using CZQUnknown::CZQUnknown;

    InterfacePtr<ICommand> CreateApplyCommand(const UIDList& items, UID style) const override {
        return MakeCommand("Apply Object Style", [items, style] {
            // Stops at the first item that fails. The items before it have the style by then, and
            // the command reports kFailure.
            const auto apply = [&](UID item) { return SetObjectStyle({items.GetDataBase(), item}, style); };
            return std::ranges::all_of(items, apply) ? kSuccess : kFailure;
        });
    }
};

const BossTable kItemBosses(kPageItemBosses, {Host<AppliedObjectStyle>()});
const BossTable kBosses{{kUtilsBoss, {Host<ObjectStyleUtils>()}}};

}  // namespace

bool SetItemAttribute(const UIDRef& item, ClassID attribute, const AttributeValue& value) {
    // Fields are set in turn up to the first one refused, and those before it stay set. An
    // attribute that yields no fields counts as success.
    const auto set = [&](const AttributeBossList::Entry& field) {
        return SetField(item, field.attribute, field.value);
    };
    return item.ExistsInDB() && std::ranges::all_of(ToFields({{attribute, value}}), set);
}

AttributeBossList GetItemOverrides(const UIDRef& item) {
    const InterfacePtr<ItemProperties> own(item);
    if (!own) return {};
    AttributeBossList overrides = own->GetOverrides();
    // Translates the graphic's names back, so that its fill is reported as content fill and not
    // mixed up with the frame's own.
    if (const InterfacePtr<ItemProperties> graphic = QueryHolder(item, kContent)) {
        for (const auto& [attribute, field] : kContentFields) {
            if (const AttributeValue* value = graphic->GetOverrides().Find(field)) overrides.Set(attribute, *value);
        }
    }
    AddOverrides(item, kQRCode, overrides);
    AddOverrides(item, kStory, overrides);
    // Document-wide values are reported for text frames alone.
    if (FindHolder(item, kTextFrame)) AddOverrides(item, kDocument, overrides);
    return overrides;
}

bool SetObjectStyle(const UIDRef& item, UID style) {
    const InterfacePtr<ItemProperties> properties(item);
    const InterfacePtr<IStyleAttributes> definition(item.GetDataBase(), style);
    // Both are checked before anything changes, so a failed call leaves the item as it was.
    if (!properties || !definition) return false;

    const AttributeBossList fields = ToFields(definition->GetAttributes());
    properties->SetObjectStyle(style);
    // Clears overrides just for the fields that the style defines, so that its values show
    // through; overrides of other fields survive.
    properties->ClearOverrides(fields);
    // A story or a graphic has no style to inherit from, so it takes a copy.
    for (const auto& [field, value] : fields) {
        const AttributeHome home = GetHome(field);
        // The result is ignored on purpose of the return value: a style with a content fill still
        // applies to a frame without a graphic. Fields kept at the document are not copied, so
        // applying a style leaves the workspace's values alone.
        if (home == kContent || home == kQRCode || home == kStory) SetField(item, field, value);
    }
    return true;
}

}  // namespace standin
