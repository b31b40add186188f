#pragma once

#include "host/text/ITextModel.h"

/// A search whose criteria have been set beforehand, for callers that need not know what it looks for.
template <class Result>
class IJ7SearchFunObj : public IZQUnknown {
public:
    /// Puts the first hit of [start, start + length) into `out` and answers with the position from which to go on.
    /// Without a hit it answers kInvalidTextIndex and leaves `out` alone.
    virtual TextIndex Search(const ITextModel* model, TextIndex start, int32_t length, Result& out) const = 0;
};
