#include "service/BorderHits.h"

#include <algorithm>

namespace {

bool IsEmptyAtBorder(const StriderPiece& piece, RangeData hit) {
    if (!hit.IsEmpty() || (hit.start != piece.safeStart && hit.start != piece.safeEnd)) return false;
    return piece.safeEnd - piece.safeStart < piece.story->GetSpan(hit.start).Length() - 1;
}

}  // namespace

bool BorderHits::WasReported(const StriderPiece& piece, RangeData hit) const {
    if (fHits.empty() || !IsEmptyAtBorder(piece, hit)) return false;
    return std::any_of(fHits.rbegin(), fHits.rend(), [&](const InterfacePtr<ITextFocus>& focus) {
        const RangeData reported = focus->GetCurrentRange();
        return hit.start == reported.start || hit.start == reported.end;
    });
}

void BorderHits::SetCurrent(const StriderPiece& piece, RangeData hit) {
    InterfacePtr<ITextFocus> focus;
    if (IsEmptyAtBorder(piece, hit)) focus = InterfacePtr<IFocusMgr>(piece.story)->NewFocus(hit, kTextFocusBoss);
    fHoldsCurrent = focus != nullptr;
    if (focus) fHits.push_back(std::move(focus));
}

void BorderHits::CurrentWasChangedTo(RangeData text) {
    if (std::exchange(fHoldsCurrent, false)) fHits.back()->SetRange(text);
}

void BorderHits::ForgetCurrent() {
    if (std::exchange(fHoldsCurrent, false)) fHits.pop_back();
}

void BorderHits::Clear() {
    fHits.clear();
    fHoldsCurrent = false;
}
