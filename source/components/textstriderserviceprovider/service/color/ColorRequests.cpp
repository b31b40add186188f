/*
 * Carries out the colour requests of the user interface: each creates a command, gives it the
 * shared strider, processes it and turns the data it leaves into a ColorOutcome. Find and
 * ReplaceAndFind also show the hit, by selecting a page item, table cells or a range of text.
 * Replace and ReplaceAll leave the selection alone and report only a result, the latter with
 * counts and links. A command that fails gives no data, and the outcome then tells of no hit.
 */
#include "service/color/ColorRequests.h"

#include "StriderLookup.h"
#include "host/command/CmdUtils.h"
#include "host/layout/PageItems.h"
#include "host/text/IFrameList.h"
#include "service/RunTextCommand.h"
#include "service/ShowPageItem.h"
#include "service/color/ColorHitAccess.h"
#include "service/color/ColorHitDescription.h"

namespace {

constexpr std::string_view kNoReplaceCommand = "Failed to create the replace Color command";

InterfacePtr<IColorSearchStrider> LookUpColorSearchStrider() {
    return QueryStrider<IColorSearchStrider>(kColorSearchStriderService, kColorSearchStriderServiceProviderBoss);
}

/// The data of the processed command; nil if it failed.
InterfacePtr<IFindChangeColorData> RunColorCommand(ClassID commandClass, std::string_view uncreatableMessage,
                                                   bool restart = false) {
    // The data is an interface of the command, so the one assertion below covers both a command
    // that was not created and one without this data.
    const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(commandClass);
    InterfacePtr<IFindChangeColorData> data(command);
    const InterfacePtr<IColorSearchStrider> strider = LookUpColorSearchStrider();
    if (!Assert(data, uncreatableMessage) || !strider) return nullptr;
    // The restart must come before the command is processed, since its search goes on from
    // wherever the strider stands.
    if (restart) strider->Start();
    // ColorCommand::Do takes its strider from here and does nothing without one.
    data->SetColorSearchStrider(strider);
    return CmdUtils::ProcessCommand(command) == kSuccess ? data : nullptr;
}

FindChangeResult ResultOf(ColorSearchStriderState state) {
    switch (state) {
        case kColorSearchObjectHit:
        case kColorSearchTextHit:
        case kColorSearchTableHit:
            return kFindChangeFound;
        case kColorSearchFinished:
            return kFindChangeNoMoreFound;
        // States that are neither a hit nor the end of a search count as not found, not as no more
        // found.
        default:
            return kFindChangeNotFound;
    }
}

bool IsStoryFirstFrameHidden(const UIDRef& story) {
    return UtilsBoss::QueryUtils<ITextFrameUtils>()->IsFrameHidden(GetContainerOfHit(story));
}

void SelectFoundTableCells(const UIDRef& story, TextIndex at, GridArea cells) {
    // Cells of a locked story are reported but not selected: nothing in them may be edited.
    if (const InterfacePtr<IItemLock> lock(story); lock && lock->IsLocked()) return;
    const InterfacePtr<IFrameList> frames(story);
    // The thread at the hit belongs to the cell text, and its owner is what SelectTableCells needs
    // to know the table.
    const std::optional<StoryThread> cell = InterfacePtr<ITextModel>(story)->GetStoryThread(at);
    if (!cell || frames->GetFrameCount() == 0) return;
    // An overset table is shown at the story's last frame.
    const int32_t index = frames->FindFrame(at);
    // If FindFrame gives a negative index in a story of three frames, frame 2, the last, is used.
    const UIDRef frame(story.GetDataBase(), frames->GetNthFrame(index < 0 ? frames->GetFrameCount() - 1 : index).item);
    // The hit stays in the outcome even where it is not selected, as for a frame that is on no
    // spread.
    if (!UtilsBoss::QueryUtils<IPageItemUtils>()->IsOnSpread(frame)) return;
    if (const auto selection = QuerySelectionInFront(story)) {
        selection->SelectTableCells({story.GetDataBase(), cell->owner}, cells);
    }
}

void ShowTextHit(const Quillara::TextRange& text, GridArea cells) {
    // The first frame decides for the whole story, by the same GetContainerOfHit that the hit
    // messages use.
    if (IsStoryFirstFrameHidden(text.story)) return;
    // A grid area that is not empty marks a hit on cells, which a range of text could not show.
    if (!cells.IsEmpty()) {
        SelectFoundTableCells(text.story, text.start, cells);
    } else if (const InterfacePtr<IRangeSelection> selection{LookUpTextStrider()}) {
        selection->SelectRange(text.story, text.start, text.length);
    }
}

ColorOutcome ShowHit(const IFindChangeColorData* data) {
    // After a failed command the selection stays as it was.
    if (!data) return {};
    ColorOutcome outcome{.result = ResultOf(data->GetSearchState()),
                         .description = DescribeColorHit(*data),
                         .hitCount = data->GetHitCount()};
    // The item is filled in for object hits alone; text and table hits fill in the text and the
    // cells instead.
    if (data->GetSearchState() == kColorSearchObjectHit) {
        outcome.item = data->GetFoundItem();
        SelectFoundPageItem(outcome.item);
    } else if (outcome.result == kFindChangeFound) {
        outcome.text = {data->GetFoundStory(), data->GetFoundStart(), data->GetFoundEnd()};
        outcome.cells = data->GetGridArea();
        ShowTextHit(outcome.text, outcome.cells);
    }
    return outcome;
}

}  // namespace

ColorOutcome ColorRequests::Find(bool restart) {
    return ShowHit(RunColorCommand(kFindColorCmdBoss, "Failed to create the find Color command", restart));
}

ColorOutcome ColorRequests::ReplaceAndFind() {
    return ShowHit(RunColorCommand(kReplaceAndFindColorCmdBoss, kNoReplaceCommand));
}

ColorOutcome ColorRequests::Replace() {
    const InterfacePtr<IFindChangeColorData> data = RunColorCommand(kReplaceColorCmdBoss, kNoReplaceCommand);
    // The result comes from the change state, not the search state, because this command does not
    // search.
    return {.result = data ? ResultOf(data->GetChangeState()) : kFindChangeNoResult};
}

ColorOutcome ColorRequests::ReplaceAll() {
    // No restart is asked for, as the command resets the strider itself before its first search.
    const InterfacePtr<IFindChangeColorData> data = RunColorCommand(kReplaceAllColorCmdBoss, kNoReplaceCommand);
    if (!data) return {};
    // A search of graphic or unassigned frames never reaches kColorSearchFinished, however much it changed.
    const bool isDone = data->GetSearchState() == kColorSearchFinished || data->GetResultCounts().found > 0;
    return {.result = isDone ? kFindChangeAllDone : kFindChangeNotFound,
            .counts = data->GetResultCounts(),
            .links = InterfacePtr<IUIDRefListData>(data)->Get()};
}
