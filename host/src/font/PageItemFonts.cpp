/*
 * Stores the font of page items as three separate attributes and reads the choice of family and
 * style back. The setters all go through SetOnItems, which changes a whole list of items in one
 * command, while GetFont reads the properties of a single item directly.
 */
#include "attribute/AttributeTable.h"
#include "command/ActionCommand.h"
#include "core/BossTable.h"
#include "host/command/CmdUtils.h"
#include "host/core/Session.h"
#include "host/font/IPageItemFontUtils.h"
#include "layout/ItemProperties.h"

namespace standin {
namespace {

constexpr ClassID kItemFontAttrBoss{0x14501};
constexpr ClassID kItemFontStyleAttrBoss{0x14502};
constexpr ClassID kItemFontNameAttrBoss{0x14503};

const AttributeTable kAttributes{
    {kItemFontAttrBoss, "font", AttributeLevel::kPageItem, valuetypes::kFontFamily},
    {kItemFontStyleAttrBoss, "fontStyle", AttributeLevel::kPageItem, valuetypes::kString, ZQString("Regular")},
    {kItemFontNameAttrBoss, "fontName", AttributeLevel::kPageItem, valuetypes::kString},
};

// Applies one value to all items within a single command. The first item without ItemProperties
// ends the loop with kFailure, by which time the items before it have already been given the
// value.
ErrorCode SetOnItems(const UIDList& items, ClassID attribute, const AttributeValue& value) {
    return CmdUtils::ProcessCommand(MakeCommand("Change Font", [&] {
        for (const UID item : items) {
            const InterfacePtr<ItemProperties> properties(items.GetDataBase(), item);
            if (!properties) return kFailure;
            properties->Set(attribute, value);
        }
        return kSuccess;
    }));
}

class PageItemFontUtils final : public CZQUnknown<IPageItemFontUtils> {
public:
    using CZQUnknown::CZQUnknown;

    std::optional<FontChoice> GetFont(const UIDRef& item) const override {
        const InterfacePtr<ItemProperties> properties(item);
        const UID family = properties ? properties->GetAs<UID>(kItemFontAttrBoss) : kInvalidUID;
        // This also covers an item without properties, whose family was set to kInvalidUID above,
        // so properties can be used below without another check.
        if (!family) return std::nullopt;
        // A UID means something only within its database, so the family is returned together with
        // that of the item.
        return FontChoice{{item.GetDataBase(), family}, properties->GetAs<ZQString>(kItemFontStyleAttrBoss)};
    }

    // Changes the family alone: the style and the name are attributes of their own and keep their
    // values.
    ErrorCode SetFontFamily(const UIDList& items, UID family) const override {
        return SetOnItems(items, kItemFontAttrBoss, family);
    }
    ErrorCode SetFontStyle(const UIDList& items, const ZQString& style) const override {
        return SetOnItems(items, kItemFontStyleAttrBoss, style);
    }
    ErrorCode SetFontName(const UIDList& items, const ZQString& name) const override {
        return SetOnItems(items, kItemFontNameAttrBoss, name);
    }
};

const BossTable kBosses{{kUtilsBoss, {Host<PageItemFontUtils>()}}};

}  // namespace
}  // namespace standin
