#pragma once

#include "host/core/IZQUnknown.h"

class BaseProgressBar;

inline constexpr ZQIID IID_ITEXTSTRIDERPROGRESSMONITOR{0x8414};

/// On a client's boss: the progress bar of a change-all. Not owned; whoever sets one clears it before it goes.
class ITextStriderProgressMonitor : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_ITEXTSTRIDERPROGRESSMONITOR;

    virtual BaseProgressBar* GetProgress() const = 0;
    virtual void SetProgress(BaseProgressBar* bar) = 0;
};
