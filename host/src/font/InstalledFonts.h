#pragma once

#include <memory>

#include "host/font/IZQFont.h"

namespace standin {

class FontFile;

/// One face as Fontconfig lists it. Of its names, the first is the proper one.
struct InstalledFace {
    ZQString postScriptName;
    std::vector<ZQString> familyNames;
    std::vector<ZQString> styleNames;
    bool isTrueType = false;
    ZQString path;
    int32_t index = 0;
    mutable std::shared_ptr<const FontFile> file;  ///< from the first question about a glyph on
};

/// The OpenType faces of this machine, ordered by PostScript name. The first call lists them for the whole process.
const std::vector<InstalledFace>& GetInstalledFaces();

InterfacePtr<IZQFont> CreateFont(const InstalledFace& face);

}  // namespace standin
