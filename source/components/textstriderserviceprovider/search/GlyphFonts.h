#pragma once

#include <optional>

#include "FindChangeTypes.h"
#include "host/attribute/AttributeBossList.h"
#include "host/font/IZQFont.h"

class IFindChangeOptions;

/// What makes a glyph appear in a story.
struct GlyphText {
    WideString text;
    AttributeBossList attributes;
};

namespace FindChangeStriderUtils {

/// The font of that side's glyph: the first of its font group that holds the glyph, or else the one that the side's
/// glyph-mode format names. Nil when there is none; a format that names no font also asserts.
InterfacePtr<IZQFont> QueryFont(IDataBase* database, IFindChangeOptions* options, FindChangeSide side);

/// Whether it is one of the characters that stand in a story for a glyph that no text produces.
bool IsGlyphPlaceholder(WideStringView text);

/// Text that `font` shows as `glyph`, with every feature that could interfere switched off; or else the placeholder,
/// with an attribute that names the glyph.
GlyphText ApplyReplacementFormatting(const IZQFont& font, GlyphID glyph);

/// What takes the place of a found glyph: no text when no change glyph is set. Nothing at all when its font is missing
/// or lacks it: the hit must then stay as it is.
std::optional<GlyphText> BuildChangeGlyphString(IFindChangeOptions* options, IDataBase* database);

}  // namespace FindChangeStriderUtils
