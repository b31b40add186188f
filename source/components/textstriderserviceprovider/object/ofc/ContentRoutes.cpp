/*
 * Finds and changes colours that belong to the content of a frame and not to the frame itself. Two
 * of the routes vet the value or the items first and leave the rest to SettingRoute::Write. The
 * route for linked files only reads, and starts from the frame's first child.
 */
#include "object/ofc/ContentRoutes.h"

#include <algorithm>

#include "host/attribute/Resources.h"

bool ContentFillRoute::Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const {
    if (const UID* swatch = std::get_if<UID>(&value)) {
        const InterfacePtr<ISwatch> definition(items.GetDataBase(), *swatch);
        if (definition && definition->GetColor().IsGradient()) return SkipAll(items, skipped);
    }
    return SettingRoute::Write(items, value, skipped);
}

bool LinkedFileRoute::Matches(const UIDRef& item, const ValueTest& test) const {
    return std::ranges::any_of(fReadColors({item.GetDataBase(), GetFirstChild(item)}), test);
}

bool QRCodeRoute::Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const {
    UIDList codes(items.GetDataBase());
    for (const UID item : items) (CanBeMadeAgain({items.GetDataBase(), item}) ? codes : skipped).Append(item);
    return SettingRoute::Write(codes, value, skipped);
}

bool QRCodeRoute::CanBeMadeAgain(const UIDRef& item) const {
    const InterfacePtr<IItemSettings> content = QuerySettings(item);
    if (!content) return false;
    // A missing kind reads as -1 and fails the range test below, as does a kind of
    // kQRCodeKindCount or more.
    const int32_t kind = content->GetOr(kQRCodeKindAttrBoss, -1);
    return kind >= 0 && kind < kQRCodeKindCount;
}
