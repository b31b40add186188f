/*
 * Reads and writes footnote settings, which sit in the workspace of the document and not in a
 * frame. A match takes two things: a footnote in the frame's story, and a document setting that
 * passes the test. Writing goes past the items and applies the fields to the one options object.
 */
#include "object/ofc/FootnoteRuleRoutes.h"

#include "host/attribute/Resources.h"
#include "host/core/ObjectModel.h"
#include "host/layout/PageItems.h"
#include "host/text/OwnedItems.h"
#include "object/ofc/Swatches.h"

namespace {

/// Whether the item is a text frame whose story holds a footnote.
bool FootnoteRuleHelper(const UIDRef& item) {
    const InterfacePtr<ITextFrame> frame(item);
    if (!frame) return false;
    const InterfacePtr<IOwnedItemStrand> ownedItems(item.GetDataBase(), frame->GetStoryUID());
    return ownedItems && ownedItems->HasFootnotes();
}

}  // namespace

bool FootnoteSettingRoute::Matches(const UIDRef& item, const ValueTest& test) const {
    return FootnoteRuleHelper(item) && SettingRoute::Matches(item, test);
}

bool FootnoteSettingRoute::Write(const UIDList& items, const AttributeValue& value, UIDList& /*skipped*/) const {
    // kInvalidUID will do as the item, because FindHolder looks at nothing but the database.
    const InterfacePtr<IItemSettings> options = QuerySettings({items.GetDataBase(), kInvalidUID});
    return options && Apply(UIDList(GetUIDRef(options)), Encode(value));
}

UID FootnoteSettingRoute::FindHolder(const UIDRef& item) const {
    return GetUID(QueryWorkspaceOf(item.GetDataBase()));
}

AttributeValue FootnoteTintRoute::Decode(const IItemSettings& settings) const {
    return TintAsPercent(settings.GetOr(GetAttribute(), 0.0));
}
