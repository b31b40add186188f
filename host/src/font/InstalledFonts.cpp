/*
 * Lists the system's fonts through Fontconfig and keeps the TrueType and CFF faces that have all
 * their names. ListFaces runs once, ReadFace turns each pattern into an InstalledFace, and the
 * sorted result stays in place for the rest of the process.
 */
#include "font/InstalledFonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "font/HarfBuzz.h"

namespace standin {
namespace {

std::vector<ZQString> GetStrings(const FcPattern* pattern, const char* property) {
    std::vector<ZQString> strings;
    FcChar8* value = nullptr;
    // A property can hold several values, numbered from 0; the first number without a match ends
    // the list. An absent property gives an empty one.
    for (int n = 0; FcPatternGetString(pattern, property, n, &value) == FcResultMatch; ++n) {
        strings.emplace_back(reinterpret_cast<const char*>(value));
    }
    return strings;
}

ZQString GetString(const FcPattern* pattern, const char* property) {
    const std::vector<ZQString> strings = GetStrings(pattern, property);
    return strings.empty() ? ZQString() : strings.front();
}

std::optional<InstalledFace> ReadFace(const FcPattern* pattern) {
    const ZQString format = GetString(pattern, FC_FONTFORMAT);
    InstalledFace face{GetString(pattern, FC_POSTSCRIPT_NAME), GetStrings(pattern, FC_FAMILY),
                       GetStrings(pattern, FC_STYLE), format == "TrueType", GetString(pattern, FC_FILE)};
    FcPatternGetInteger(pattern, FC_INDEX, 0, &face.index);
    // Other code takes the first family and style name without checking that there is one, so a
    // face lacking either must not get into the list.
    const bool isNamed = !face.postScriptName.empty() && !face.familyNames.empty() && !face.styleNames.empty();
    return isNamed && (face.isTrueType || format == "CFF") ? std::optional(std::move(face)) : std::nullopt;
}

std::vector<InstalledFace> ListFaces() {
    // The patterns belong to this configuration and go with it at the end of the function, so the
    // faces hold copies of their strings.
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const FcFontSet* fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
    std::vector<InstalledFace> faces;
    for (int n = 0; fonts && n < fonts->nfont; ++n) {
        if (std::optional<InstalledFace> face = ReadFace(fonts->fonts[n])) faces.push_back(std::move(*face));
    }
    // Path and index settle the order among faces of the same name, so that it does not depend on
    // the order in which Fontconfig found them.
    std::ranges::sort(faces, {},
                      [](const InstalledFace& face) { return std::tie(face.postScriptName, face.path, face.index); });
    return faces;
}

}  // namespace

const std::vector<InstalledFace>& GetInstalledFaces() {
    // Fonts and families keep pointers to these entries, so the vector must not be changed after
    // this.
    static const std::vector<InstalledFace> kFaces = ListFaces();
    return kFaces;
}

}  // namespace standin
