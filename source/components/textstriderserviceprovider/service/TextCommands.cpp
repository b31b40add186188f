// The four text commands. None of them searches: each tells the strider's client what to do, lets the strider walk,
// and reads the outcome from the state in which the walk leaves it.

#include "IFindChangeAction.h"
#include "IFindChangeCmdData.h"
#include "IFindChangeOptions.h"
#include "ITextStrider.h"
#include "TextStriderImplementationIDs.h"
#include "host/command/ICommand.h"
#include "host/core/Assert.h"
#include "host/core/ErrorUtils.h"
#include "host/core/Session.h"
#include "host/ui/UsageLogging.h"
#include "plugins/FactoryRecord.h"
#include "search/OptionPredicates.h"
#include "service/FailedParagraph.h"
#include "service/UsageEvents.h"

namespace {

using Request = IUsageStatistics::FindChangeRequest;

bool SearchesBackwards(const IFindChangeOptions* options) {
    return options && options->GetSearchBackwards(options->GetSearchMode());
}

void ReportUsage(Request request, std::string_view actionName, const IFindChangeOptions* options) {
    const auto statistics = QuerySessionInterface<IUsageStatistics>();
    if (statistics && options) {
        statistics->RecordFindChange(options->GetSearchMode(), request, SearchesBackwards(options));
    }
    FindChangeStriderUtils::LogFindChangeUsage(actionName, options);
}

/// What a command works with. It holds on to the client, which the strider lets go of when the walk ends.
struct Walk {
    explicit Walk(const ICommand* command)
        : data(command),
          strider(data->QueryTextStrider()),
          client(strider ? strider->QueryClient() : nullptr),
          action(client.get()) {}

    bool RequireAction() const { return Assert(action, "IFindChangeAction is required"); }

    /// After a change the client selection is the new text, which is not to be changed again.
    bool IsAtHit() const { return strider->IsSuspended() && action->GetAction() == kFindNextAction; }

    /// Resumes the walk at `position` of the current range, even if that is where the range ends.
    bool ResumeAt(TextIndex position) const {
        strider->SetPosition(position);
        strider->SetHoldAtRangeStart(true);
        const bool reachedEnd = strider->Walk();
        strider->SetHoldAtRangeStart(false);
        return reachedEnd;
    }

    FindChangeResult GetStatus(bool reachedEnd, FindChangeResult statusAtEnd) const {
        if (reachedEnd) return strider->IsWalking() ? kFindChangeNoResult : statusAtEnd;
        // A walk also waits without a hit behind a search that failed.
        return strider->IsSuspended() && strider->GetClientSelection().story ? kFindChangeFound : kFindChangeNoResult;
    }

    void RecordFoundRange() const {
        const Quillara::TextRange hit = strider->GetClientSelection();
        data->SetFoundRange(hit.story, hit.start, hit.End());
    }

    InterfacePtr<IFindChangeCmdData> data;
    InterfacePtr<ITextStrider> strider;
    InterfacePtr<ITextStriderClient> client;
    InterfacePtr<IFindChangeAction> action;
};

class TextCommand : public Command {
public:
    explicit TextCommand(IZQUnknown* boss) : Command(boss) { SetTarget(Target::kAnyDocument); }

    void Do() final {
        const Walk walk(this);
        if (Assert(walk.strider, "pStrider")) Drive(walk);
    }

private:
    virtual void Drive(const Walk& walk) = 0;
};

/// The sequence that holds its changes names the undo step.
class TextChangeCommand : public TextCommand {
public:
    using TextCommand::TextCommand;

    bool IsNameRequired() const final { return false; }
};

class FindTextCmd final : public TextCommand {
public:
    explicit FindTextCmd(IZQUnknown* boss) : TextCommand(boss) { SetUndoability(Undoability::kAutoUndo); }

private:
    void Drive(const Walk& walk) override {
        ReportUsage(Request::kFind, "find-next", QuerySessionPreferences<IFindChangeOptions>());
        if (walk.action) walk.action->SetAction(kFindNextAction);
        const FindChangeResult statusAtEnd = walk.strider->IsSuspended() ? kFindChangeNoMoreFound : kFindChangeNotFound;
        walk.data->SetStatus(walk.GetStatus(walk.strider->Walk(), statusAtEnd));
        walk.RecordFoundRange();
    }
};

class VQReplaceTextCmd final : public TextChangeCommand {
public:
    using TextChangeCommand::TextChangeCommand;

private:
    void Drive(const Walk& walk) override {
        if (!walk.RequireAction() || !Assert(walk.IsAtHit(), "Replace Not preceded by a find")) return;
        ReportUsage(Request::kChange, "change", walk.strider->QueryOptions());
        walk.action->SetAction(kChangeAction);

        const Quillara::TextRange hit = walk.strider->GetClientSelection();
        if (hit.story) walk.ResumeAt(hit.start);
        walk.data->SetStatus(hit.story && walk.strider->IsSuspended() ? kFindChangeFound : kFindChangeNoResult);
        walk.RecordFoundRange();
    }
};

class ReplaceFindTextCmd final : public TextChangeCommand {
public:
    using TextChangeCommand::TextChangeCommand;

private:
    void Drive(const Walk& walk) override {
        if (!walk.RequireAction()) return;
        const InterfacePtr<IFindChangeOptions> options = walk.strider->QueryOptions();
        FindChangeStriderUtils::CheckReplaceOptions(options);
        ReportUsage(Request::kChangeFind, "change-find", options);
        walk.data->SetStatus(ChangeAndFind(walk));
    }

    static FindChangeResult ChangeAndFind(const Walk& walk) {
        const FindChangeResult statusAtEnd = walk.strider->IsSuspended() ? kFindChangeNoMoreFound : kFindChangeNotFound;
        bool hasChanged = false;
        if (const Quillara::TextRange hit = walk.strider->GetClientSelection(); hit.story && walk.IsAtHit()) {
            walk.action->SetAction(kChangeAction);
            const bool reachedEnd = walk.ResumeAt(hit.start);
            if (!walk.strider->IsSuspended()) return walk.GetStatus(reachedEnd, kFindChangeNotFound);
            if (ErrorUtils::ZQGetGlobalErrorCode() != kSuccess) return kFindChangeNoResult;
            walk.RecordFoundRange();
            hasChanged = true;
        }

        walk.action->SetAction(kFindNextAction);
        const FindChangeResult status = walk.GetStatus(walk.strider->Walk(), statusAtEnd);
        // The change stands, and the walk waits behind the paragraph where the search failed: the error, which would
        // take the change back, is held back until the change is done.
        if (hasChanged && IsSearchFailureNoted()) ErrorUtils::ZQSetGlobalErrorCode(kSuccess);
        if (status == kFindChangeFound) walk.RecordFoundRange();
        return status;
    }
};

class ReplaceAllTextCmd final : public TextChangeCommand {
public:
    using TextChangeCommand::TextChangeCommand;

private:
    void Drive(const Walk& walk) override {
        const InterfacePtr<IFindChangeOptions> options = walk.strider->QueryOptions();
        ReportUsage(Request::kChangeAll, "change-all", options);
        if (!walk.RequireAction()) return;

        const Quillara::TextRange hit = walk.strider->GetClientSelection();
        const bool beginsAtHit = hit.story && walk.IsAtHit();
        walk.action->SetAction(kChangeAllAction);
        const bool reachedEnd =
            beginsAtHit ? walk.ResumeAt(SearchesBackwards(options) ? hit.End() : hit.start) : walk.strider->Walk();

        // A change-all that is given up in its last story has reached the end all the same.
        const bool wasGivenUp = !walk.client->CanContinue();
        walk.data->SetStatus(wasGivenUp ? kFindChangeNoResult : walk.GetStatus(reachedEnd, kFindChangeAllDone));
        walk.data->SetReplaceCount(walk.client->GetCount());
        walk.client->SetCount(0);
    }
};

const Factory<FindTextCmd> kFindFactory(kFindTextCmdImpl);
const Factory<VQReplaceTextCmd> kReplaceFactory(kVQReplaceTextCmdImpl);
const Factory<ReplaceFindTextCmd> kReplaceFindFactory(kReplaceFindTextCmdImpl);
const Factory<ReplaceAllTextCmd> kReplaceAllFactory(kReplaceAllTextCmdImpl);

}  // namespace
