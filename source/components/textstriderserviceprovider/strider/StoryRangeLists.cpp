#include "strider/StoryRangeLists.h"

#include <algorithm>
#include <unordered_map>

#include "host/core/Assert.h"
#include "host/core/Session.h"
#include "host/text/ITextUtils.h"

namespace {

using RangeIterator = RangeList::const_iterator;

void AppendWalkableRanges(const ITextModel& story, RangeData range, RangeList& out) {
    UtilsBoss::QueryUtils<ITextUtils>()->CollectWalkableRanges(&story, range, out);
}

RangeList GetSelectedRanges(const ITextModel& story, const RangeList& selection) {
    RangeList selected;
    for (const RangeData& range : selection) AppendWalkableRanges(story, range, selected);
    if (Assert(!selected.empty(), "newRangeList.size()")) {
        Assert(selected.back().end >= selected.back().start,
               "lastTextIndex >= newRangeList[lastRangeIndex].GetStart()");
    }
    return selected;
}

void AppendGaps(const ITextModel& story, const RangeList& selection, RangeList& out) {
    for (size_t next = 1; next < selection.size(); ++next) {
        const RangeData gap{selection[next - 1].end, selection[next].start};
        if (gap.Length() > 0) AppendWalkableRanges(story, gap, out);
    }
}

RangeIterator FindHolder(const RangeList& ranges, TextIndex position) {
    return std::ranges::find_if(ranges, [position](const RangeData& range) { return range.Contains(position); });
}

/// The range that holds the last character of `selected`, or its place if it is a caret.
RangeIterator FindHolderOfEnd(const RangeList& ranges, RangeData selected) {
    return FindHolder(ranges, selected.IsEmpty() ? selected.end : selected.end - 1);
}

void Append(RangeList& out, RangeIterator first, RangeIterator last) {
    out.insert(out.end(), first, last);
}

}  // namespace

RangeList GetWalkableRanges(const ITextModel& story, RangeData range) {
    RangeList ranges;
    AppendWalkableRanges(story, range, ranges);
    return ranges;
}

RangeList GetThreadRanges(const ITextModel& story) {
    const RangeData thread = story.GetSpan(0);
    Assert(thread.start == 0 && thread.Length() >= 1, "(threadStart == 0) && (threadSpan >= 1)");
    return GetWalkableRanges(story, thread);
}

RangeList GetWrapAroundRanges(const ITextModel& story, const RangeList& selection, bool backward) {
    RangeList selected = GetSelectedRanges(story, selection);
    if (selected.empty()) return {};
    const RangeList thread = GetThreadRanges(story);
    const auto firstHolder = FindHolder(thread, selected.front().start);
    const auto lastHolder = FindHolderOfEnd(thread, selected.back());
    if (firstHolder == thread.end() || lastHolder == thread.end()) return thread;

    // The selection grows to the end of its thread range in the walk's direction; the remainder is walked last.
    RangeList list;
    if (backward) {
        selected.front().start = firstHolder->start;
        list.push_back({selected.back().end, lastHolder->end});
    } else {
        selected.back().end = lastHolder->end;
        list = selected;
    }
    Append(list, lastHolder + 1, thread.end());
    Append(list, thread.begin(), firstHolder);
    if (backward) {
        Append(list, selected.begin(), selected.end());
    } else {
        list.push_back({firstHolder->start, selected.front().start});
    }
    AppendGaps(story, selection, list);
    return list;
}

RangeList GetRangesToStoryEnd(const ITextModel& story, const RangeList& selection, bool backward) {
    RangeList selected = GetSelectedRanges(story, selection);
    if (selected.empty()) return {};
    const RangeList thread = GetThreadRanges(story);
    RangeData& last = selected.back();
    auto holder = FindHolderOfEnd(thread, last);
    if (holder == thread.end() && last.IsEmpty()) holder = std::ranges::find(thread, last.end, &RangeData::end);
    if (!Assert(holder != thread.end(), "i < storyRangeList.size()")) return {};

    if (backward) {
        RangeList list(thread.begin(), holder + 1);
        list.back().end = last.end;
        return list;
    }
    last.end = holder->end;
    Append(selected, holder + 1, thread.end());
    return selected;
}

RangeList JoinTouchingRanges(const RangeList& ranges) {
    RangeList joined;
    std::unordered_map<TextIndex, size_t> byStart;
    std::unordered_map<TextIndex, size_t> byEnd;
    const auto lookUp = [&joined](const auto& indices, TextIndex key) {
        const auto found = indices.find(key);
        return found == indices.end() ? joined.size() : found->second;
    };
    for (const RangeData& range : ranges) {
        const size_t index = std::min(lookUp(byEnd, range.start), lookUp(byStart, range.end));
        if (index == joined.size()) joined.push_back(range);
        RangeData& target = joined[index];
        byStart.erase(target.start);
        byEnd.erase(target.end);
        target = {std::min(target.start, range.start), std::max(target.end, range.end), target.lean};
        byStart[target.start] = byEnd[target.end] = index;
    }
    return joined;
}
