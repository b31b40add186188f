#include "object/ofc/FootnoteRuleRoutes.h"

#include <algorithm>

#include "host/attribute/Resources.h"
#include "host/core/ObjectModel.h"
#include "host/layout/PageItems.h"
#include "host/text/ITextModel.h"
#include "host/text/OwnedItems.h"
#include "object/ofc/Swatches.h"

namespace {

/// Whether the item is a text frame whose story holds a footnote.
bool FootnoteRuleHelper(const UIDRef& item) {
    const InterfacePtr<ITextFrame> frame(item);
    if (!frame) return false;
    const InterfacePtr<ITextModel> story(item.GetDataBase(), frame->GetStoryUID());
    const InterfacePtr<IOwnedItemStrand> ownedItems(story);
    return ownedItems &&
           std::ranges::count(ownedItems->CollectOwnedItems(story->GetSpan(0)), kFootnoteBoss, &OwnedItem::kind) > 0;
}

}  // namespace

bool FootnoteSettingRoute::Matches(const UIDRef& item, const ValueTest& test) const {
    return SettingRoute::Matches(item, test) && FootnoteRuleHelper(item);
}

bool FootnoteSettingRoute::Write(const UIDList& items, const AttributeValue& value, UIDList& /*skipped*/) const {
    const InterfacePtr<IItemSettings> options = QuerySettings({items.GetDataBase(), kInvalidUID});
    return options && Apply(UIDList(GetUIDRef(options)), Encode(value));
}

UID FootnoteSettingRoute::FindHolder(const UIDRef& item) const {
    return GetUID(QueryWorkspaceOf(item.GetDataBase()));
}

AttributeValue FootnoteTintRoute::Decode(const IItemSettings& settings) const {
    return TintAsPercent(settings.GetOr(GetAttribute(), 0.0));
}
