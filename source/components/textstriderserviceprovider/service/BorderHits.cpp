/*
 * Keeps a focus on hits that touch the border of a walked range, so that their place can still be
 * told after edits. SetCurrent notes the hit, CurrentWasChangedTo moves it to its new text, and
 * the two queries compare later ranges and hits with the list.
 */
#include "service/BorderHits.h"

#include <algorithm>

namespace {

/// The ends of a thread are no borders: no other range reaches them.
bool TouchesBorder(const ITextModel* story, RangeData hit, RangeData range) {
    if (hit.start != range.start && hit.end != range.end) return false;
    return hit.end == range.end || range.start > story->GetSpan(hit.start).start;
}

}  // namespace

RangeData BorderHits::LeaveOutNewText(RangeData range) const {
    for (const Hit& hit : fHits) {
        const RangeData text = hit.text->GetCurrentRange();
        // With new text at 8 to 12, a range of 10 to 20 becomes 12 to 20. The bounds here and
        // below keep a fully covered range from turning inside out.
        if (text.Contains(range.start)) range.start = std::min(text.end, range.end);
        if (text.Contains(range.end - 1)) range.end = std::max(text.start, range.start);
    }
    return range;
}

bool BorderHits::WasReported(RangeData hit) const {
    return hit.IsEmpty() && std::ranges::any_of(fHits, [at = hit.start](const Hit& reported) {
               const RangeData text = reported.text->GetCurrentRange();
               // After an empty hit both ends of its text are taken; after another, an empty hit
               // at either end is still new.
               return reported.wasEmpty ? text.start <= at && at <= text.end : text.start < at && at < text.end;
           });
}

void BorderHits::SetCurrent(const ITextModel* story, RangeData hit, RangeData walkedRange) {
    fCurrent = nullptr;
    if (!TouchesBorder(story, hit, walkedRange)) return;
    fCurrent = InterfacePtr<IFocusMgr>(story)->NewFocus(hit, kTextFocusBoss);
    if (fCurrent && hit.IsEmpty()) fHits.push_back({fCurrent, true});
}

void BorderHits::CurrentWasChangedTo(RangeData text) {
    if (!fCurrent) return;
    fCurrent->SetRange(text);
    // An empty hit is already last in the list from SetCurrent and must not be added twice.
    if (fHits.empty() || fHits.back().text != fCurrent) fHits.push_back({fCurrent, false});
    fCurrent = nullptr;
}

void BorderHits::ForgetCurrent() {
    if (!fHits.empty() && fHits.back().text == fCurrent) fHits.pop_back();
    fCurrent = nullptr;
}

void BorderHits::Clear() {
    fHits.clear();
    fCurrent = nullptr;
}
