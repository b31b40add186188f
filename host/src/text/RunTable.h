#pragma once

#include <vector>

#include "host/text/RangeData.h"

namespace standin {

/// A number for every character of a text, kept as runs. No run is empty, and neighbours differ.
///
/// The runs lie in two stacks that meet at a cursor. Those before it know their start and those behind it their
/// distance from the text's end, so a change of length at the cursor touches none of them.
class RunTable {
public:
    using Value = uint32_t;

    struct Run {
        RangeData range;
        Value value;
    };

    /// The run that holds `position`, which must lie in the text; in logarithmic time.
    Run Find(TextIndex position) const;
    /// The same by moving the cursor there, which is faster near the latest edit.
    Run Seek(TextIndex position) {
        if (position < fBefore.back().offset || position >= CursorEnd()) MoveCursorTo(position);
        return {{fBefore.back().offset, CursorEnd()}, fBefore.back().value};
    }

    /// For a table that is being built.
    void Append(int32_t length, Value value);
    /// `range` must be part of one run, or all of it, and not empty.
    void Set(RangeData range, Value value);
    /// Makes the run that holds `position` longer or shorter. Some of it must remain.
    void Stretch(TextIndex position, int32_t growth) {
        Seek(position);
        fLength += growth;
    }

private:
    struct Entry {
        int32_t offset;
        Value value;
    };

    TextIndex CursorEnd() const { return fAfter.empty() ? fLength : fLength - fAfter.back().offset; }
    void MoveCursorTo(TextIndex position);

    std::vector<Entry> fBefore;  // up to the cursor's run, which is the last
    std::vector<Entry> fAfter;   // from the text's end backward
    int32_t fLength = 0;
};

}  // namespace standin
