#pragma once

#include "IFindChangeUtils.h"
#include "host/font/IZQFont.h"

/// Text holds characters, not glyphs. So the search asks the font which strings can lead to the glyph, looks for
/// those, and keeps a hit only if the text there, shaped as its formats say, does show the glyph.
namespace FindChangeStriderUtils {

/// The glyph is one of the font at the start of `range`; nothing is found if that font is not installed. A font's
/// missing glyph, and kAnyMissingGlyph, are found one character at a time.
std::optional<RangeData> SearchForGlyph(const ITextModel* model, GlyphID glyph, RangeData range,
                                        ScanDirection direction);

/// Each text once, the most direct first. The placeholders come last, since any glyph can be put in as one.
std::vector<GlyphSource> GetGlyphStrings(const IZQFont& font, GlyphID glyph);

/// The run of text in a family of the font group, and in the font style of `attributes` if they have one.
std::optional<RangeData> SearchForAttributesEqual(const ITextModel* model, const AttributeBossList& attributes,
                                                  const ROSNames& group, RangeData range, ScanDirection direction);

}  // namespace FindChangeStriderUtils
