/*
 * Works out which stretches of a story a walk covers, starting from a selection. The selection is
 * turned into walkable ranges, the thread ranges holding its two ends are found, and the rest of
 * the story is built around them, with LeaveOut keeping text from coming twice. The lists are in
 * reading order even for a backward walk; reversing them is left to the caller. A range's end is
 * the first position behind it.
 */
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
    // The result can be empty even for a selection that is not, so the callers test for that
    // before they use its front or back.
    for (const RangeData& range : selection) AppendWalkableRanges(story, range, selected);
    if (Assert(!selected.empty(), "newRangeList.size()")) {
        Assert(selected.back().end >= selected.back().start,
               "lastTextIndex >= newRangeList[lastRangeIndex].GetStart()");
    }
    return selected;
}

void AppendGaps(const ITextModel& story, const RangeList& selection, RangeList& out) {
    // Takes only the text between successive ranges: {10, 20}, {30, 40} gives {20, 30}. Ranges
    // that touch, overlap or run backwards give none.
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
    // The end of {10, 20} may already belong to the next thread range, so 19 is looked up instead.
    return FindHolder(ranges, selected.IsEmpty() ? selected.end : selected.end - 1);
}

void Append(RangeList& out, RangeIterator first, RangeIterator last) {
    out.insert(out.end(), first, last);
}

/// The thread ranges in reading order from `position`, which `holder` holds, to the story's end.
RangeList GetRestOfStory(const RangeList& thread, RangeIterator holder, TextIndex position) {
    // `holder` must be a real element. With {0, 50}, {50, 80} and position 30 the rest is {30,
    // 50}, {50, 80}.
    RangeList rest{{position, holder->end, holder->lean}};
    Append(rest, holder + 1, thread.end());
    return rest;
}

/// The same, going on from the story's start up to `position` again.
RangeList GetRoundFrom(const RangeList& thread, RangeIterator holder, TextIndex position) {
    RangeList round = GetRestOfStory(thread, holder, position);
    Append(round, thread.begin(), holder);
    // Closes the round: from 30 in {0, 50}, {50, 80} it ends with {0, 30}. If the position is the
    // holder's start, nothing is left to close.
    if (holder->start < position) round.push_back({holder->start, position, holder->lean});
    return round;
}

RangeList Concatenate(RangeList first, const RangeList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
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
    RangeList thread = GetThreadRanges(story);
    const auto firstHolder = FindHolder(thread, selected.front().start);
    const auto lastHolder = FindHolderOfEnd(thread, selected.back());
    // If either end lies in none of the thread ranges, there is no point to start the round from,
    // and the whole thread is returned in reading order.
    if (firstHolder == thread.end() || lastHolder == thread.end()) return thread;

    // The selection grows to the end of its thread range in the walk's direction. The rest of the story is the round
    // in reading order from the selection, without what the selection already holds: a selection across threads or
    // through an anchor need not be a stretch of the reading order.
    RangeList gaps;
    AppendGaps(story, selection, gaps);
    if (backward) {
        // In a thread {0, 100} the selection {40, 60} grows to {0, 60}. The round from 60 is {60,
        // 100}, {0, 60}, of which {60, 100} remains, so the list is {60, 100}, {0, 60}.
        selected.front().start = firstHolder->start;
        const RangeList round = GetRoundFrom(thread, lastHolder, selected.back().end);
        return Concatenate(Concatenate(LeaveOut(round, Concatenate(selected, gaps)), selected), gaps);
    }
    selected.back().end = lastHolder->end;
    const RangeList round = GetRoundFrom(thread, firstHolder, selected.front().start);
    // For {10, 20}, {30, 40} in a thread {0, 100} the selection grows to {10, 20}, {30, 100}. The
    // round from 10 leaves {0, 10}, and the gap {20, 30} comes last.
    return Concatenate(Concatenate(selected, LeaveOut(round, Concatenate(selected, gaps))), gaps);
}

RangeList GetRangesToStoryEnd(const ITextModel& story, const RangeList& selection, bool backward) {
    RangeList selected = GetSelectedRanges(story, selection);
    if (selected.empty()) return {};
    const RangeList thread = GetThreadRanges(story);
    RangeData& last = selected.back();
    auto holder = FindHolderOfEnd(thread, last);
    // A caret behind the last character of a thread range may be held by none, so the range that
    // ends there is taken.
    if (holder == thread.end() && last.IsEmpty()) holder = std::ranges::find(thread, last.end, &RangeData::end);
    if (!Assert(holder != thread.end(), "i < storyRangeList.size()")) return {};

    // Everything from the story's start to the selection's end: with {0, 50}, {50, 80} and the
    // selection {60, 70} this is {0, 50}, {50, 70}.
    if (backward) {
        RangeList list(thread.begin(), holder + 1);
        list.back().end = last.end;
        return list;
    }
    last.end = holder->end;
    auto firstHolder = FindHolder(thread, selected.front().start);
    if (firstHolder == thread.end()) firstHolder = holder;
    // If no range holds the selection's start, the holder of its end stands in, and the maximum
    // keeps the position from falling in front of that range.
    const TextIndex first = std::max(selected.front().start, firstHolder->start);
    return Concatenate(selected, LeaveOut(GetRestOfStory(thread, firstHolder, first), selected));
}

RangeList LeaveOut(const RangeList& ranges, RangeList covered) {
    // An empty range covers nothing, yet it would split a range that it lies in.
    std::erase_if(covered, [](const RangeData& range) { return range.IsEmpty(); });
    std::ranges::sort(covered, {}, &RangeData::start);
    RangeList merged;
    for (const RangeData& range : covered) {
        // Overlapping and touching ranges become one, so that the ends rise along with the starts.
        // The binary search by end below relies on it.
        if (!merged.empty() && range.start <= merged.back().end) {
            merged.back().end = std::max(merged.back().end, range.end);
        } else {
            merged.push_back(range);
        }
    }
    RangeList remaining;
    for (RangeData range : ranges) {
        bool wasCut = false;
        for (auto cut = std::ranges::upper_bound(merged, range.start, {}, &RangeData::end);
             cut != merged.end() && cut->start < range.end; ++cut) {
            // What lies before the cut is kept, and the range goes on behind it: {0, 100} without
            // {20, 30} and {90, 120} gives {0, 20} and {30, 90}.
            if (range.start < cut->start) remaining.push_back({range.start, cut->start, range.lean});
            range.start = std::max(range.start, cut->end);
            wasCut = true;
        }
        // A caret that no cut touches is kept although it is empty; a range that is covered to its
        // end is dropped.
        if (!wasCut || range.start < range.end) remaining.push_back(range);
    }
    return remaining;
}

RangeList JoinTouchingRanges(const RangeList& ranges) {
    RangeList joined;
    std::unordered_map<TextIndex, size_t> byStart;
    std::unordered_map<TextIndex, size_t> byEnd;
    // The size stands for not found. It is greater than any index in use, so the minimum below
    // prefers a hit.
    const auto lookUp = [&joined](const auto& indices, TextIndex key) {
        const auto found = indices.find(key);
        return found == indices.end() ? joined.size() : found->second;
    };
    for (const RangeData& range : ranges) {
        // The pieces need not be neighbours in the list, and the joined range keeps the place of
        // the earlier one: {40, 60}, {80, 90}, {0, 40} gives {0, 60}, {80, 90}.
        const size_t index = std::min(lookUp(byEnd, range.start), lookUp(byStart, range.end));
        if (index == joined.size()) joined.push_back(range);
        RangeData& target = joined[index];
        // The old borders go before the new ones are entered, or a later range could be matched to
        // a border that now lies inside the joined range.
        byStart.erase(target.start);
        byEnd.erase(target.end);
        target = {std::min(target.start, range.start), std::max(target.end, range.end), target.lean};
        byStart[target.start] = byEnd[target.end] = index;
    }
    return joined;
}

bool JoinsWithinThread(const ITextModel& story, TextIndex end) {
    // True if the thread found at `end` began before it. In a thread {0, 100} that holds for 60,
    // but not for 100 if another thread begins there.
    return story.GetSpan(end).start < end;
}
