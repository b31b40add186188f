#pragma once

#include "host/core/Types.h"

class BaseProgressBar {
public:
    virtual ~BaseProgressBar() = default;

    virtual void SetPosition(int32_t position) = 0;
    /// Polls the user's cancel. Once it has answered true it always does.
    virtual bool WasCancelled() = 0;
};

/// Shown for as long as it lives.
class RangeProgressBar final : public BaseProgressBar {
public:
    RangeProgressBar(std::string_view titleKey, int32_t first, int32_t last);
    ~RangeProgressBar() override;
    RangeProgressBar(const RangeProgressBar&) = delete;
    RangeProgressBar& operator=(const RangeProgressBar&) = delete;

    void SetPosition(int32_t position) override;
    bool WasCancelled() override;

private:
    ZQString fTitle;
    int32_t fFirst;
    int32_t fLast;
    bool fCancelled = false;
};
