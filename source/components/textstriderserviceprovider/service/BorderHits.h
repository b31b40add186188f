#pragma once

#include "ITextStriderClient.h"
#include "host/text/ITextFocus.h"

/// Two ranges of a walk meet at the wrap point and behind every anchor, and an empty hit there belongs to both. This
/// remembers such hits of one story, through its edits, so that the second range does not report them again.
class BorderHits {
public:
    bool WasReported(const StriderPiece& piece, RangeData hit) const;

    /// For every hit that a find stops at.
    void SetCurrent(const StriderPiece& piece, RangeData hit);
    /// The text that the current hit was changed to may lie in either range, or between them.
    void CurrentWasChangedTo(RangeData text);
    /// Lets the current hit be found once more.
    void ForgetCurrent();
    void Clear();

private:
    /// In the order of the walk. The current hit, if it is among them, is the last.
    std::vector<InterfacePtr<ITextFocus>> fHits;
    bool fHoldsCurrent = false;
};
