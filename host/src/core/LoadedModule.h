#pragma once

#include "host/core/IPlugIn.h"

/// A plug-in's shared library, mapped into the process for good: its thread-local objects are destroyed only when their
/// thread ends.
struct LoadedModule {
    /// Throws std::runtime_error when the file is no plug-in.
    explicit LoadedModule(ZQString path);

    ZQString file;
    IPlugIn* plugIn = nullptr;
};
