/*
 * Runs a script's find-all and change-all over a text scope and answers with script text objects.
 * Both stop the strider, give it a fresh client and drive it by commands. A find-all processes one
 * find command per hit and makes each object at once. A change-all processes a single command and
 * makes its objects afterwards, from the ranges and end markers that its client recorded. Those
 * markers must be released on success and on failure alike, so every path after the command goes
 * through ChangedRanges::Release.
 */
#include <algorithm>

#include "IFindChangeCmdData.h"
#include "IFindChangeOptions.h"
#include "IReplacedRangesData.h"
#include "TextStriderIDs.h"
#include "host/command/CmdUtils.h"
#include "host/core/Assert.h"
#include "host/core/Session.h"
#include "host/script/ITextScriptUtils.h"
#include "host/text/ITextIndexMarkers.h"
#include "scripting/FindChangeScriptingUtils.h"
#include "search/BacktrackingBound.h"
#include "service/ChangeAllProgressBar.h"
#include "service/RunTextCommand.h"

namespace FindChangeScripting {
namespace {

/// Sets the strider's scripting flag for as long as it lives: the change-all client then marks the end of each
/// replacement.
class ScriptingFlag {
public:
    // The flag is the IBoolData of the strider itself; when it has none, nothing is set here or
    // cleared later.
    explicit ScriptingFlag(const ITextStrider* strider) : fFlag(strider) {
        if (fFlag) fFlag->Set(true);
    }
    // Clears the flag instead of restoring its earlier value, so two of these must not be nested
    // on one strider.
    ~ScriptingFlag() {
        if (fFlag) fFlag->Set(false);
    }
    ScriptingFlag(const ScriptingFlag&) = delete;
    ScriptingFlag& operator=(const ScriptingFlag&) = delete;

private:
    InterfacePtr<IBoolData> fFlag;
};

/// The strider, with a fresh walk of `scope` for a new client of `clientClass`; nil when something is missing.
InterfacePtr<ITextStriderClient> StartWalk(ITextStrider& strider, ClassID clientClass, ITextStriderScope* scope,
                                           IFindChangeOptions* options) {
    // A walk still under way must end before the strider gets another client. When the client
    // cannot be made, the strider stays stopped.
    strider.Stop();
    auto client = CreateObject<ITextStriderClient>(clientClass);
    if (client) strider.Initialize(client, scope, options);
    return client;
}

InterfacePtr<IScript> MakeTextObject(const IScriptRequestData* request, ITextModel* story, TextIndex start,
                                     TextIndex end) {
    return UtilsBoss::QueryUtils<ITextScriptUtils>()->CreateTextObject(story, start, end, request->GetRequestContext(),
                                                                       0);
}

/// The replaced ranges that a change-all client hands over, with the marker at the end of each one's new text.
class ChangedRanges {
public:
    explicit ChangedRanges(const ITextStriderClient* client) : fRanges(client), fMarkers(client) {}

    // The lists run in parallel: marker i belongs to range i. GetRanges and GetMarker use the
    // pointers untested, so this must have answered true before either is called.
    bool IsComplete() const { return fRanges && fMarkers && fRanges->Get().size() == fMarkers->Get().size(); }
    const std::vector<Quillara::TextRange>& GetRanges() const { return fRanges->Get(); }
    TextIndexID GetMarker(size_t index) const { return fMarkers->Get()[index]; }

    /// Lets go of every marker that can still be reached, and of the records.
    void Release() {
        if (fRanges && fMarkers) {
            const auto& ranges = fRanges->Get();
            const auto& markers = fMarkers->Get();
            // Stops at the shorter list: of five ranges and three markers, the first three pairs
            // are still released.
            for (size_t i = 0; i < markers.size() && i < ranges.size(); ++i) {
                if (const InterfacePtr<ITextIndexMarkers> storyMarkers{ranges[i].story}) {
                    storyMarkers->ReleaseMarker(markers[i]);
                }
            }
        }
        // Emptied only after the loop has used them. A reference from GetRanges must not be read
        // after this.
        if (fRanges) fRanges->Set({});
        if (fMarkers) fMarkers->Set({});
    }

private:
    InterfacePtr<IReplacedRangesData> fRanges;
    InterfacePtr<ITextIndexIDListData> fMarkers;
};

/// Where the new text of a replacement stands: it ends at its marker and keeps its length. A deletion in text mode
/// gives the character before it.
std::optional<RangeData> LocateNewText(FindChangeSearchMode mode, const Quillara::TextRange& newText, TextIndex end) {
    if (end == kInvalidTextIndex) return std::nullopt;
    // With the marker at 10 this gives 9 to 10. At 0 there is no character before it, so the
    // result is the empty range 0 to 0.
    if (newText.length == 0 && mode == kTextSearchMode && end > 0) return RangeData{end - 1, end};
    // A marker at 3 cannot end a text of length 5, whose start would be -2.
    if (end < newText.length) return std::nullopt;
    return RangeData{end - newText.length, end};
}

}  // namespace

ErrorCode CollectChangedTextObjects(IScript* parent, IScriptRequestData* request, ITextStriderClient* client) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    ChangedRanges changed(client);
    if (!options || !changed.IsComplete()) {
        changed.Release();
        return kFailure;
    }
    const auto& ranges = changed.GetRanges();
    // Checked for the whole list before any object is made, so a missing story never leads to a
    // partial answer. An empty list passes and ends in an empty answer.
    const bool isEveryStoryThere =
        std::ranges::all_of(ranges, [](const auto& range) { return range.story.ExistsInDB(); });
    if (!isEveryStoryThere) {
        changed.Release();
        return kFailure;
    }

    const FindChangeSearchMode mode = options->GetSearchMode();
    ScriptObjectList objects;
    objects.reserve(ranges.size());
    for (size_t i = 0; i < ranges.size(); ++i) {
        const InterfacePtr<ITextModel> story(ranges[i].story);
        const InterfacePtr<ITextIndexMarkers> markers(story);
        const TextIndex end = markers ? markers->GetMarkerPosition(changed.GetMarker(i)) : kInvalidTextIndex;
        const std::optional<RangeData> text = LocateNewText(mode, ranges[i], end);
        // A replacement that can no longer be placed is left out without an error, so the answer
        // may be shorter than the list of records.
        if (!text || text->end > story->TotalLength()) continue;
        if (auto object = MakeTextObject(request, story, text->start, text->end)) objects.push_back(std::move(object));
    }
    // The last marker position has been read by now. Releasing before the append means that a
    // failing append leaves no markers behind.
    changed.Release();
    return AppendObjectList(parent, request, std::move(objects));
}

ErrorCode RunScriptFindAll(IScript* parent, IScriptRequestData* request, ITextStriderScope* scope) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    const InterfacePtr<ITextStrider> strider = options ? LookUpTextStrider() : nullptr;
    if (!strider) return kFailure;
    if (!StartWalk(*strider, kFindChangeClientBoss, scope, options)) return kFailure;

    // One budget for the finds of the whole walk, as for any other request.
    const BacktrackingBound::SearchBudget::Scope budget;
    ScriptObjectList objects;
    // Starts as found so that the first command runs; after that, each command's own status
    // decides.
    for (FindChangeResult status = kFindChangeFound; status == kFindChangeFound;) {
        const InterfacePtr<ICommand> command =
            CreateStriderCommand(kFindTextCmdBoss, strider, &IFindChangeCmdData::SetTextStrider);
        if (!command) return kFailure;
        // An error in the middle of the walk drops the objects gathered so far: the script gets
        // all the hits or none.
        if (const ErrorCode error = CmdUtils::ProcessCommand(command); error != kSuccess) return error;
        const InterfacePtr<IFindChangeCmdData> data(command);
        status = data->GetStatus();
        if (status != kFindChangeFound) break;
        const FoundRange& found = data->GetFoundRange();
        const InterfacePtr<ITextModel> story(found.story);
        if (!story) return kFailure;
        if (auto object = MakeTextObject(request, story, found.start, found.end)) objects.push_back(std::move(object));
    }
    return AppendObjectList(parent, request, std::move(objects));
}

ErrorCode RunScriptChangeAll(IScript* parent, IScriptRequestData* request, ITextStriderScope* scope) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    const InterfacePtr<ITextStrider> strider = options ? LookUpTextStrider() : nullptr;
    if (!strider) return kFailure;

    // Lives outside the block because its records are read after the flag is cleared and the
    // progress bar is gone.
    InterfacePtr<ITextStriderClient> client;
    ErrorCode error = kFailure;
    {
        // Set before the walk starts and the command runs, since the markers that the collecting
        // step needs depend on it.
        const ScriptingFlag flag(strider);
        client = StartWalk(*strider, kScriptChangeAllClientBoss, scope, options);
        const InterfacePtr<ICommand> command =
            client ? CreateStriderCommand(kReplaceAllTextCmdBoss, strider, &IFindChangeCmdData::SetTextStrider)
                   : nullptr;
        if (!command) return kFailure;
        const ChangeAllProgressBar progressBar(client);
        const BacktrackingBound::SearchBudget::Scope budget;
        error = CmdUtils::ProcessCommand(command);
    }
    if (error != kSuccess) {
        // Replacements made before the command failed may have left markers, and
        // CollectChangedTextObjects is not reached to release them.
        ChangedRanges(client).Release();
        return error;
    }
    return CollectChangedTextObjects(parent, request, client);
}

}  // namespace FindChangeScripting
