/*
 * Shapes the text of a story into glyphs and reports the drawing style at a position. GetLine
 * finds the paragraph around a position, and Compose walks it by format run, getting a
 * DrawingStyle for each and appending the glyphs that its font shapes. A composed line is thus a
 * whole paragraph, not a line broken to a width. The last style and the last line are kept and
 * used again until the position leaves their range or the strand's revision changes.
 */
#include "core/BossTable.h"
#include "font/FeatureSwitches.h"
#include "host/core/UnicodeClass.h"
#include "host/font/IComposedText.h"
#include "host/font/IFontMgr.h"
#include "host/layout/ItemSettings.h"
#include "host/text/IComposeScanner.h"
#include "host/text/ITextModel.h"
#include "host/text/ITextStrand.h"

namespace standin {
namespace {

constexpr int32_t kVerticalWriting = 1;

// ReadDrawingStyle fetches these besides kFeatureAttributes. An attribute it uses has to be in one
// of the two lists, or GetOr finds nothing and gives its fallback.
constexpr ClassID kOtherDrawingAttributes[] = {kTextAttrFontUIDBoss, kTextAttrFontStyleBoss, kTextAttrTrackingBoss,
                                               kTextAttrKerningBoss, kTextAttrSpecialGlyphBoss};

// Returns null when the family or the face cannot be had; Compose then makes no glyphs for the
// run.
InterfacePtr<IZQFont> QueryFontOf(const AttributeBossList& attributes, IDataBase* database) {
    const InterfacePtr<IFontFamily> family(database, attributes.GetOr(kTextAttrFontUIDBoss, kInvalidUID));
    const FontStyleValue style = attributes.GetOr(kTextAttrFontStyleBoss, FontStyleValue());
    InterfacePtr<IZQFont> font = family ? family->QueryFace(style.name) : nullptr;
    if (font) font->SetDesignAxes(style.designAxes);
    return font;
}

DrawingStyle ReadDrawingStyle(const IComposeScanner& scanner, TextIndex position) {
    AttributeBossList attributes;
    for (const ClassID each : kFeatureAttributes) attributes.Set(each, scanner.GetAttributeAt(position, each));
    for (const ClassID each : kOtherDrawingAttributes) attributes.Set(each, scanner.GetAttributeAt(position, each));
    // A negative glyph means that none is set, while 0 is a glyph like any other.
    const GlyphID special = attributes.GetOr(kTextAttrSpecialGlyphBoss, GlyphValue()).glyphID;
    return {
        .range = scanner.GetFormatRun(position),
        .font = QueryFontOf(attributes, GetDataBase(&scanner)),
        .capitals = static_cast<CapitalMode>(attributes.GetOr(kTextAttrCapitalModeBoss, 0)),
        .ligatures = attributes.GetOr(kTextAttrLigaturesBoss, false),
        .alternateKana = attributes.GetOr(kTextAttrAlternateKanaBoss, false),
        .romanItalics = attributes.GetOr(kTextAttrRomanItalicsBoss, false),
        .tracking = attributes.GetOr(kTextAttrTrackingBoss, 0.0),
        .kerning = attributes.GetOr(kTextAttrKerningBoss, kAutomaticKerning),
        .features = GetSwitchedFeatures(attributes),
        .specialGlyph = special < 0 ? std::nullopt : std::optional(special),
    };
}

// Adds the features that depend on more than one setting or on the writing direction. With
// kAllSmallCapitals both "smcp" and "c2sc" are on; ligatures are on only while tracking is zero.
FontFeatureList GetLineFeatures(const DrawingStyle& style, bool isVertical) {
    const std::pair<std::string_view, bool> dependent[] = {
        {"liga", style.ligatures && IsSameReal(style.tracking, 0)},
        {"smcp", style.capitals == kSmallCapitals || style.capitals == kAllSmallCapitals},
        {"c2sc", style.capitals == kAllSmallCapitals},
        {"case", style.capitals == kAllCapitals},
        {isVertical ? "vkna" : "hkna", style.alternateKana},
        {"ital", style.romanItalics},
        {"vert", isVertical},
    };
    FontFeatureList features;
    for (const auto& [tag, isOn] : dependent) {
        if (isOn) features.push_back({FeatureTag(tag), kFeatureOn});
    }
    // Reverses the order of GetSwitchedFeatures, which puts the attribute's own list first: listed
    // A, B and switched S, T become T, S, B, A, so the listed ones end up last.
    features.insert(features.end(), style.features.rbegin(), style.features.rend());
    return features;
}

// The carriage return belongs to the paragraph it ends. In "ab", return, "cd", positions 0 to 2
// give 0 to 3 and positions 3 and 4 give 3 to 5, with the end excluded. The position must lie
// within the text, which Recall has checked.
RangeData GetParagraph(const StoryText& text, TextIndex position) {
    RangeData paragraph{position, position + 1};
    while (paragraph.start > 0 && text[paragraph.start - 1] != kTextChar_CR) --paragraph.start;
    while (paragraph.end < text.Length() && text[paragraph.end - 1] != kTextChar_CR) ++paragraph.end;
    return paragraph;
}

class ComposedText final : public CZQUnknown<IComposedText> {
public:
    explicit ComposedText(IZQUnknown* boss)
        : CZQUnknown(boss), fStrand(*InterfacePtr<ITextStrand>(boss)), fScanner(*InterfacePtr<IComposeScanner>(boss)) {}

    bool IsVertical() const override {
        const InterfacePtr<IItemSettings> settings(this, kStorySettings.settings);
        return settings->GetOr(kWritingDirectionAttrBoss, 0) == kVerticalWriting;
    }

    std::shared_ptr<const DrawingStyle> GetDrawingStyle(TextIndex position) const override {
        return Recall(fStyle, position, [&] { return ReadDrawingStyle(fScanner, position); });
    }

    std::shared_ptr<const ComposedLine> GetLine(TextIndex position) const override {
        return Recall(fLine, position, [&] { return Compose(GetParagraph(fStrand.GetText(), position)); });
    }

private:
    // Returns null outside the text, and otherwise the kept value if its range contains the
    // position, or a new one. Callers share ownership, so a result they hold outlives its
    // replacement here.
    template <class T, class Make>
    std::shared_ptr<const T> Recall(std::shared_ptr<const T>& last, TextIndex position, Make make) const {
        if (position < 0 || position >= fStrand.GetText().Length()) return nullptr;
        // The exchange stores the current revision and yields the previous one, so the two differ
        // once after each change. Both values go, whichever was asked for, since an edit can make
        // either stale.
        if (std::exchange(fRevision, fStrand.GetRevision()) != fStrand.GetRevision()) {
            fStyle = nullptr;
            fLine = nullptr;
        }
        // Making a line comes back here for its styles. The revision is stored by then, so those
        // calls replace fStyle and leave fLine alone.
        if (!last || !last->range.Contains(position)) last = std::make_shared<const T>(make());
        return last;
    }

    ComposedLine Compose(RangeData paragraph) const {
        ComposedLine line{paragraph};
        for (TextIndex position = paragraph.start; position < paragraph.end;) {
            const std::shared_ptr<const DrawingStyle> style = GetDrawingStyle(position);
            // A format run can reach past the paragraph: for a paragraph from 10 to 20 and a run
            // from 5 to 14, the first piece is 10 to 14. The run has to end after the position, or
            // the loop would not advance.
            const TextIndex end = std::min(style->range.end, paragraph.end);
            if (style->font) AppendGlyphs(*style, {position, end}, line.glyphs);
            position = end;
        }
        return line;
    }

    void AppendGlyphs(const DrawingStyle& style, RangeData run, std::vector<ComposedGlyph>& glyphs) const {
        const WideString text = fScanner.CopyText(run.start, run.Length());
        for (auto [glyph, offset] : style.font->Shape(text, GetLineFeatures(style, IsVertical()))) {
            const UTF32TextChar c = text[offset];
            // Placeholder characters are tested first, so that they get the special glyph even if
            // the next test would skip them. A font without that glyph gives its missing glyph,
            // which is flagged below.
            if (style.specialGlyph && (c == kTextChar_SpecialGlyph || c == kTextChar_ReplacementCharacter)) {
                glyph = style.font->HasGlyph(*style.specialGlyph) ? *style.specialGlyph : style.font->GetMissingGlyph();
            } else if (TextChar::IsJ7SpecificChar(c)) {
                continue;
            }
            // Offsets count from the start of the run, so adding it gives the position in the
            // story.
            glyphs.push_back({run.start + offset, glyph, glyph == style.font->GetMissingGlyph()});
        }
    }

    // Plain references, since the pointers that fetched them in the constructor are gone; both
    // interfaces must live as long as this object.
    const ITextStrand& fStrand;
    const IComposeScanner& fScanner;

    mutable uint64_t fRevision = 0;
    mutable std::shared_ptr<const DrawingStyle> fStyle;
    mutable std::shared_ptr<const ComposedLine> fLine;
};

const BossTable kBosses{{kTextStoryBoss, {Host<ComposedText>()}}};

}  // namespace
}  // namespace standin
