/*
 * Reports progress through a range of positions as a percentage to the environment's display, if
 * it has one, and polls for cancellation.
 */
#include "host/ui/ProgressBar.h"

#include <algorithm>

#include "core/Environment.h"
#include "host/core/StringUtils.h"

using standin::TheEnvironment;

// The range is at least 1 long, so SetPosition never divides by zero: 5 to 5 becomes 5 to 6.
RangeProgressBar::RangeProgressBar(std::string_view titleKey, int32_t first, int32_t last)
    : fTitle(StringUtils::Translate(titleKey)), fFirst(first), fLast(std::max(last, first + 1)) {}

RangeProgressBar::~RangeProgressBar() {
    // A value of -1 lies outside the 0 to 100 that SetPosition sends, and marks the end.
    if (const auto& draw = TheEnvironment().progressDisplay.draw) draw(fTitle, -1);
}

void RangeProgressBar::SetPosition(int32_t position) {
    // The 64-bit type keeps done * 100 from overflowing: 30,000,000 steps would give
    // 3,000,000,000, too much for 32 bits.
    const int64_t done = std::clamp(position, fFirst, fLast) - fFirst;
    if (const auto& draw = TheEnvironment().progressDisplay.draw) {
        draw(fTitle, static_cast<int32_t>(done * 100 / (fLast - fFirst)));
    }
}

bool RangeProgressBar::WasCancelled() {
    standin::Environment& environment = TheEnvironment();
    ++environment.recorder.cancelPolls;
    const auto& askUser = environment.progressDisplay.wasCancelled;
    // Cancellation sticks: once set, later polls cannot clear it.
    if (standin::Faults::Strikes(environment.faults.cancelPollCountdown) || (askUser && askUser())) fCancelled = true;
    return fCancelled;
}
