/*
 * Presents one installed face as a font object that answers questions about names, glyphs and
 * axes, and shapes text. CreateFont makes the object and hands it its face through SetUp, on which
 * the other methods rely. Names come straight from the face, while glyph questions go through
 * File(), which opens the font file at first use and leaves it with the face for other objects.
 * HarfBuzz counts glyphs by their place in the file, so FontFile translates between places and the
 * glyph IDs that callers see.
 */
#include <algorithm>

#include "core/BossTable.h"
#include "font/FontFile.h"
#include "font/InstalledFonts.h"

namespace standin {
namespace {

constexpr ClassID kFontBoss{0x3E02};
constexpr GlyphID kMissingGlyph = 0;

/// HarfBuzz applies these unless it is told not to.
constexpr std::string_view kFeaturesOnByDefault[] = {"liga", "clig", "calt", "kern", "mark", "mkmk"};

// The defaults go in first with the value 0, because HarfBuzz takes the later entry when a feature
// is named twice for the whole text. So "liga" stays off unless the caller lists it. A negative
// value becomes 1, while 0 and above pass unchanged: 3 asks for the third alternate.
std::vector<hb_feature_t> ConvertFeatures(const FontFeatureList& features) {
    std::vector<hb_feature_t> converted;
    const auto add = [&](uint32_t tag, int32_t value) {
        converted.push_back({SwapTag(tag), static_cast<uint32_t>(value < 0 ? 1 : value), HB_FEATURE_GLOBAL_START,
                             HB_FEATURE_GLOBAL_END});
    };
    for (const std::string_view tag : kFeaturesOnByDefault) add(FeatureTag(tag), 0);
    for (const FontFeature& feature : features) add(feature.tag, feature.value);
    return converted;
}

HBBuffer MakeBuffer(WideStringView text) {
    HBBuffer buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    // The offset of each character becomes its cluster, which is how Shape can later tell where in
    // the text a glyph came from.
    for (unsigned offset = 0; offset < text.size(); ++offset) hb_buffer_add(buffer.get(), text[offset], offset);
    // Left open, the language would be that of the process.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Guessing fills in only what is still unset, so the language has to be set before it. It
    // takes the script and direction from the characters and needs the content type to be Unicode
    // by now.
    hb_buffer_guess_segment_properties(buffer.get());
    return buffer;
}

class Font final : public CZQUnknown<IZQFont> {
public:
    using CZQUnknown::CZQUnknown;

    // The face is not owned and must outlive the font. Entries of GetInstalledFaces() do.
    void SetUp(const InstalledFace& face) { fFace = &face; }

    const ZQString& GetPostScriptName() const override { return fFace->postScriptName; }
    const ZQString& GetFamilyName() const override { return fFace->familyNames.front(); }

    FontTechnology GetTechnology() const override {
        // The listing alone answers this for TrueType, so the file need not be opened.
        if (fFace->isTrueType) return FontTechnology::kTrueType;
        return GetCIDInfo() ? FontTechnology::kCIDKeyed : FontTechnology::kType1;
    }

    const CIDInfo* GetCIDInfo() const override {
        const std::optional<CIDInfo>& info = File().GetCIDInfo();
        // The result points into the FontFile that the face holds on to. A TrueType face gives
        // null even if its file names a character collection.
        return !fFace->isTrueType && info ? &*info : nullptr;
    }

    const std::vector<ZQReal>& GetDesignAxes() const override { return fVariant ? fAxes : File().GetDesignAxes(); }

    // Takes one value per axis, in the order of GetDesignAxes; any other number, or a font without
    // axes, changes nothing. The HarfBuzz font in FontFile is shared by all objects of the face,
    // so the new position goes into a separate one made from the same hb_face_t.
    void SetDesignAxes(std::span<const ZQReal> axes) override {
        if (axes.empty() || axes.size() != File().GetDesignAxes().size()) return;
        fAxes.assign(axes.begin(), axes.end());
        fVariant.reset(hb_font_create(hb_font_get_face(File().GetFont())));
        const std::vector<float> values(axes.begin(), axes.end());
        hb_font_set_var_coords_design(fVariant.get(), values.data(), values.size());
    }

    int32_t GetGlyphCount() const override { return File().GetGlyphCount(); }
    bool HasGlyph(GlyphID glyph) const override { return File().PlaceOf(glyph).has_value(); }
    GlyphID GetMissingGlyph() const override { return kMissingGlyph; }
    bool IsUnicodeFont() const override { return File().IsUnicodeFont(); }

    ZQString GetGlyphName(GlyphID glyph) const override {
        constexpr size_t kLongestName = 128;
        std::array<char, kLongestName> name{};
        const std::optional<uint32_t> place = File().PlaceOf(glyph);
        // A glyph that the font lacks or has no name for gives an empty string.
        return place && hb_font_get_glyph_name(File().GetFont(), *place, name.data(), name.size()) ? name.data() : "";
    }

    GlyphID MapCharacter(UTF32TextChar character) const override {
        hb_codepoint_t place = 0;
        return hb_font_get_nominal_glyph(File().GetFont(), character, &place) ? File().IDOf(place) : kMissingGlyph;
    }

    GlyphCharacters GetCharacters(GlyphID glyph) const override {
        const GlyphOrigins* origins = File().GetOrigins(glyph);
        return origins ? origins->characters : GlyphCharacters();
    }

    std::optional<uint8_t> GetSingleByteCode(GlyphID glyph) const override {
        const std::span<const GlyphID> glyphs = File().GetSingleByteGlyphs();
        const auto found = std::ranges::find(glyphs, glyph);
        // Codes without a glyph are stored as 0, the missing glyph, so searching for that would
        // find an unmapped code. A glyph with several codes gives the lowest.
        if (glyph == kMissingGlyph || found == glyphs.end()) return std::nullopt;
        return static_cast<uint8_t>(found - glyphs.begin());
    }

    GlyphID MapSingleByte(uint8_t code) const override { return File().GetSingleByteGlyphs()[code]; }

    std::span<const GlyphSource> GetGlyphSources(GlyphID glyph) const override {
        const GlyphOrigins* origins = File().GetOrigins(glyph);
        return origins ? origins->sources : std::span<const GlyphSource>();
    }

    bool HasSubstitutions() const override { return !File().GetFeatures().empty(); }
    // The binary search relies on the list being sorted by tags in this byte order, which is why
    // FontFile swaps them before it sorts.
    bool HasFeature(uint32_t tag) const override { return std::ranges::binary_search(File().GetFeatures(), tag); }

    std::vector<ShapedGlyph> Shape(WideStringView text, const FontFeatureList& features) const override {
        const HBBuffer buffer = MakeBuffer(text);
        const std::vector<hb_feature_t> converted = ConvertFeatures(features);
        // The position on the axes matters even though only glyph IDs are returned, since a
        // variable font can substitute different glyphs at different positions.
        hb_shape(fVariant ? fVariant.get() : File().GetFont(), buffer.get(), converted.data(), converted.size());
        // HarfBuzz puts right-to-left text out in visual order. Three Hebrew letters come back
        // with the clusters 2, 1, 0 and are turned round to 0, 1, 2, so that glyphs follow the
        // text.
        if (HB_DIRECTION_IS_BACKWARD(hb_buffer_get_direction(buffer.get()))) hb_buffer_reverse(buffer.get());

        unsigned count = 0;
        const hb_glyph_info_t* first = hb_buffer_get_glyph_infos(buffer.get(), &count);
        std::vector<ShapedGlyph> glyphs;
        glyphs.reserve(count);
        for (const hb_glyph_info_t& info : std::span(first, count)) {
            // After shaping, codepoint holds the glyph's place in the file and no longer a
            // character.
            glyphs.push_back({File().IDOf(info.codepoint), static_cast<int32_t>(info.cluster)});
        }
        return glyphs;
    }

private:
    const FontFile& File() const {
        // The file is stored in the face, not here, so that all fonts made from one face share a
        // single FontFile and its lookup tables.
        if (!fFace->file) fFace->file = std::make_shared<const FontFile>(fFace->path, fFace->index);
        return *fFace->file;
    }

    const InstalledFace* fFace = nullptr;
    // Both are set once the font has been moved along its axes.
    std::vector<ZQReal> fAxes;
    HBFont fVariant;
};

const BossTable kBosses{{kFontBoss, {Host<Font>()}}};

}  // namespace

InterfacePtr<IZQFont> CreateFont(const InstalledFace& face) {
    const auto font = CreateObject<Font>(kFontBoss);
    // The face has to be set before the font is handed out, as nearly every method reads it
    // unchecked.
    if (font) font->SetUp(face);
    return InterfacePtr<IZQFont>::Share(font);
}

}  // namespace standin
