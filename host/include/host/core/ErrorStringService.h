#pragma once

#include "host/core/IZQUnknown.h"

/// Words the error codes of one plug-in. The host asks every boss class that has this interface.
class IErrorStringService : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x123};

    /// Empty for a code that is not the plug-in's.
    virtual ZQString GetErrorString(ErrorCode code) const = 0;
};

/// Takes the wordings from a string resource of the plug-in.
class CErrorStringService : public CZQUnknown<IErrorStringService> {
public:
    CErrorStringService(IZQUnknown* boss, PluginID plugIn, int32_t resource)
        : CZQUnknown(boss), fPlugIn(plugIn), fResource(resource) {}

    ZQString GetErrorString(ErrorCode code) const override;

private:
    PluginID fPlugIn;
    int32_t fResource;
};

namespace ErrorUtils {

/// Empty when no service knows the code.
ZQString ZQGetErrorString(ErrorCode code);

}  // namespace ErrorUtils
