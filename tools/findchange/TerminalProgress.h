#pragma once

#include <csignal>

/// For as long as it lives, and if standard error is a terminal: draws progress bars there, and makes Ctrl-C their
/// cancel.
class TerminalProgress {
public:
    TerminalProgress();
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    static bool WasCancelled();

private:
    void (*fOtherHandler)(int) = SIG_ERR;
};
