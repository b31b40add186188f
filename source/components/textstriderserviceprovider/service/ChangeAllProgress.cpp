/*
 * Turns search positions into percentages for the bar and limits how often the user's cancel is
 * asked for. BeginPiece must come first, since it sets the scale for the other steps.
 */
#include "service/ChangeAllProgress.h"

#include <limits>

#include "IReplaceAllTextData.h"
#include "host/ui/ProgressBar.h"

namespace {

constexpr int64_t kPercentBetweenPolls = 11;

}  // namespace

bool ChangeAllProgress::WasCancelled() const {
    return fBar && fBar->WasCancelled();
}

void ChangeAllProgress::BeginPiece(const StriderPiece& piece) {
    fPiece = piece;
    const int64_t length = piece.safeEnd - piece.safeStart;
    const int64_t share = piece.percentEnd - piece.percentStart;
    // Rounded up: 1000 characters over 30 percent give 11029 / 30, so 367 between polls. Without a
    // bar or a share the stride is too long to be reached.
    fStride = fBar && length > 0 && share > 0 ? (kPercentBetweenPolls * length + share - 1) / share
                                              : std::numeric_limits<int64_t>::max();
    ShowSearched(piece.position);
}

void ChangeAllProgress::EndPiece() {
    ShowSearched(fPiece.backward ? fPiece.safeStart : fPiece.safeEnd);
}

void ChangeAllProgress::HandOver(IReplaceAllTextData& data) {
    data.SetProgressBar(fBar);
    data.SetProgressStart(fShown);
    data.SetProgressEnd(fPiece.percentEnd);
    // The next story's search starts from here.
    fStoryStart = fPiece.percentEnd;
}

bool ChangeAllProgress::Step(TextIndex position) {
    if (WasCancelled()) return false;
    ShowSearched(position);
    return true;
}

void ChangeAllProgress::ShowSearched(TextIndex position) {
    fLastPosition = position;
    const int64_t length = fPiece.safeEnd - fPiece.safeStart;
    const int64_t searched = fPiece.backward ? fPiece.safeEnd - position : position - fPiece.safeStart;
    const int64_t share = fPiece.percentEnd - fPiece.percentStart;
    const auto done = static_cast<int32_t>(length > 0 ? searched * share / length : share);
    // For a single piece from 20 to 60 percent, the search moves the bar from (20 + 20 + 0) / 2 =
    // 20 to (20 + 20 + 40) / 2 = 40.
    fShown = (fStoryStart + fPiece.percentStart + done) / 2;
    if (fBar) fBar->SetPosition(fShown);
}
