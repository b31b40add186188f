#pragma once

#include "host/core/IZQUnknown.h"

/// A host may put this on the text strider's boss to decide the direction of every walk, whatever the options say.
/// The stand-in does not.
class IWalkDirection : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x1DA07};

    virtual bool IsBackward() const = 0;
};
