#pragma once

#include "host/core/IZQUnknown.h"

class IReplaceAllTextData;

inline constexpr ZQIID IID_IREPLACEALLTEXTUTIL{0x841A};

/// On the utilities boss.
class IReplaceAllTextUtil : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IREPLACEALLTEXTUTIL;

    /// Gives every recorded hit its formats and its new text, in batches from the end of the story. Answers kFailure
    /// for a cancel, and a failed command's code; the batches already applied are then the caller's to take back.
    virtual ErrorCode ApplyReplacements(IReplaceAllTextData* data) = 0;
};
