#pragma once

#include "host/font/IZQFont.h"
#include "host/text/ITextModel.h"

namespace FindChangeStriderUtils {

constexpr bool IsASCII(UTF32TextChar c) {
    return c <= U'\x7F';
}

/// The glyph that begins at `hit`, where the text of `candidate` stands. Nothing if the font is not installed, or the
/// hit begins inside a ligature. A word is shaped once, however many hits it has.
std::optional<GlyphID> GetShapedGlyph(const ITextModel* model, const GlyphSource& candidate, RangeData hit);

}  // namespace FindChangeStriderUtils
