#pragma once

#include "host/core/IZQUnknown.h"

inline constexpr ZQIID IID_IHOSTA471{0xA471};

/// On the session: on whose behalf a search runs.
class IFindChangeState : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IHOSTA471;

    virtual bool IsFindChangePanelActive() const = 0;
    virtual bool IsSpellCheckActive() const = 0;
    virtual bool IsScriptSearchActive() const = 0;

    virtual void SetFindChangePanelActive(bool active) = 0;
    virtual void SetSpellCheckActive(bool active) = 0;
    virtual void SetScriptSearchActive(bool active) = 0;
};
