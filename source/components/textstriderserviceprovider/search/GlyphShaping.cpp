/*
 * Works out which glyph the text at a search hit shows, by shaping it with the font and features
 * of its format. GetShapedGlyph either shapes the word around the hit and reads the glyph at the
 * hit's offset, or shapes the candidate text by itself. Which of the two applies also decides the
 * features, so MoveTo runs before CollectFeatures, and GetGlyph after both. One ShapedContext per
 * thread is kept, so that further hits in the same word can reuse its glyphs.
 */
#include "search/GlyphShaping.h"

#include "host/core/UnicodeClass.h"
#include "host/font/IComposedText.h"
#include "host/text/ITextStrand.h"
#include "search/GlyphFonts.h"
#include "search/RunSearch.h"

namespace FindChangeStriderUtils {
namespace {

/// These look at the neighbouring characters.
constexpr uint32_t kContextualFeatures[] = {FeatureTag("dlig"), FeatureTag("clig"), FeatureTag("hlig"),
                                            FeatureTag("calt")};

// A character that fails this ends a word. It is still shaped, but by itself, when a hit begins on
// it.
bool IsShapingCharacter(UTF32TextChar c) {
    return !UnicodeClass::IsWhiteSpace(c) && !TextChar::IsJ7SpecificChar(c);
}

/// The characters that are shaped together with the one at `position`: its word, as far as that is in one style and
/// not kerned by hand.
RangeData GetShapingContext(const StoryText& text, const DrawingStyle& style, TextIndex position) {
    // Begins as the one character and grows both ways. In "a fish" in one style, a hit at 2 grows
    // from 2 to 3 into 2 to 6. The bounds of the style are tested before the text is read, which
    // keeps the index within it.
    RangeData context{position, position + 1};
    const bool isKernedByHand = !IsSameReal(style.kerning, kAutomaticKerning) && !IsSameReal(style.kerning, 0);
    if (isKernedByHand || !IsShapingCharacter(text[position])) return context;
    while (context.start > style.range.start && IsShapingCharacter(text[context.start - 1])) --context.start;
    while (context.end < style.range.end && IsShapingCharacter(text[context.end])) ++context.end;
    return context;
}

/// Small capitals that the font cannot supply are made up letter by letter.
bool ShapesInContext(const DrawingStyle& style) {
    if (style.capitals != kSmallCapitals && style.capitals != kAllSmallCapitals) return true;
    return style.font->HasFeature(FeatureTag("smcp")) ||
           (style.capitals == kAllSmallCapitals && style.font->HasFeature(FeatureTag("c2sc")));
}

FontFeatureList CollectFeatures(const DrawingStyle& style, const GlyphSource& candidate, bool isVertical,
                                bool hasContext) {
    FontFeatureList features;
    const auto addIf = [&](bool isWanted, std::string_view tag) {
        // The result tells whether the tag was added, not just whether it was wanted; the choice
        // between the two kana features depends on that.
        const bool applies = isWanted && style.font->HasFeature(FeatureTag(tag));
        if (applies) features.push_back({FeatureTag(tag), kFeatureOn});
        return applies;
    };
    addIf(style.capitals == kAllCapitals, "case");
    addIf(style.capitals == kAllSmallCapitals, "c2sc");
    addIf(style.capitals == kSmallCapitals || style.capitals == kAllSmallCapitals, "smcp");
    // Horizontal text, and vertical text in a font without vkna, falls through to hkna.
    if (!addIf(style.alternateKana && isVertical, "vkna")) addIf(style.alternateKana, "hkna");
    addIf(style.romanItalics, "ital");
    addIf(isVertical && std::ranges::count(candidate.features, FeatureTag("vert"), &FontFeature::tag) > 0, "vert");
    // Without a context the candidate "fi" is shaped without liga, so it can count as f followed
    // by i. Any tracking other than zero also keeps the letters apart.
    addIf(hasContext && style.ligatures && IsSameReal(style.tracking, 0), "liga");

    if (!style.font->HasSubstitutions()) return features;
    std::copy_if(style.features.rbegin(), style.features.rend(), std::back_inserter(features), [&](FontFeature each) {
        return hasContext || std::ranges::count(kContextualFeatures, each.tag) == 0;
    });
    return features;
}

// A ligature has one entry, at the offset of its first character. With entries at 0, 1 and 3,
// asking for 2 lands on 3 and gives nothing, while asking for 1 gives the ligature.
std::optional<GlyphID> GlyphAt(std::span<const ShapedGlyph> glyphs, int32_t offset) {
    const auto found = std::ranges::lower_bound(glyphs, offset, {}, &ShapedGlyph::offset);
    return found != glyphs.end() && found->offset == offset ? std::optional(found->glyph) : std::nullopt;
}

/// The context that was shaped last. In a script without spaces that is a whole paragraph.
class ShapedContext {
public:
    /// Whether the context around the start of `hit` holds all of it.
    bool MoveTo(const ITextStrand& strand, const DrawingStyle& style, RangeData hit) {
        // A hit that starts in the same context of the same revision keeps the shaped glyphs.
        // After an edit the old positions no longer count.
        if (fRevision != strand.GetRevision() || !fRange.Contains(hit.start)) {
            fRevision = strand.GetRevision();
            fRange = GetShapingContext(strand.GetText(), style, hit.start);
            // The glyphs belong to the old range, so GetGlyph has to shape again even if the
            // features turn out the same.
            fFeatures.reset();
        }
        // A hit may run past its word or style. It then counts as having no context, and its
        // candidate is shaped alone.
        return hit.end <= fRange.end;
    }

    std::optional<GlyphID> GetGlyph(const ITextModel* model, const IZQFont& font, const FontFeatureList& features,
                                    TextIndex position) {
        // Features can differ between hits in one word, for example when only one candidate asks
        // for vert.
        if (fFeatures != features) {
            fFeatures = features;
            fGlyphs =
                font.Shape(InterfacePtr<IComposeScanner>(model)->CopyText(fRange.start, fRange.Length()), features);
        }
        return GlyphAt(fGlyphs, position - fRange.start);
    }

private:
    uint64_t fRevision = 0;
    RangeData fRange;
    std::optional<FontFeatureList> fFeatures;  // with which fGlyphs were shaped
    std::vector<ShapedGlyph> fGlyphs;
};

}  // namespace

std::optional<GlyphID> GetShapedGlyph(const ITextModel* model, const GlyphSource& candidate, RangeData hit) {
    const InterfacePtr<IComposedText> composed(model);
    const std::shared_ptr<const DrawingStyle> style = composed ? composed->GetDrawingStyle(hit.start) : nullptr;
    if (!style || !style->font) return std::nullopt;
    // The attribute names the glyph outright. A placeholder character without it is shaped below
    // like other text.
    if (IsGlyphPlaceholder(candidate.text) && style->specialGlyph) return style->specialGlyph;

    // Per thread, as search/PerThreadCaches.h says.
    thread_local ShapedContext context;
    const IZQFont& font = *style->font;
    // When the style is made up letter by letter, MoveTo is skipped and the context stays where it
    // was.
    const bool hasContext = ShapesInContext(*style) && context.MoveTo(*InterfacePtr<ITextStrand>(model), *style, hit);
    const FontFeatureList features = CollectFeatures(*style, candidate, composed->IsVertical(), hasContext);
    const std::optional<GlyphID> glyph = hasContext ? context.GetGlyph(model, font, features, hit.start)
                                                    : GlyphAt(font.Shape(candidate.text, features), 0);

    // The candidate text must not be empty, as GetGlyphStrings is expected to ensure.
    const UTF32TextChar first = candidate.text.front();
    // An empty result is not equal to the missing glyph, so a hit inside a ligature stays without
    // a glyph instead of being tried as a single byte.
    return glyph == font.GetMissingGlyph() && IsASCII(first) ? font.MapSingleByte(static_cast<uint8_t>(first)) : glyph;
}

}  // namespace FindChangeStriderUtils
