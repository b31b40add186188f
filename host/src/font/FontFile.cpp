/*
 * Reads a font file twice over: through HarfBuzz for glyphs, features and axes, and through
 * FreeType for the character collection and the encodings. The constructor does all of this except
 * the origins of glyphs, which GetOrigins works out when first asked. In a CID-keyed font the
 * glyph IDs are CIDs, and two tables filled by ReadEncodings lead from place to CID and back; in
 * other fonts ID and place are the same number.
 */
#include "font/FontFile.h"

#include <freetype/freetype.h>
#include <freetype/ftcid.h>

#include <algorithm>

namespace standin {
namespace {

// Splits Fontconfig's index: 131073 is 2 * 65536 + 1, which means face 1 and its second named
// instance.
constexpr int32_t kFacesPerInstance = 1 << 16;

std::vector<uint32_t> ListFeatures(hb_face_t* face) {
    // The first call only asks for the number of tags, the second fills the list. A tag can recur
    // for several scripts and languages, hence the removal of duplicates, which needs the sorting
    // before it.
    unsigned count = hb_ot_layout_table_get_feature_tags(face, HB_OT_TAG_GSUB, 0, nullptr, nullptr);
    std::vector<uint32_t> tags(count);
    hb_ot_layout_table_get_feature_tags(face, HB_OT_TAG_GSUB, 0, &count, tags.data());
    std::ranges::transform(tags, tags.begin(), SwapTag);
    std::ranges::sort(tags);
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    return tags;
}

/// `instance` is counted from 1; 0 is the font's default.
std::vector<float> ReadDesignAxes(hb_face_t* face, unsigned instance) {
    unsigned count = hb_ot_var_get_axis_count(face);
    std::vector<hb_ot_var_axis_info_t> axes(count);
    hb_ot_var_get_axis_infos(face, 0, &count, axes.data());
    std::vector<float> values(axes.size());
    std::ranges::transform(axes, values.begin(), &hb_ot_var_axis_info_t::default_value);
    // The defaults are written first and remain for instance 0. HarfBuzz counts instances from 0,
    // hence the subtraction.
    if (instance > 0) hb_ot_var_named_instance_get_design_coords(face, instance - 1, &count, values.data());
    return values;
}

/// FT_IS_CID_KEYED is false for a CID-keyed font inside an OpenType file, so the registry has to tell.
std::optional<CIDInfo> ReadCollection(FT_Face face) {
    const char* registry = nullptr;
    const char* ordering = nullptr;
    FT_Int supplement = 0;
    if (FT_Get_CID_Registry_Ordering_Supplement(face, &registry, &ordering, &supplement) != 0) return std::nullopt;
    if (!registry || !ordering) return std::nullopt;
    return CIDInfo{registry, ordering, supplement};
}

std::vector<GlyphID> ReadCIDs(FT_Face face) {
    std::vector<GlyphID> cids;
    for (FT_UInt place = 0; place < face->num_glyphs; ++place) {
        FT_UInt cid = 0;
        FT_Get_CID_From_Glyph_Index(face, place, &cid);
        // One entry is added per place even if the lookup fails and leaves 0, because the position
        // in this list is the place.
        cids.push_back(static_cast<GlyphID>(cid));
    }
    return cids;
}

// Works on a sorted copy, since the caller's list must stay in the order of places. The CIDs 5, 1,
// 2, 3 give the ranges 1 to 3 and 5 to 5; a repeated CID just falls into the current range.
std::vector<CIDRange> GatherRanges(std::vector<GlyphID> cids) {
    std::ranges::sort(cids);
    std::vector<CIDRange> ranges;
    for (const GlyphID cid : cids) {
        if (ranges.empty() || cid > ranges.back().last + 1) ranges.push_back({cid, cid});
        ranges.back().last = cid;
    }
    return ranges;
}

}  // namespace

FontFile::FontFile(const ZQString& path, int32_t index)
    : fFace(hb_face_create(HBBlob(hb_blob_create_from_file(path.c_str())).get(), index % kFacesPerInstance)),
      fFont(hb_font_create(fFace.get())),
      fFeatures(ListFeatures(fFace.get())) {
    const std::vector<float> axes = ReadDesignAxes(fFace.get(), index / kFacesPerInstance);
    if (!axes.empty()) hb_font_set_var_coords_design(fFont.get(), axes.data(), axes.size());
    fDesignAxes.assign(axes.begin(), axes.end());
    ReadEncodings(path, index);
}

void FontFile::ReadEncodings(const ZQString& path, int32_t index) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    // FT_Done_FreeType also frees the faces opened from the library, so the face needs no owner of
    // its own.
    const Owned<FT_LibraryRec_, FT_Done_FreeType> ownerOfLibraryAndFace(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &face) != 0) return;

    fCIDInfo = ReadCollection(face);
    if (fCIDInfo) {
        fCIDs = ReadCIDs(face);
        fCIDInfo->ranges = GatherRanges(fCIDs);
        // If a CID occurs at several places, the first one is kept.
        for (uint32_t place = 0; place < fCIDs.size(); ++place) fPlacesOfCIDs.emplace(fCIDs[place], place);
    }

    const bool isSymbolFont = FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0;
    // A font with a symbol character map does not count as a Unicode font, even if it has a
    // Unicode map too.
    fIsUnicodeFont = !isSymbolFont && FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0;
    if (FT_Select_Charmap(face, FT_ENCODING_APPLE_ROMAN) != 0) return;
    for (uint32_t code = U' '; code < fSingleByteGlyphs.size(); ++code) {
        // IDOf depends on fCIDs, so the collection has to be read before this. Codes below the
        // space keep the 0 they were initialised with.
        fSingleByteGlyphs[code] = IDOf(FT_Get_Char_Index(face, code));
    }
}

std::optional<uint32_t> FontFile::PlaceOf(GlyphID glyph) const {
    if (!fCIDInfo) return glyph >= 0 && glyph < GetGlyphCount() ? std::optional<uint32_t>(glyph) : std::nullopt;
    const auto found = fPlacesOfCIDs.find(glyph);
    return found == fPlacesOfCIDs.end() ? std::nullopt : std::optional(found->second);
}

const GlyphOrigins* FontFile::GetOrigins(GlyphID glyph) const {
    // The result is indexed by place, not by glyph ID, so the ID is translated before the lookup.
    if (fOrigins.empty()) fOrigins = BuildReverseLookup(fFont.get(), fFeatures);
    const std::optional<uint32_t> place = PlaceOf(glyph);
    return place && *place < fOrigins.size() ? &fOrigins[*place] : nullptr;
}

}  // namespace standin
