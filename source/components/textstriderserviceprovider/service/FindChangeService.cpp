/*
 * Answers find and change requests. Each text request creates a command and a client and runs them
 * through RunNamingFailure, which adds the paragraph that a search could not get through; object,
 * font and colour requests are passed on to helpers of their own. FindEveryText differs from the
 * other text requests: it keeps one client over several find commands, receives the hits through a
 * sink, and carries on behind each failed paragraph until a run names no failure, no suspended
 * walk is left or the search budget is spent.
 */
#include "IFindChangeService.h"
#include "IFoundTextSink.h"
#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "host/command/CmdUtils.h"
#include "host/core/Assert.h"
#include "host/core/ErrorUtils.h"
#include "plugins/FactoryRecord.h"
#include "search/BacktrackingBound.h"
#include "service/FailedParagraph.h"
#include "service/FontRequests.h"
#include "service/ObjectRequests.h"
#include "service/RunTextCommand.h"
#include "service/color/ColorRequests.h"

namespace {

/// With the error of a search that could not get through a paragraph, the outcome names that paragraph. A command
/// whose changes are to stand although its search failed holds the error back until they are done.
TextOutcome RunNamingFailure(ICommand* command, ITextStriderClient* client) {
    // Discards a failure that an earlier request left untaken, which would otherwise be named as
    // this command's own.
    TakeSearchFailure();
    TextOutcome outcome = RunTextCommand(command, client);
    if (const std::optional<SearchFailure> failure = TakeSearchFailure()) {
        // An error that is already set stands; the noted one only fills in for success. The
        // paragraph is named in both cases.
        if (ErrorUtils::ZQGetGlobalErrorCode() == kSuccess) {
            ErrorUtils::ZQSetGlobalErrorCode(failure->error, failure->message);
        }
        outcome.failed = failure->paragraph;
    }
    return outcome;
}

TextOutcome RunTextRequest(ClassID commandClass, std::string_view uncreatableMessage) {
    const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(commandClass);
    Assert(command, uncreatableMessage);
    return RunNamingFailure(command, CreateObject<ITextStriderClient>(kFindChangeClientBoss));
}

class FindChangeService final : public CZQUnknown<IFindChangeService> {
public:
    using CZQUnknown::CZQUnknown;

    TextOutcome FindText() override {
        return RunTextRequest(kFindTextCmdBoss, "Failed to create the find text command");
    }

    TextOutcome FindEveryText(const std::function<void(const Quillara::TextRange&)>& visit,
                              const std::function<void(const Quillara::TextRange&)>& failed) override {
        // Ends a walk left by an earlier request, which began with a client that knows nothing of
        // the sink set below.
        StopTextStrider();
        const auto client = CreateObject<ITextStriderClient>(kFindChangeClientBoss);
        // The sink belongs to the client's own boss. The client looks it up whenever a walk starts
        // or resumes, so it must be set before the first command runs; with it, hits are handed
        // over and the walk does not stop at them.
        const InterfacePtr<IFoundTextSink> sink(client);
        bool hasHit = false;
        sink->Set([&](const Quillara::TextRange& hit) {
            hasHit = true;
            visit(hit);
        });
        std::optional<SearchFailure> failure;
        TextOutcome outcome;
        // One budget for every paragraph that the search meets, so that it stops once the failures have spent it.
        const BacktrackingBound::SearchBudget::Scope budget;
        // Each round runs one find command, which gets as far as the next failure. With three
        // paragraphs of which the second fails, the first round visits the hits of paragraph one
        // and waits behind paragraph two; after the failure is reported, the second round visits
        // the hits of paragraph three.
        for (;;) {
            const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(kFindTextCmdBoss);
            Assert(command, "Failed to create the find text command");
            outcome = RunNamingFailure(command, client);
            // A walk that waits behind a failure goes on as finds do.
            const InterfacePtr<ITextStrider> strider = LookUpTextStrider();
            if (!outcome.failed.story || !strider || !strider->IsSuspended()) break;
            // Copied before the callback runs and the global error is cleared. Each round
            // overwrites it, so the last failure passed over is the one that remains.
            failure = SearchFailure{outcome.failed, ErrorUtils::ZQGetGlobalErrorCode(),
                                    ErrorUtils::ZQGetGlobalErrorMessage()};
            if (failed) failed(outcome.failed);
            // Tested after the callback, so that the failure that used up the budget is still
            // reported.
            if (BacktrackingBound::SearchBudget::IsSpent()) break;
            // The client takes a missing hit for a failure if the global error is set, so an error
            // left from this round would make a plain "nothing found" in the next one look like
            // another failure.
            ErrorUtils::ZQSetGlobalErrorCode(kSuccess);
        }
        // The lambda refers to locals of this call, while a walk left suspended may still hold the
        // client.
        sink->Set(nullptr);
        // Later rounds may have succeeded, but the request as a whole still ends with the error of
        // the failure.
        if (failure) ErrorUtils::ZQSetGlobalErrorCode(failure->error, failure->message);
        // The outcome is that of the last round alone, whereas hasHit covers all of them: hits in
        // round one and none in round two give "no more found".
        if (outcome.result == kFindChangeNotFound && hasHit) outcome.result = kFindChangeNoMoreFound;
        return outcome;
    }

    TextOutcome ReplaceText() override {
        return RunTextRequest(kReplaceTextCmdBoss, "Failed to create the replace text command");
    }

    TextOutcome ReplaceFindText() override {
        return RunTextRequest(kReplaceFindTextCmdBoss, "Failed to create the replace and search text command");
    }

    TextOutcome ReplaceAllText() override {
        return RunTextRequest(kReplaceAllTextCmdBoss, "Failed to create the replace all text command");
    }

    void StopTextStrider() override {
        const InterfacePtr<ITextStrider> strider = LookUpTextStrider();
        if (strider && strider->IsWalking()) strider->Stop();
    }

    ObjectOutcome FindObject(bool restart) override {
        return RunObjectRequest(kFindObjectCmdBoss, restart, "Failed to create the find object command");
    }

    ObjectOutcome ReplaceObject(bool restart) override {
        return RunObjectRequest(kReplaceObjectCmdBoss, restart, "Failed to create the replace object command");
    }

    ObjectOutcome ReplaceFindObject(bool restart) override {
        return RunObjectRequest(kReplaceFindObjectCmdBoss, restart, "Failed to create the replace find object command");
    }

    ObjectOutcome ReplaceAllObject(bool restart) override {
        return RunObjectRequest(kReplaceAllObjectCmdBoss, restart, "Failed to create replace all object command");
    }

    FontOutcome FindNextFont(const UIDRef& document, const FontChoice& font) override {
        return FontRequests::FindNextFont(document, font);
    }

    FontOutcome ReplaceFont(const FontChoice& change) override { return FontRequests::ReplaceFont(change); }

    TextOutcome ReplaceAllFont(const FontChoice& find, const FontChoice& change) override {
        return FontRequests::ReplaceAllFont(find, change);
    }

    TextOutcome ReplaceAllFontInRange(const UIDRef& document, const FontChoice& find,
                                      const FontChoice& change) override {
        return FontRequests::ReplaceAllFontInRange(document, find, change);
    }

    ColorOutcome FindColor(bool restart) override { return ColorRequests::Find(restart); }
    ColorOutcome ReplaceColor() override { return ColorRequests::Replace(); }
    ColorOutcome ReplaceAndFindColor() override { return ColorRequests::ReplaceAndFind(); }
    ColorOutcome ReplaceAllColor() override { return ColorRequests::ReplaceAll(); }
};

const Factory<FindChangeService> kFactory(kFindChangeServiceImpl);

}  // namespace
