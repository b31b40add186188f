#pragma once

#include "FindChangeTypes.h"
#include "host/core/IZQUnknown.h"

/// On every strider client: what it is to do with the text that it is given.
class IFindChangeAction : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x8412};

    virtual void SetAction(FindChangeActionKind action) = 0;
    virtual FindChangeActionKind GetAction() const = 0;
};
