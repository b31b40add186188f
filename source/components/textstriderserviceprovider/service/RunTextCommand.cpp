/*
 * Runs a find or change command on the text strider of the session and reports what came of it.
 * The three public functions differ only in the scope of a new walk and in its direction; all go
 * through Run, which looks up the strider, has PrepareWalk start or continue a walk, hands the
 * strider to the command's data and lets Process execute it. The walk is state kept in the strider
 * between calls, so a later command goes on from where the earlier one left it.
 */
#include "service/RunTextCommand.h"

#include "IFindChangeCmdData.h"
#include "IFindChangeOptions.h"
#include "IStriderScopeFactoryUtils.h"
#include "StriderLookup.h"
#include "host/command/CmdUtils.h"
#include "host/selection/ISelection.h"
#include "search/BacktrackingBound.h"
#include "service/ChangeAllProgressBar.h"

namespace {

using ScopePtr = InterfacePtr<ITextStriderScope>;

// With kForward the strider is initialized without options, and a scope built from the options has
// its backward flag cleared. Both are needed for the scope and the walk to agree on the direction.
enum class Direction { kOfOptions, kForward };

/// Sees to it that the strider has a walk to begin or to go on with.
template <class BuildScope>
bool PrepareWalk(ITextStrider& strider, ITextStriderClient* client, Direction direction, BuildScope buildScope) {
    // Text, font and colour searches share the strider, and none can do another's work.
    if (strider.IsWalking() && GetClass(strider.QueryClient()) != GetClass(client)) strider.Stop();
    // A walk under way keeps its scope: buildScope is not called, so a changed scope in the
    // options takes effect with the next new walk.
    if (strider.IsWalking()) return true;

    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    // The options are required for any new walk, even one through a document, whose scope does not
    // depend on them.
    if (!Assert(options, "Failed to obtain a find change option interface")) return false;
    const ScopePtr scope = buildScope(*UtilsBoss::QueryUtils<IStriderScopeFactoryUtils>(), *options);
    if (!scope) return false;
    strider.Initialize(client, scope, direction == Direction::kOfOptions ? options.get() : nullptr);
    return true;
}

TextOutcome Process(ICommand* command, IFindChangeCmdData& data, ITextStrider& strider) {
    const bool changesAll = GetClass(command) == kReplaceAllTextCmdBoss;
    // Commands that just find get a sequence without a name, while the two that change text share
    // one name.
    const bool isNamed = changesAll || GetClass(command) == kReplaceTextCmdBoss;
    const CommandSequence sequence = CmdUtils::BeginCommandSequence(isNamed ? kReplaceTextName : "");
    {
        // The inner block ends the life of the progress bar before the selection is touched. For
        // anything but a change-all it is given no client.
        const ChangeAllProgressBar progressBar(changesAll ? strider.QueryClient() : nullptr);
        if (CmdUtils::ProcessCommand(command) != kSuccess) return {};
    }

    const FoundRange& found = data.GetFoundRange();
    const InterfacePtr<IRangeSelection> selection(&strider);
    // A change-all has no single hit to show, and a strider without a range selection is passed
    // over. SelectRange takes a length, so a hit from 10 to 14 is passed as 10 and 4.
    if (selection && !changesAll && data.GetStatus() == kFindChangeFound && found.story) {
        selection->SelectRange(found.story, found.start, found.end - found.start);
    }
    return {data.GetStatus(), found.story, found.start, found.end, data.GetReplaceCount()};
}

template <class BuildScope>
TextOutcome Run(ICommand* command, ITextStriderClient* client, Direction direction, BuildScope buildScope) {
    const InterfacePtr<IFindChangeCmdData> data(command);
    if (!Assert(data, "command != nil") || !Assert(client, "pClient")) return {};
    // Must stay alive until Run returns, so that the scope spans the processing of the command.
    const BacktrackingBound::SearchBudget::Scope budget;
    const InterfacePtr<ITextStrider> strider = LookUpTextStrider();
    if (!strider || !PrepareWalk(*strider, client, direction, buildScope)) return {};
    data->SetTextStrider(strider);
    return Process(command, *data, *strider);
}

TextOutcome RunInScopeOfOptions(ICommand* command, ITextStriderClient* client, Direction direction) {
    return Run(command, client, direction,
               [=](const IStriderScopeFactoryUtils& factory, const IFindChangeOptions& options) {
                   const FindChangeSearchMode mode = options.GetSearchMode();
                   StriderScopeOptions included = GetStriderScopeOptions(options, mode);
                   if (direction == Direction::kForward) included.fSearchBackwards = false;
                   return factory.CreateScopeFromOptions(options.GetScope(mode), included);
               });
}

}  // namespace

InterfacePtr<ITextStrider> LookUpTextStrider() {
    return QueryStrider<ITextStrider>(kTextStriderService, kTextStriderServiceProviderBoss);
}

TextOutcome RunTextCommand(ICommand* command, ITextStriderClient* client) {
    return RunInScopeOfOptions(command, client, Direction::kOfOptions);
}

TextOutcome RunTextCommandForward(ICommand* command, ITextStriderClient* client) {
    return RunInScopeOfOptions(command, client, Direction::kForward);
}

TextOutcome RunTextCommandInDocument(const UIDRef& document, ICommand* command, ITextStriderClient* client) {
    // Capturing the document by reference is enough, because Run calls the function before it
    // returns.
    return Run(command, client, Direction::kForward,
               [&](const IStriderScopeFactoryUtils& factory, const IFindChangeOptions&) {
                   return factory.CreateDocumentScope(document, StriderScopeOptions());
               });
}
