/*
 * Keeps the stories of one document as slots with lists of text foci, and adds up their lengths on
 * demand. A change to a story's ranges goes through ForgetLength, which queues the story's index;
 * GetLength and GetLengthBefore first recount what is queued, so untouched stories are not counted
 * again. AddRanges fills the story added last, so AddStory has to come before it. Saving and
 * restoring share one path, in which plain ranges are streamed and the foci are made anew from
 * them.
 */
#include "strider/DocTextStriderScope.h"

#include <algorithm>

#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "host/command/UndoLog.h"
#include "host/core/Assert.h"
#include "host/core/StringUtils.h"
#include "plugins/FactoryRecord.h"
#include "strider/TextStriderScope.h"

namespace {

const Factory<DocTextStriderScope> kFactory(kDocTextStriderScopeImpl);

// A range that only ends too late is shortened, one that starts at or past the end is dropped:
// with a length of 100, {90, 120} becomes {90, 100} and {100, 100} is left out.
RangeList ClipToStory(const RangeList& ranges, int32_t storyLength) {
    RangeList clipped;
    for (RangeData range : ranges) {
        const bool startsInside = Assert(range.start < storyLength, "(*list)[i].GetStart() < pModel->TotalLength()");
        Assert(range.end <= storyLength, "(*list)[i].GetEnd() <= pModel->TotalLength()");
        range.end = std::min(range.end, storyLength);
        if (startsInside) clipped.push_back(range);
    }
    return clipped;
}

/// Writes `count`, or answers with the one read.
int32_t XferCount(IZQStream& stream, int32_t count) {
    stream.XferInt32(count);
    return count;
}

}  // namespace

void DocTextStriderScope::Bind(TextStriderScope* scope, const UIDRef& document, int32_t index) {
    fScope = scope;
    fDocument = document;
    fIndex = index;
}

// Passes over slots that RemoveStoryAt emptied or that never got ranges. `index` may lie past the
// end but must not be negative.
int32_t DocTextStriderScope::FindStoryFrom(int32_t index) const {
    for (; index < Length(fStories); ++index) {
        if (!fStories[index].lists.empty()) return index;
    }
    return StriderPlace::kNone;
}

// Checks the story and the list of the place, but not its range, which the caller has to hold
// against the list's size.
const FocusList* DocTextStriderScope::GetList(const StriderPlace& place) const {
    if (place.story < 0 || place.story >= Length(fStories)) return nullptr;
    const std::vector<FocusList>& lists = fStories[place.story].lists;
    return place.list >= 0 && place.list < Length(lists) ? &lists[place.list] : nullptr;
}

void DocTextStriderScope::AddStory(UID story) {
    Snapshot();
    fStories.push_back({.story = story});
}

void DocTextStriderScope::AddRanges(const RangeList& ranges) {
    const int32_t index = Length(fStories) - 1;
    const InterfacePtr<ITextModel> model(fDocument.GetDataBase(), fStories[index].story);
    if (!Assert(model, "pModel != nil")) return;

    Snapshot();
    FocusList list = CreateFoci(index, ClipToStory(ranges, model->TotalLength()));
    // If no range is left the slot stays without lists, and FindStoryFrom passes over it.
    if (!list.empty()) fStories[index].lists.push_back(std::move(list));
}

void DocTextStriderScope::ReplaceList(const StriderPlace& place, const RangeList& ranges) {
    Snapshot();
    // The place must exist, and the ranges are not clipped here. An empty result stays as an empty
    // list, so the places of the lists behind it still hold.
    fStories[place.story].lists[place.list] = CreateFoci(place.story, ranges);
}

void DocTextStriderScope::RemoveStoryAt(int32_t index) {
    Snapshot();
    // The slot itself stays, since foci and fChangedStories refer to stories by index.
    fStories[index].lists.clear();
    ForgetLength(index);
}

FocusList DocTextStriderScope::CreateFoci(int32_t storyIndex, const RangeList& ranges) {
    const UIDRef story(fDocument.GetDataBase(), fStories[storyIndex].story);
    FocusList list;
    list.reserve(ranges.size());
    for (const RangeData& range : ranges) {
        auto focus = CreateFocus<TextStriderScopeFocus>(story, range, kStriderScopeFocusBoss);
        if (!Assert(focus, "Could not get a text focus from range")) continue;
        focus->SetStoryIndex(storyIndex);
        SetFocusOwner(focus, this);
        list.push_back(std::move(focus));
    }
    // Runs before the caller has stored the list. That is enough, because the count waits until a
    // length is next asked for.
    ForgetLength(storyIndex);
    return list;
}

int64_t DocTextStriderScope::GetLength() {
    CountChangedStories();
    return fLength;
}

int64_t DocTextStriderScope::GetLengthBefore(const StriderPlace& place) {
    CountChangedStories();
    // Running sums, extended only as far as the place needs: stories of length 10, 20 and 5 give
    // 0, 10 and 30. The place must exist.
    for (int32_t next = Length(fLengthsBefore); next <= place.story; ++next) {
        fLengthsBefore.push_back(next == 0 ? 0 : fLengthsBefore.back() + fStories[next - 1].length);
    }
    return fLengthsBefore[place.story] + fStories[place.story].lengthsBefore[place.list][place.range];
}

void DocTextStriderScope::ForgetLength(int32_t storyIndex) {
    // A story whose flag is already down is queued already, so several changes in a row make one
    // entry and tell the scope once.
    if (!std::exchange(fStories[storyIndex].isCounted, false)) return;
    fChangedStories.push_back(storyIndex);
    if (fScope) fScope->ForgetLengthOf(fIndex);
}

void DocTextStriderScope::CountChangedStories() {
    for (const int32_t index : fChangedStories) {
        Story_Focuslist& story = fStories[index];
        // The old length is taken off before Count replaces it: if a story shrinks from 30 to 25,
        // a total of 100 becomes 95.
        fLength -= story.length;
        story.Count();
        fLength += story.length;
        // The sum at `index` covers only the stories before it and still holds; those behind it do
        // not. After a change in story 2, the entries 0 to 2 stay.
        fLengthsBefore.resize(std::min(Length(fLengthsBefore), index + 1));
    }
    fChangedStories.clear();
}

void DocTextStriderScope::Snapshot() {
    // Has to come before the change, as undo puts back the state recorded here.
    PreDirtyViewInterface(this, fDocument.GetDataBase());
}

void DocTextStriderScope::StateReadWrite(IZQStream& stream, ImplementationID) {
    if (stream.IsReading()) ResetState();
    fStories.resize(XferCount(stream, Length(fStories)));
    for (int32_t index = 0; index < Length(fStories); ++index) XferStory(stream, index);
}

void DocTextStriderScope::XferStory(IZQStream& stream, int32_t index) {
    Story_Focuslist& story = fStories[index];
    story.story = XferUID(stream, story.story);
    story.lists.resize(XferCount(stream, Length(story.lists)));
    for (FocusList& list : story.lists) {
        // The same calls serve both directions. When writing, the ranges come from the foci; when
        // reading, the blank ones made by the resize are filled from the stream.
        RangeList ranges = GetRanges(list);
        ranges.resize(XferCount(stream, Length(ranges)));
        for (RangeData& range : ranges) XferRange(stream, range);
        if (stream.IsReading()) list = CreateFoci(index, ranges);
    }
    // For a story without lists, where CreateFoci never ran. For the others the flag is already
    // down and nothing happens.
    if (stream.IsReading()) ForgetLength(index);
}

void DocTextStriderScope::ResetState() {
    if (fScope) fScope->ClearClientSelections();
    fStories.clear();
    fLength = 0;
    // Queued indices would point past the end of the emptied stories, so they go too.
    fChangedStories.clear();
    fLengthsBefore.clear();
    if (fScope) fScope->ForgetLengthOf(fIndex);
}
