#pragma once

#include <optional>
#include <span>

#include "host/attribute/AttributeValue.h"
#include "host/core/InterfacePtr.h"

/// In a CID-keyed font the CID, which need not be the glyph's place in the file; in any other font that place.
using GlyphID = int32_t;

/// An OpenType font counts by its outlines.
enum class FontTechnology : int32_t { kType1, kTrueType, kCIDKeyed, kBitmap, kKWM };

/// "liga" as FontFeature holds it.
constexpr uint32_t FeatureTag(std::string_view letters) {
    uint32_t tag = 0;
    for (size_t i = letters.size(); i-- > 0;) tag = tag << 8U | static_cast<uint8_t>(letters[i]);
    return tag;
}

/// The value of a feature that is simply switched on. A positive value picks that alternate, counted from 1.
inline constexpr int32_t kFeatureOn = -1;

/// Both ends belong to it.
struct CIDRange {
    int32_t first = 0;
    int32_t last = 0;

    bool operator==(const CIDRange&) const = default;
};

/// The character collection of a CID-keyed font, and how much of it the font holds.
struct CIDInfo {
    ZQString registry;
    ZQString ordering;
    int32_t supplement = 0;
    std::vector<CIDRange> ranges;  ///< ascending, with gaps between them
};

/// One way to a glyph: these characters, shaped with these features.
struct GlyphSource {
    WideString text;
    FontFeatureList features;

    bool operator==(const GlyphSource&) const = default;
};

/// The characters that a font maps straight to a glyph; 0 for none.
struct GlyphCharacters {
    UTF32TextChar plain = 0;
    UTF32TextChar preferred = 0;  ///< set when another of them is more usual in text than the first

    UTF32TextChar Best() const { return preferred ? preferred : plain; }
};

struct ShapedGlyph {
    GlyphID glyph = 0;
    int32_t offset = 0;  ///< of the first character that it shows
};

/// One face of an installed font.
class IZQFont : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x3E02};

    virtual const ZQString& GetPostScriptName() const = 0;
    virtual const ZQString& GetFamilyName() const = 0;
    virtual FontTechnology GetTechnology() const = 0;
    /// Nil unless the font is CID-keyed.
    virtual const CIDInfo* GetCIDInfo() const = 0;

    /// The place of a variable font on each of its axes; empty for any other font.
    virtual const std::vector<ZQReal>& GetDesignAxes() const = 0;
    /// Changes this object only, and ignores a list of another length.
    virtual void SetDesignAxes(std::span<const ZQReal> axes) = 0;

    virtual int32_t GetGlyphCount() const = 0;
    virtual bool HasGlyph(GlyphID glyph) const = 0;
    /// The glyph that stands in for every character that the font lacks.
    virtual GlyphID GetMissingGlyph() const = 0;
    /// Empty when the font does not name its glyphs.
    virtual ZQString GetGlyphName(GlyphID glyph) const = 0;
    /// Whether its glyphs are reached through Unicode, unlike those of a symbol font.
    virtual bool IsUnicodeFont() const = 0;

    virtual GlyphID MapCharacter(UTF32TextChar character) const = 0;
    virtual GlyphCharacters GetCharacters(GlyphID glyph) const = 0;
    /// The code of the glyph in the font's own one-byte encoding, and the other way round.
    virtual std::optional<uint8_t> GetSingleByteCode(GlyphID glyph) const = 0;
    virtual GlyphID MapSingleByte(uint8_t code) const = 0;

    /// The substitutions that lead to the glyph, those with the fewest features first. Some hold only beside certain
    /// neighbours.
    virtual std::span<const GlyphSource> GetGlyphSources(GlyphID glyph) const = 0;
    virtual bool HasSubstitutions() const = 0;
    virtual bool HasFeature(uint32_t tag) const = 0;
    /// The glyphs in the order of the text. Of the features that a user can choose, only the given ones apply; of two
    /// values for one feature, the later.
    virtual std::vector<ShapedGlyph> Shape(WideStringView text, const FontFeatureList& features) const = 0;
};
