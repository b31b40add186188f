/*
 * Serves the search requests for whichever search mode the session is in. InCurrentMode picks the
 * row of that mode, or the text row kept here, and RunAsPanel runs the chosen handler with a
 * PanelAtWork alive, then turns a global error into an InputError. Text operations go through
 * NamingFailure first, so that the error can name the paragraph where matching failed.
 * FindEveryTextHit bypasses the handlers and hands hits to a callback under the same panel state.
 */
#include "SearchRequests.h"

#include <algorithm>
#include <map>
#include <vector>

#include "FindChangeErrors.h"
#include "IFindChangeOptions.h"
#include "Names.h"
#include "TextStriderIDs.h"
#include "core/Environment.h"
#include "host/core/ErrorUtils.h"
#include "host/core/FeatureState.h"
#include "host/core/Session.h"

namespace {

std::map<FindChangeSearchMode, ModeRequests>& Modes() {
    static std::map<FindChangeSearchMode, ModeRequests> modes;
    return modes;
}

/// The state of the session while the panel serves one request.
class PanelAtWork {
public:
    explicit PanelAtWork(int32_t cancelAtPoll) : fCancels(cancelAtPoll > 0) {
        // ThrowGlobalError looks at this code after the handler has run, so one left from before
        // would be blamed on this request.
        ErrorUtils::ZQSetGlobalErrorCode(kSuccess);
        fState->SetFindChangePanelActive(true);
        if (fCancels) standin::TheEnvironment().faults.cancelPollCountdown = cancelAtPoll;
    }
    ~PanelAtWork() {
        // Happens on exceptions too, so neither the panel flag nor an unspent countdown reaches
        // the next request.
        fState->SetFindChangePanelActive(false);
        if (fCancels) standin::TheEnvironment().faults.cancelPollCountdown = 0;
    }
    PanelAtWork(const PanelAtWork&) = delete;
    PanelAtWork& operator=(const PanelAtWork&) = delete;

private:
    InterfacePtr<IFindChangeState> fState = QuerySessionInterface<IFindChangeState>();
    bool fCancels;
};

/// The paragraphs that a search could not get through, as `story:start-end`, the first few of them.
ZQString NameParagraphs(const std::vector<Quillara::TextRange>& paragraphs) {
    constexpr size_t kNamed = 3;
    ZQString names;
    for (size_t index = 0; index < std::min(paragraphs.size(), kNamed); ++index) {
        const Quillara::TextRange& paragraph = paragraphs[index];
        names += (index == 0 ? "" : ", ") + GetName(paragraph.story) + ":" + std::to_string(paragraph.start) + "-" +
                 std::to_string(paragraph.End());
    }
    // Five paragraphs give three names followed by "and 2 more"; three give no such ending.
    if (paragraphs.size() > kNamed) names += " and " + std::to_string(paragraphs.size() - kNamed) + " more";
    return names;
}

/// The message of the error, if any, names the paragraph where it arose; `failed` add their stories.
void ThrowGlobalError(const std::vector<Quillara::TextRange>& failed = {}) {
    const ErrorCode error = ErrorUtils::ZQGetGlobalErrorCode();
    if (error == kFindChangeGrepTooComplexError) {
        const ZQString& message = ErrorUtils::ZQGetGlobalErrorMessage();
        // The message is used as it stands for a single paragraph, with its story put in front.
        // For several, the general wording follows their names, as the one global message cannot
        // speak for them together.
        if (failed.size() == 1 && !message.empty()) throw InputError(GetName(failed.front().story) + ": " + message);
        const ZQString wording = "the pattern is too complex to match in this text";
        if (!failed.empty()) throw InputError(NameParagraphs(failed) + ": " + wording);
        throw InputError(message.empty() ? wording : message);
    }
    if (error != kSuccess) throw InputError("a command failed with error " + std::to_string(error));
}

TextOutcome NamingFailure(const TextOutcome& outcome) {
    // Throws while the failed paragraph is still known; the later call in RunAsPanel has none to
    // name. If no global error is set, the outcome passes through unchanged.
    if (outcome.failed.story) ThrowGlobalError({outcome.failed});
    return outcome;
}

// The operation is a template argument because a RequestHandler is a plain function pointer and
// cannot carry one. Each instance thus fits a column of ModeRequests.
template <TextOutcome (IFindChangeService::*kOperation)()>
Json StepThroughText(Workbench& workbench, const JsonView& /*request*/) {
    return DescribeTextHit(workbench, NamingFailure((*CreateService().*kOperation)()));
}

Json ChangeAllText(Workbench& /*workbench*/, const JsonView& /*request*/) {
    const TextOutcome outcome = NamingFailure(CreateService()->ReplaceAllText());
    return {{"result", outcome.result}, {"count", outcome.replaceCount}};
}

constexpr ModeRequests kTextRequests{kTextSearchMode, StepThroughText<&IFindChangeService::FindText>,
                                     StepThroughText<&IFindChangeService::ReplaceText>,
                                     StepThroughText<&IFindChangeService::ReplaceFindText>, ChangeAllText};

template <RequestHandler ModeRequests::*kColumn>
Json InCurrentMode(Workbench& workbench, const JsonView& request) {
    // The column is known at compile time, and `changeAll` is the one request here that takes
    // `cancelAtPoll`; the others reject it.
    if (kColumn == &ModeRequests::changeAll) {
        request.AllowOnly({"do", "cancelAtPoll"});
    } else {
        request.AllowOnly({"do"});
    }
    const auto row = Modes().find(QuerySessionPreferences<IFindChangeOptions>()->GetSearchMode());
    return RunAsPanel((row == Modes().end() ? kTextRequests : row->second).*kColumn, workbench, request);
}

const RequestTable kRequests{
    {"find", InCurrentMode<&ModeRequests::find>},
    {"change", InCurrentMode<&ModeRequests::change>},
    {"changeFind", InCurrentMode<&ModeRequests::changeFind>},
    {"changeAll", InCurrentMode<&ModeRequests::changeAll>},
};

}  // namespace

ModeTable::ModeTable(std::initializer_list<ModeRequests> rows) {
    for (const ModeRequests& row : rows) Modes().emplace(row.mode, row);
}

Json RunAsPanel(RequestHandler handler, Workbench& workbench, const JsonView& request) {
    const std::optional<JsonView> cancelAtPoll = request.Optional("cancelAtPoll");
    // Rejecting 0 here leaves it free to mean no cancellation below.
    if (cancelAtPoll && cancelAtPoll->AsInt() < 1) cancelAtPoll->Fail("expected 1 or more");

    const PanelAtWork panel(cancelAtPoll ? cancelAtPoll->AsInt() : 0);
    Json answer = handler(workbench, request);
    // An error discards the answer, even if the handler gave a hit.
    ThrowGlobalError();
    return answer;
}

std::optional<FindChangeResult> FindEveryTextHit(const std::function<void(const Quillara::TextRange&)>& visit) {
    if (Modes().contains(QuerySessionPreferences<IFindChangeOptions>()->GetSearchMode())) return std::nullopt;
    const PanelAtWork panel(0);
    std::vector<Quillara::TextRange> failed;
    const FindChangeResult result =
        CreateService()
            ->FindEveryText(visit, [&](const Quillara::TextRange& paragraph) { failed.push_back(paragraph); })
            .result;
    // By now `visit` has been given the hits that were found, so a caller can hold some of them
    // when this throws. The collected paragraphs let the error name more than one.
    ThrowGlobalError(failed);
    return result;
}

InterfacePtr<IFindChangeService> CreateService() {
    return CreateObject<IFindChangeService>(kFindChangeServiceBoss);
}

Json DescribeTextHit(const Workbench& workbench, const TextOutcome& outcome) {
    Json answer{{"result", outcome.result}};
    // The positions are left out unless there is a hit with a story to which they belong.
    if (outcome.result != kFindChangeFound || !outcome.story) return answer;
    answer["document"] = GetDocumentNumber(workbench, outcome.story);
    answer["story"] = GetName(outcome.story);
    answer["start"] = outcome.start;
    answer["end"] = outcome.end;
    return answer;
}

Json DescribeCounts(FindChangeResult result, ResultCounts counts) {
    return {{"result", result}, {"found", counts.found}, {"changed", counts.changed}, {"skipped", counts.skipped}};
}

Json DescribeItemHit(const Workbench& workbench, FindChangeResult result, const UIDRef& item) {
    if (result != kFindChangeFound) return {{"result", result}};
    return {{"result", result}, {"document", GetDocumentNumber(workbench, item)}, {"item", GetName(item)}};
}
