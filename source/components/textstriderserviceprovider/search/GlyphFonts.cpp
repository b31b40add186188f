/*
 * Finds the font a glyph belongs to and turns the glyph into text and attributes that a story can
 * hold. QueryFont gets the font from a font group or from the format of the find or change side.
 * BuildChangeGlyphString hands that font to ApplyReplacementFormatting, which asks ChooseSource
 * for text that gives the glyph without help from its neighbours, and falls back to a placeholder
 * character with a glyph attribute. Nothing is kept between calls.
 */
#include "search/GlyphFonts.h"

#include <algorithm>

#include "IFindChangeOptions.h"
#include "IROSFontGroupsCache.h"
#include "host/attribute/AttributeCatalogue.h"
#include "host/core/Assert.h"
#include "host/core/Session.h"
#include "host/font/FeatureAttributes.h"
#include "host/font/IFontMgr.h"
#include "host/text/TextChar.h"

namespace FindChangeStriderUtils {
namespace {

// The order of the group decides when several of its fonts hold the glyph. A missing cache or
// group ends the loop before its first turn, and so gives nil.
InterfacePtr<IZQFont> QueryFontOfGroup(const ROSNames& names, GlyphID glyph) {
    const auto cache = QuerySessionInterface<IROSFontGroupsCache>();
    const auto group = cache ? cache->QueryGroup(names.registry, names.ordering) : nullptr;
    for (int32_t index = 0; group && index < group->GetFontCount(); ++index) {
        if (InterfacePtr<IZQFont> font = group->QueryFont(index); font->HasGlyph(glyph)) return font;
    }
    return nullptr;
}

// Nil when the format has no font style, when its font UID leads to no family in `database`, or
// when the family has no face of that name.
InterfacePtr<IZQFont> QueryFontOfFormat(IDataBase* database, const AttributeBossList* format) {
    const auto* style = format ? format->Get<FontStyleValue>(kTextAttrFontStyleBoss) : nullptr;
    if (!style) return nullptr;
    const InterfacePtr<IFontFamily> family(database, format->GetOr(kTextAttrFontUIDBoss, kInvalidUID));
    InterfacePtr<IZQFont> font = family ? family->QueryFace(style->name) : nullptr;
    if (font) font->SetDesignAxes(style->designAxes);
    return font;
}

/// A substitution may need neighbours that the changed text will not have.
bool ShowsByItself(const IZQFont& font, const GlyphSource& source, GlyphID glyph) {
    const std::vector<ShapedGlyph> shaped = font.Shape(source.text, source.features);
    // The whole text has to come out as one glyph: "fi" shaped as separate f and i gives two
    // entries and fails.
    return shaped.size() == 1 && shaped.front().glyph == glyph;
}

std::optional<GlyphSource> ChooseSource(const IZQFont& font, GlyphID glyph) {
    const std::span<const GlyphSource> sources = font.GetGlyphSources(glyph);
    const GlyphCharacters characters = font.GetCharacters(glyph);
    for (const UTF32TextChar c : {characters.preferred, characters.plain}) {
        GlyphSource own{WideString(1, c)};
        // A zero means that there is no such character. The mapping is checked in the other
        // direction too, since a character that maps to another glyph would show that one unless
        // features changed it.
        if (!c || IsGlyphPlaceholder(own.text) || font.MapCharacter(c) != glyph) continue;
        for (const GlyphSource& source : sources) {
            own.features.insert(own.features.end(), source.features.begin(), source.features.end());
        }
        // Features that lead to the glyph from other characters may lead away from it for its own.
        if (!ShowsByItself(font, own, glyph)) own.features.clear();
        return own;
    }
    // With two or more sources it is open which text is meant, so none is taken and the caller
    // falls back to a placeholder.
    const bool isUnambiguous = sources.size() == 1 && !IsGlyphPlaceholder(sources.front().text);
    return isUnambiguous && ShowsByItself(font, sources.front(), glyph) ? std::optional(sources.front()) : std::nullopt;
}

}  // namespace

InterfacePtr<IZQFont> QueryFont(IDataBase* database, IFindChangeOptions* options, FindChangeSide side) {
    if (options->GetROSFlag(side)) return QueryFontOfGroup(options->GetROSNames(side), options->GetGlyphID(side));
    const WhenMissing whenMissing = side == kChangeSide ? WhenMissing::kImport : WhenMissing::kDrop;
    InterfacePtr<IZQFont> font =
        QueryFontOfFormat(database, options->GetAttributes(side, database, kGlyphSearchMode, whenMissing));
    Assert(font, "FindChangeStriderUtils::QueryFont - font attribute is not valid.");
    return font;
}

bool IsGlyphPlaceholder(WideStringView text) {
    return text.size() == 1 && (text[0] == kTextChar_SpecialGlyph || text[0] == kTextChar_ReplacementCharacter);
}

GlyphText ApplyReplacementFormatting(const IZQFont& font, GlyphID glyph) {
    const std::optional<GlyphSource> source = ChooseSource(font, glyph);
    if (!source) {
        return {WideString(1, font.IsUnicodeFont() ? kTextChar_SpecialGlyph : kTextChar_ReplacementCharacter),
                {{kTextAttrSpecialGlyphBoss, GlyphValue{glyph, font.GetGlyphName(glyph)}}}};
    }
    GlyphText result{source->text};
    // Every feature attribute gets an explicit zero before the features of the source are switched
    // on; in the opposite order the zeros would wipe those out again.
    for (const ClassID attribute : kFeatureAttributes) {
        result.attributes.Set(attribute,
                              AttributeCatalogue::GetZeroValue(AttributeCatalogue::Find(attribute)->type.kind));
    }
    const auto utils = UtilsBoss::QueryUtils<IGlyphUtils>();
    for (const FontFeature feature : source->features) utils->SwitchOnFeature(feature, result.attributes);
    return result;
}

std::optional<GlyphText> BuildChangeGlyphString(IFindChangeOptions* options, IDataBase* database) {
    const GlyphID glyph = options->GetChangeGlyphID();
    // Tested before the font is looked up, so deleting a found glyph needs no font. The empty
    // GlyphText is a valid result, unlike the nullopt below.
    if (glyph == kNoGlyph) return GlyphText();
    const InterfacePtr<IZQFont> font = QueryFont(database, options, kChangeSide);
    // A font from a group is known to hold the glyph, but one named by a format may not.
    if (!font || !font->HasGlyph(glyph)) return std::nullopt;
    return ApplyReplacementFormatting(*font, glyph);
}

}  // namespace FindChangeStriderUtils
