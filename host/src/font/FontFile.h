#pragma once

#include <array>
#include <unordered_map>

#include "font/ReverseLookup.h"

namespace standin {

/// What is read from the file of one face. It turns the places of glyphs in the file into glyph IDs and back.
class FontFile {
public:
    /// `index` is Fontconfig's: the face in the low half, the named instance of a variable font in the high one.
    /// A file that cannot be read gives a font without glyphs.
    FontFile(const ZQString& path, int32_t index);

    hb_font_t* GetFont() const { return fFont.get(); }
    int32_t GetGlyphCount() const { return static_cast<int32_t>(hb_face_get_glyph_count(fFace.get())); }
    const std::optional<CIDInfo>& GetCIDInfo() const { return fCIDInfo; }
    bool IsUnicodeFont() const { return fIsUnicodeFont; }
    const std::vector<ZQReal>& GetDesignAxes() const { return fDesignAxes; }
    /// Sorted.
    const std::vector<uint32_t>& GetFeatures() const { return fFeatures; }
    /// The glyph of each code of the font's one-byte encoding.
    std::span<const GlyphID> GetSingleByteGlyphs() const { return fSingleByteGlyphs; }

    GlyphID IDOf(uint32_t place) const { return place < fCIDs.size() ? fCIDs[place] : static_cast<GlyphID>(place); }
    std::optional<uint32_t> PlaceOf(GlyphID glyph) const;
    /// Nil for a glyph that the font lacks. The first call works them out for all glyphs.
    const GlyphOrigins* GetOrigins(GlyphID glyph) const;

private:
    void ReadEncodings(const ZQString& path, int32_t index);

    HBFace fFace;
    HBFont fFont;
    std::vector<ZQReal> fDesignAxes;
    std::vector<uint32_t> fFeatures;
    bool fIsUnicodeFont = false;
    std::array<GlyphID, 256> fSingleByteGlyphs{};
    std::optional<CIDInfo> fCIDInfo;
    std::vector<GlyphID> fCIDs;  // by place; empty unless CID-keyed
    std::unordered_map<GlyphID, uint32_t> fPlacesOfCIDs;
    mutable std::vector<GlyphOrigins> fOrigins;
};

}  // namespace standin
