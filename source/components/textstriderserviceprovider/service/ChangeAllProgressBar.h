#pragma once

#include <optional>

#include "ITextStriderClient.h"
#include "ITextStriderProgressMonitor.h"
#include "host/ui/ProgressBar.h"

/// Shows the bar of a change-all, and lends it to the client, for as long as it lives. There is no bar for a client
/// that is nil or has no progress monitor.
class ChangeAllProgressBar {
public:
    explicit ChangeAllProgressBar(const ITextStriderClient* client) : fMonitor(client) {
        if (fMonitor) fMonitor->SetProgress(&fBar.emplace("Replacing text...", 0, 100));
    }
    ~ChangeAllProgressBar() {
        if (fMonitor) fMonitor->SetProgress(nullptr);
    }
    ChangeAllProgressBar(const ChangeAllProgressBar&) = delete;
    ChangeAllProgressBar& operator=(const ChangeAllProgressBar&) = delete;

private:
    InterfacePtr<ITextStriderProgressMonitor> fMonitor;
    std::optional<RangeProgressBar> fBar;
};
