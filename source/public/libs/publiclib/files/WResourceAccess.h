#pragma once

#include "host/core/Types.h"

struct ResourceFileInfo {
    int16_t openCount = 0;
    ZQString file;
};

/// That of the module's own file.
ResourceFileInfo& GetGlobalResourceFileInfo();
void SetResourceFile(ZQString file);

/// Holds a resource file open for as long as it lives.
class WResourceAccess {
public:
    explicit WResourceAccess(ResourceFileInfo& info) : fInfo(info) { ++fInfo.openCount; }
    ~WResourceAccess() {
        if (fInfo.openCount > 0) --fInfo.openCount;
    }
    WResourceAccess(const WResourceAccess&) = delete;
    WResourceAccess& operator=(const WResourceAccess&) = delete;

    const ZQString& GetResourceFile() const { return fInfo.file; }

private:
    ResourceFileInfo& fInfo;
};
