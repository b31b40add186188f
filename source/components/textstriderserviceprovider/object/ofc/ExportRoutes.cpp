/*
 * Writes alternative and actual texts through the command given to the route, and keeps metadata
 * properties in one form on reading and on writing: "title" becomes ":title", while "dc:title"
 * stays as it is.
 */
#include "object/ofc/ExportRoutes.h"

#include "host/command/CmdUtils.h"
#include "host/core/Assert.h"

namespace {

ZQString WithPrefix(const ZQString& property) {
    return property.find(':') == ZQString::npos ? ':' + property : property;
}

}  // namespace

bool CustomTextRoute::Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const {
    const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(fCommand);
    const InterfacePtr<IStringData> text(command, IID_ISTRINGDATA);
    if (!Assert(text, "Missing IID_ISTRINGDATA interface on command.")) return false;
    text->Set(std::get<ZQString>(value));
    // FindHolders has a second effect here: it reports the items without a holder in `skipped`, so
    // it must run even if the command then fails.
    command->SetItemList(FindHolders(items, skipped));
    return Succeeds(command);
}

AttributeValue MetadataRoute::Decode(const IItemSettings& settings) const {
    return WithPrefix(settings.GetOr(GetAttribute(), ZQString()));
}

AttributeBossList MetadataRoute::Encode(const AttributeValue& value) const {
    return {{GetAttribute(), WithPrefix(std::get<ZQString>(value))}};
}
