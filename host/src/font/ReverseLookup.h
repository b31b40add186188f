#pragma once

#include "font/HarfBuzz.h"

namespace standin {

/// What leads to one glyph.
struct GlyphOrigins {
    GlyphCharacters characters;
    std::vector<GlyphSource> sources;  ///< at most one for each text, and none for the glyph's own characters
};

/// For every glyph of the font, by its place in the file. `features` are the tags of all that the font has.
std::vector<GlyphOrigins> BuildReverseLookup(hb_font_t* font, std::span<const uint32_t> features);

}  // namespace standin
