#pragma once

#include "host/text/ITextFocus.h"

/// Two ranges of a walk can meet, as they do at the wrap point. An empty hit there belongs to both, and what a change
/// inserts there may come to lie in the one that is still to be searched. This remembers the hits at such
/// borders in one story, through its edits, so that neither is found a second time.
class BorderHits {
public:
    /// `range` without the new text at its ends.
    RangeData LeaveOutNewText(RangeData range) const;
    bool WasReported(RangeData hit) const;

    /// For every hit that a find stops at, with the range of the walk that it lies in.
    void SetCurrent(const ITextModel* story, RangeData hit, RangeData walkedRange);
    void CurrentWasChangedTo(RangeData text);
    /// Lets the current hit be found once more.
    void ForgetCurrent();
    void Clear();

private:
    struct Hit {
        InterfacePtr<ITextFocus> text;
        bool wasEmpty;
    };

    std::vector<Hit> fHits;  // those that were empty or changed
    InterfacePtr<ITextFocus> fCurrent;
};
