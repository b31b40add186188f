/*
 * Finds where a glyph shows in a story, and which runs of text are in the fonts of a group.
 * SearchForGlyph looks up missing glyphs in the composed lines; for others it searches for the
 * strings from GetGlyphStrings and lets GetShapedGlyph confirm each hit. Both ways shorten the
 * range from its leading side until a hit passes or no text is left. SearchForAttributesEqual
 * gives runs in one font and style, as SearchForGlyph needs, and its memo is the only state kept
 * between calls here.
 */
#include "search/GlyphSearch.h"

#include "IFindChangeOptions.h"
#include "IROSFontGroupsCache.h"
#include "host/attribute/Resources.h"
#include "host/core/Assert.h"
#include "host/core/Session.h"
#include "host/font/IComposedText.h"
#include "host/text/ITextStrand.h"
#include "search/FormatSearch.h"
#include "search/GlyphShaping.h"
#include "search/RunSearch.h"

namespace FindChangeStriderUtils {
namespace {

constexpr UTF32TextChar kFirstLatinLigature = U'\uFB00';
// In the order of the code points from U+FB00 on, because GetGlyphStrings uses the distance from
// the first one as the index: U+FB03 gives 3, "ffi".
constexpr WideStringView kLatinLigatures[] = {U"ff", U"fi", U"fl", U"ffi", U"ffl"};

/// The glyphs of `line` that lie in `range`.
std::span<const ComposedGlyph> GlyphsWithin(const ComposedLine& line, RangeData range) {
    // Two binary searches, so the glyphs have to be sorted by position. With glyphs at 10, 12 and
    // 13, the range 11 to 13 gives only the one at 12.
    return {std::ranges::lower_bound(line.glyphs, range.start, {}, &ComposedGlyph::position),
            std::ranges::lower_bound(line.glyphs, range.end, {}, &ComposedGlyph::position)};
}

std::optional<RangeData> SearchComposedGlyphs(const IComposedText& text, GlyphID glyph, RangeData range,
                                              ScanDirection direction) {
    // Each turn deals with one composed line, the one at the leading end of what is left. If there
    // is no line there, the search ends, even with text remaining.
    while (HoldsText(range)) {
        const std::shared_ptr<const ComposedLine> line = text.GetLine(LeadingPosition(range, direction));
        if (!line) break;
        const std::span<const ComposedGlyph> glyphs = GlyphsWithin(*line, range);
        for (size_t n = 0; n < glyphs.size(); ++n) {
            const ComposedGlyph& each = glyphs[direction == ScanDirection::kForward ? n : glyphs.size() - 1 - n];
            // For kAnyMissingGlyph the flag counts and not the glyph ID, so this works across
            // fonts whatever ID each uses for its missing glyph.
            if (glyph == kAnyMissingGlyph ? each.isMissingGlyph : each.glyph == glyph) {
                return RangeData{each.position, each.position + 1};
            }
        }
        // Drops the whole line, so that the next turn asks for its neighbour; otherwise the same
        // line would come back without end.
        range = RestBehind(range, line->range, direction);
    }
    return std::nullopt;
}

std::optional<RangeData> SearchGlyphStrings(const ITextModel* model, const IZQFont& font, GlyphID glyph,
                                            RangeData range, ScanDirection direction) {
    const std::vector<GlyphSource> candidates = GetGlyphStrings(font, glyph);
    std::vector<WideString> strings;
    strings.reserve(candidates.size());
    // Index for index the same as `candidates`, since the index of a string hit is used below to
    // get back to the candidate with its features.
    for (const GlyphSource& candidate : candidates) strings.push_back(candidate.text);

    const auto utils = UtilsBoss::QueryUtils<IFindChangeUtils>();
    while (const std::optional<StringHit> hit = utils->SearchForStrings(model, strings, range, direction)) {
        if (GetShapedGlyph(model, candidates[hit->index], hit->range) == glyph) return hit->range;
        // The next hit may overlap this one, as the ligature in "fff" does when searching backwards.
        const TextIndex leading = LeadingPosition(hit->range, direction);
        // Only the leading character is given up. Searching "fff" at 0 to 3 backwards, the "ff" at
        // 1 to 3 fails if the ligature covers 0 to 2; dropping position 2 alone leaves 0 to 2,
        // where the next hit is the right one.
        range = RestBehind(range, {leading, leading + 1}, direction);
    }
    return std::nullopt;
}

/// The fonts of a group as one document knows them.
struct GroupCriterion {
    std::vector<UID> families;
    std::optional<FontStyleValue> style;

    bool operator==(const GroupCriterion&) const = default;
};

// Gives every name of the plain face the same empty name, so that two plain styles compare equal.
// Design axes still have to match. Nothing is returned for a list without a font style, which as a
// criterion means that any style will do.
std::optional<FontStyleValue> NeutralStyleOf(const AttributeBossList& attributes) {
    const auto* style = attributes.Get<FontStyleValue>(kTextAttrFontStyleBoss);
    if (!style) return std::nullopt;
    return FontStyleValue{StyleNameTest(style->name) ? ZQString() : style->name, style->designAxes};
}

std::vector<UID> GetFamiliesOfGroup(const ROSNames& names, IDataBase* database) {
    const auto cache = QuerySessionInterface<IROSFontGroupsCache>();
    const auto group = cache ? cache->QueryGroup(names.registry, names.ordering) : nullptr;
    const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(database);
    std::vector<UID> families;
    for (int32_t index = 0; group && workspace && index < group->GetFontCount(); ++index) {
        // Fonts are matched by family name, and those the document does not know are left out. Two
        // fonts of one family enter its UID twice, which makes no difference to a test for a count
        // above zero.
        const UID family = workspace->Find(ResourceKind::kFontFamily, group->QueryFont(index)->GetFamilyName());
        if (family) families.push_back(family);
    }
    return families;
}

}  // namespace

std::optional<RangeData> SearchForGlyph(const ITextModel* model, GlyphID glyph, RangeData range,
                                        ScanDirection direction) {
    const InterfacePtr<IComposedText> text(model);
    if (!Assert(model, "model != nil") || !text || !HoldsText(range)) return std::nullopt;
    // Comes before the font is looked up, so missing glyphs of any kind are found even where the
    // font at the start is not installed.
    if (glyph == kAnyMissingGlyph) return SearchComposedGlyphs(*text, glyph, range, direction);

    // This one font is used for the candidates of the whole range, in a backward search too. The
    // caller therefore has to pass a range that lies in a single font.
    const std::shared_ptr<const DrawingStyle> style = text->GetDrawingStyle(range.start);
    if (!style || !style->font) return std::nullopt;
    // Any character that the font lacks can show its missing glyph, so there is no list of strings
    // to search for.
    return glyph == style->font->GetMissingGlyph() ? SearchComposedGlyphs(*text, glyph, range, direction)
                                                   : SearchGlyphStrings(model, *style->font, glyph, range, direction);
}

std::vector<GlyphSource> GetGlyphStrings(const IZQFont& font, GlyphID glyph) {
    std::vector<GlyphSource> candidates;
    const auto add = [&](WideStringView text, const FontFeatureList& features = {}) {
        // Only the text decides what is a duplicate. The first entry stays with its own features,
        // and a later one with the same text is dropped along with its features.
        if (std::ranges::count(candidates, text, &GlyphSource::text) == 0)
            candidates.push_back({WideString(text), features});
    };

    const GlyphCharacters characters = font.GetCharacters(glyph);
    if (characters.Best()) add(WideString(1, characters.Best()));
    // The subtraction is unsigned: a character below U+FB00, or zero for none, wraps to a huge
    // number and fails the test. U+FB01 gives 1, and so "fi".
    const size_t ligature = characters.plain - kFirstLatinLigature;
    if (ligature < std::size(kLatinLigatures)) add(kLatinLigatures[ligature]);
    for (const GlyphSource& source : font.GetGlyphSources(glyph)) add(source.text, source.features);
    // The counterpart of the MapSingleByte call in GetShapedGlyph, which accepts such a hit when
    // shaping the character gives only the missing glyph.
    if (const auto code = font.GetSingleByteCode(glyph); code && IsASCII(*code)) add(WideString(1, *code));
    for (const UTF32TextChar c : {kTextChar_SpecialGlyph, kTextChar_ReplacementCharacter}) add(WideString(1, c));
    return candidates;
}

std::optional<RangeData> SearchForAttributesEqual(const ITextModel* model, const AttributeBossList& attributes,
                                                  const ROSNames& group, RangeData range, ScanDirection direction) {
    const InterfacePtr<ITextStrand> strand(model);
    const GroupCriterion wanted{GetFamiliesOfGroup(group, GetDataBase(model)), NeutralStyleOf(attributes)};
    // Without a family in this document no run could match, so the story is not searched.
    if (!strand || wanted.families.empty()) return std::nullopt;

    // Per thread, as search/PerThreadCaches.h says.
    thread_local RunMemo<GroupCriterion> memo;
    // The revision goes in with the criterion because a run found before an edit may have other
    // bounds or formats after it.
    return memo.Find(strand->GetRevision(), wanted, range, direction, [&] {
        // Even when any style will do, a run ends with its style: the glyph search takes it to be in one font.
        constexpr ClassID kClasses[] = {kTextAttrFontUIDBoss, kTextAttrFontStyleBoss};
        return FindAttributeRun(model, kClasses, range, direction, [&](const AttributeBossList& run) {
            return std::ranges::count(wanted.families, run.GetOr(kTextAttrFontUIDBoss, kInvalidUID)) > 0 &&
                   (!wanted.style || wanted.style == NeutralStyleOf(run));
        });
    });
}

}  // namespace FindChangeStriderUtils
