/*
 * Stores the runs in two stacks, of which the first ends with the run at the cursor. Find searches
 * them without changing anything, while Set and Stretch first bring the cursor to the run they
 * change.
 */
#include "text/RunTable.h"

#include <algorithm>

namespace standin {

RunTable::Run RunTable::Find(TextIndex position) const {
    if (position < CursorEnd()) {
        const auto next = std::ranges::upper_bound(fBefore, position, {}, &Entry::offset);
        return {{next[-1].offset, next == fBefore.end() ? CursorEnd() : next->offset}, next[-1].value};
    }
    // Offsets here are distances from the text's end to the run's start. With length 20 and runs
    // at 12 and 16, position 13 is 7 from the end, which finds offset 8: the run from 12 to 16.
    const auto run = std::ranges::lower_bound(fAfter, fLength - position, {}, &Entry::offset);
    return {{fLength - run->offset, run == fAfter.begin() ? fLength : fLength - run[-1].offset}, run->value};
}

void RunTable::Append(int32_t length, Value value) {
    if (length > 0 && (fBefore.empty() || fBefore.back().value != value)) fBefore.push_back({fLength, value});
    fLength += length;
}

void RunTable::Set(RangeData range, Value value) {
    // Setting 3 to 6 in a run from 0 to 10 leaves its head before the cursor and puts its tail,
    // from 6, behind it.
    const Run old = Seek(range.start);
    if (range.end < old.range.end) fAfter.push_back({fLength - range.end, old.value});
    if (range.start == old.range.start) fBefore.pop_back();
    // Here and in the next line, a neighbour with the same value absorbs the range, so that
    // neighbours still differ.
    if (fBefore.empty() || fBefore.back().value != value) fBefore.push_back({range.start, value});
    if (!fAfter.empty() && fAfter.back().value == value) fAfter.pop_back();
}

void RunTable::MoveCursorTo(TextIndex position) {
    const auto moveTop = [this](std::vector<Entry>& from, std::vector<Entry>& to) {
        // The same subtraction turns a start into a distance from the end and back.
        to.push_back({fLength - from.back().offset, from.back().value});
        from.pop_back();
    };
    while (position < fBefore.back().offset) moveTop(fBefore, fAfter);
    while (!fAfter.empty() && position >= CursorEnd()) moveTop(fAfter, fBefore);
}

}  // namespace standin
