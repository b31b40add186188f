#include "service/ObjectRequests.h"

#include "IObjectFindChangeCmdData.h"
#include "IObjectFindChangeSuite.h"
#include "TextStriderIDs.h"
#include "host/command/CmdUtils.h"
#include "host/core/Assert.h"
#include "host/core/ErrorUtils.h"
#include "host/core/Session.h"
#include "object/ObjectWalk.h"
#include "service/ShowPageItem.h"

namespace {

void ProcessOnStrider(ICommand* command, IObjectStrider* strider, ObjectOutcome& outcome) {
    const InterfacePtr<IObjectFindChangeCmdData> data(command);
    data->SetObjectStrider(strider);
    CmdUtils::ProcessCommand(command);
    outcome.result = data->GetStatus();
    outcome.item = data->GetFoundItem();
}

/// The selection is read only when the walk starts afresh, and the strider keeps its own list of the items from then
/// on: showing a hit selects it, or nothing at all when it lies on a locked layer, and the rest must still be walked.
void RunInSelection(ICommand* command, const IFindChangeOptions& options, bool restart, ObjectOutcome& outcome) {
    const InterfacePtr<IObjectStrider> strider = LookUpObjectStrider();
    if (!strider) return;
    if (!restart) return ProcessOnStrider(command, strider, outcome);
    // Nothing of an earlier walk is left over for a selection that holds no page items.
    strider->SetOptions(MakeObjectStriderOptions(options, kObjectSearchMode, kObjectStriderSelection));
    const InterfacePtr<IObjectFindChangeSuite> suite(UtilsBoss::QueryUtils<ISelectionUtils>()->QueryActiveSelection());
    int32_t replaceCount = 0;
    if (suite) suite->FindInSelection(command, outcome.item, replaceCount, restart, outcome.result);
}

void RunInDocuments(ICommand* command, const IFindChangeOptions& options, bool restart, ObjectOutcome& outcome) {
    const InterfacePtr<IObjectStrider> strider = LookUpObjectStrider();
    if (!strider) return;
    if (restart) {
        const FindChangeScope scope = options.GetScope(kObjectSearchMode);
        const bool isOneDocument = scope == kDocumentScope || scope > kRestOfStoryScope;
        strider->SetOptions(MakeObjectStriderOptions(
            options, kObjectSearchMode, isOneDocument ? kObjectStriderDocument : kObjectStriderAllDocuments));
    }
    ProcessOnStrider(command, strider, outcome);
}

ObjectOutcome RunObjectCommand(ICommand* command, bool restart) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    if (!Assert(command, "command != nil") || !Assert(options, "Failed to obtain a find change option interface")) {
        return {};
    }
    ObjectOutcome outcome;
    if (options->GetScope(kObjectSearchMode) == kSelectionScope) {
        RunInSelection(command, *options, restart, outcome);
    } else {
        RunInDocuments(command, *options, restart, outcome);
    }
    outcome.counts = InterfacePtr<IObjectFindChangeCmdData>(command)->GetResultCounts();
    return ErrorUtils::ZQGetGlobalErrorCode() == kSuccess ? outcome : ObjectOutcome();
}

}  // namespace

ObjectOutcome RunObjectRequest(ClassID commandClass, bool restart, std::string_view uncreatableMessage) {
    const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(commandClass);
    Assert(command, uncreatableMessage);
    ObjectOutcome outcome = RunObjectCommand(command, restart);
    if (commandClass == kFindObjectCmdBoss && restart && outcome.result == kFindChangeNotFound) {
        outcome.result = kFindChangeNoMoreFound;
    }
    if (outcome.item) SelectFoundPageItem(outcome.item);
    return outcome;
}
