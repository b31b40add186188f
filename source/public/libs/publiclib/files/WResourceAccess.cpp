/*
 * Keeps the module's one resource file record, made on first use; setting a file replaces it
 * whole, open count included.
 */
#include "files/WResourceAccess.h"

#include "host/core/Assert.h"

ResourceFileInfo& GetGlobalResourceFileInfo() {
    static ResourceFileInfo info;
    return info;
}

void SetResourceFile(ZQString file) {
    ResourceFileInfo& info = GetGlobalResourceFileInfo();
    Assert(info.openCount <= 0, "SetResourceFile: Cannot set a  global resource file; The current one is in use/open");
    info = {.file = std::move(file)};
}
