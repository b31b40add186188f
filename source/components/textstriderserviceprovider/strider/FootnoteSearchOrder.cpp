/*
 * Puts the ranges of one story into the order that a find walk needs. An ordinary search only
 * loses its empty ranges. A search for a footnote marker groups them by thread, nests each group
 * behind the range that holds its anchor, inserts the footnotes and joins neighbours that touch.
 * Rotations keep the range that was first in front.
 */
#include "strider/FootnoteSearchOrder.h"

#include <algorithm>
#include <map>

#include "IFindChangeOptions.h"
#include "host/core/FeatureState.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/text/ITextModel.h"
#include "host/text/OwnedItems.h"

namespace {

/// The ranges outside footnotes, by the anchor of their table or note. Those of the main text come first.
using Groups = std::map<TextIndex, RangeList>;

// The find string counts only while the find panel or a script search is active; otherwise one
// left in the preferences would change the order of other walks.
bool IsFootnoteMarkerSearch() {
    const auto state = QuerySessionInterface<IFindChangeState>();
    if (!state || !(state->IsFindChangePanelActive() || state->IsScriptSearchActive())) return false;
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    if (!options) return false;
    const FindChangeSearchMode mode = options->GetSearchMode();
    return (mode == kTextSearchMode && Contains(options->GetFindString(mode), U"^F")) ||
           (mode == kGrepSearchMode && Contains(options->GetFindString(mode), U"~F"));
}

void SortByStart(RangeList& ranges) {
    std::ranges::stable_sort(ranges, {}, &RangeData::start);
}

/// Takes a group out of `groups` and appends its ranges, each followed by the groups that are anchored in it.
void MoveNested(Groups& groups, Groups::iterator group, RangeList& out) {
    // The group leaves the map before its ranges are walked, so the search for inner groups cannot
    // find it again.
    const RangeList ranges = std::move(groups.extract(group).mapped());
    for (const RangeData& range : ranges) {
        out.push_back(range);
        // Looked up afresh after each call, because the recursion removes groups and may
        // invalidate the iterator. A range {0, 50} takes up groups anchored at 10 and 30, in that
        // order, but not one at 50.
        for (auto inner = groups.lower_bound(range.start); inner != groups.end() && inner->first < range.end;
             inner = groups.lower_bound(range.start)) {
            MoveNested(groups, inner, out);
        }
    }
}

RangeList Nest(Groups groups, bool keepOrderOfFirstGroup) {
    for (auto& [anchor, ranges] : groups) {
        // The exchange clears the flag at once, so only the group with the lowest anchor can keep
        // its given order.
        if (!std::exchange(keepOrderOfFirstGroup, false)) SortByStart(ranges);
    }
    // A group whose anchor lies in none of the ranges is not lost: it becomes the first of the map
    // in its turn and starts a new run.
    RangeList nested;
    while (!groups.empty()) MoveNested(groups, groups.begin(), nested);
    return nested;
}

RangeList JoinConsecutive(const RangeList& ranges) {
    RangeList joined;
    for (const RangeData& range : ranges) {
        // Only neighbours in the list are joined, and only forwards: {0, 10}, {10, 25} becomes {0,
        // 25}, while {10, 25}, {0, 10} stays as it is.
        if (!joined.empty() && joined.back().end == range.start) {
            joined.back().end = range.end;
            continue;
        }
        // An empty range is held until the next one is known, as that may begin at the same place
        // and take it in.
        if (!joined.empty() && joined.back().IsEmpty()) joined.pop_back();
        joined.push_back(range);
    }
    return joined;
}

RangeList PutFootnotesBehindMainText(const ITextModel& story, const RangeList& ranges) {
    Groups groups;
    RangeList footnotes;
    for (const RangeData& range : ranges) {
        const std::optional<StoryThread> thread = story.GetStoryThread(range.start);
        if (thread) (thread->kind == kFootnoteBoss ? footnotes : groups[thread->anchor]).push_back(range);
    }
    SortByStart(footnotes);
    const bool startsInFootnote = std::ranges::find(footnotes, ranges.front()) != footnotes.end();

    RangeList ordered = Nest(std::move(groups), !startsInFootnote);
    auto gap = ordered.end();
    if (!startsInFootnote) {
        std::ranges::rotate(ordered, std::ranges::find(ordered, ranges.front()));
        // The footnotes go behind the range that ends the main text, or last if there is none.
        // With a main text of 100, {40, 100}, {0, 40} and a footnote {100, 120} become {40, 100},
        // {100, 120}, {0, 40}, and joining makes {40, 120} of the first two.
        gap = std::ranges::find(ordered, story.GetPrimaryStoryThreadSpan(), &RangeData::end);
        if (gap != ordered.end()) ++gap;
    }
    ordered.insert(gap, footnotes.begin(), footnotes.end());
    // When the walk starts in a footnote, that range is in the list only after the insertion, so
    // the rotation has to wait until here.
    if (startsInFootnote) std::ranges::rotate(ordered, std::ranges::find(ordered, ranges.front()));
    return JoinConsecutive(ordered);
}

}  // namespace

RangeList OrderRangesForFootnoteSearch(const UIDRef& story, const RangeList& ranges) {
    if (!ranges.empty() && IsFootnoteMarkerSearch()) {
        const InterfacePtr<ITextModel> model(story);
        return model ? PutFootnotesBehindMainText(*model, ranges) : ranges;
    }
    RangeList filled = ranges;
    std::erase_if(filled, [](const RangeData& range) { return range.IsEmpty(); });
    return filled;
}
