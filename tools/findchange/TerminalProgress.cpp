/*
 * Draws progress bars on standard error and turns Ctrl-C into a flag that WasCancelled reads. The
 * constructor hands both functions to the environment; the destructor withdraws them before it
 * puts back the earlier signal handler.
 */
#include "TerminalProgress.h"

#include <unistd.h>

#include <iostream>

#include "core/Environment.h"

namespace {

volatile std::sig_atomic_t gWasInterrupted = 0;

void DrawBar(const ZQString& title, int32_t percent) {
    constexpr int32_t kWidth = 40;
    ZQString line = "\r\033[K";
    if (percent >= 0) {
        // At 50 percent, 50 * 40 / 100 gives 20 marks, and resize adds 20 dots.
        ZQString bar(percent * kWidth / 100, '#');
        bar.resize(kWidth, '.');
        line += title + " [" + bar + "] " + std::to_string(percent) + "%";
    }
    std::cerr << line;
}

}  // namespace

TerminalProgress::TerminalProgress() {
    if (!isatty(STDERR_FILENO)) return;
    fOtherHandler = std::signal(SIGINT, [](int) { gWasInterrupted = 1; });
    const auto drawChanges = [shown = -1](const ZQString& title, int32_t percent) mutable {
        if (std::exchange(shown, percent) != percent) DrawBar(title, percent);
    };
    standin::TheEnvironment().progressDisplay = {drawChanges, WasCancelled};
}

TerminalProgress::~TerminalProgress() {
    if (fOtherHandler == SIG_ERR) return;
    standin::TheEnvironment().progressDisplay = {};
    std::signal(SIGINT, fOtherHandler);
}

bool TerminalProgress::WasCancelled() {
    return gWasInterrupted != 0;
}
