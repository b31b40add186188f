#pragma once

#include <memory>

#include "host/font/FeatureAttributes.h"
#include "host/font/IZQFont.h"
#include "host/text/RangeData.h"

/// What decides the glyphs of a stretch of text.
struct DrawingStyle {
    RangeData range;             ///< over which the formats stay the same
    InterfacePtr<IZQFont> font;  ///< nil when it is not installed
    CapitalMode capitals = kNormalCapitals;
    bool ligatures = false;
    bool alternateKana = false;
    bool romanItalics = false;
    ZQReal tracking = 0;
    ZQReal kerning = kAutomaticKerning;
    /// What the other feature attributes switch on, the strongest first.
    FontFeatureList features;
    /// What a placeholder character shows.
    std::optional<GlyphID> specialGlyph;
};

struct ComposedGlyph {
    TextIndex position = 0;  ///< of the first character that it shows
    GlyphID glyph = 0;
    bool isMissingGlyph = false;  ///< of its font
};

/// Anchors, control characters and text whose font is not installed have no glyphs.
struct ComposedLine {
    RangeData range;
    std::vector<ComposedGlyph> glyphs;  ///< in the order of the text
};

/// On a story: how its text would be drawn. No line is ever broken, so each paragraph is one. Asking again for the
/// same style or line takes constant time until the story is edited.
class IComposedText : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x28F};

    virtual bool IsVertical() const = 0;
    /// Both are nil outside the story.
    virtual std::shared_ptr<const DrawingStyle> GetDrawingStyle(TextIndex position) const = 0;
    virtual std::shared_ptr<const ComposedLine> GetLine(TextIndex position) const = 0;
};
