#pragma once

#include <cstdlib>

#include "ITextStriderClient.h"

class BaseProgressBar;
class IReplaceAllTextData;

/// Moves the bar of a change-all, if there is one. Searching a story takes the first half of that story's share of the
/// bar, and changing it the second.
class ChangeAllProgress {
public:
    ChangeAllProgress(BaseProgressBar* bar, int32_t firstPercent) : fBar(bar), fStoryStart(firstPercent) {}

    bool WasCancelled() const;

    void BeginPiece(const StriderPiece& piece);
    /// Asks the user only when the search has come a good way since the last time. False for a cancel.
    bool SearchHasReached(TextIndex position) { return std::abs(position - fLastPosition) < fStride || Step(position); }
    void EndPiece();
    /// Leaves the rest of the story's share to the application of its records.
    void HandOver(IReplaceAllTextData& data);

private:
    bool Step(TextIndex position);
    void ShowSearched(TextIndex position);

    BaseProgressBar* fBar;
    int32_t fStoryStart;
    int32_t fShown = 0;
    StriderPiece fPiece;
    TextIndex fLastPosition = 0;
    int64_t fStride = 0;
};
