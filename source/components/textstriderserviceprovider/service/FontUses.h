#pragma once

#include "host/attribute/ImportService.h"
#include "host/font/IPageItemFontUtils.h"
#include "host/text/IComposeScanner.h"
#include "host/text/ITextModel.h"

/// The same font as `database` names it. Its family has no UID if the database lacks it.
FontChoice ConvertFont(const FontChoice& font, IDataBase* database, WhenMissing whenMissing);

/// What replaces a font in one run.
struct FontChangeLists {
    AttributeBossList character;
    AttributeBossList paragraph;
};

/// Where a story uses one font: for its text, its bullets, its ruby or its emphasis marks, or through the character
/// style of its bullets or numbers.
class FontUses {
public:
    /// `font` may be one of another document.
    FontUses(const ITextModel* story, const FontChoice& font);

    /// The first run of `range` that uses the font. Where none does, the end of a thread is an empty hit if its closing
    /// U+000D does.
    std::optional<AttributeRun> FindFontInRange(RangeData range) const;

    /// Whether anything of such a run can be changed: a font that comes from a character style cannot.
    bool IsChangeable(const AttributeBossList& run) const;
    /// Imports the new font, so it belongs inside the change's sequence.
    FontChangeLists BuildFontChangeLists(const AttributeBossList& run, const FontChoice& change) const;

private:
    bool MatchesFontPair(const AttributeBossList& attributes, ClassID font, ClassID style) const;
    bool StyleUsesFont(const AttributeBossList& run, ClassID characterStyle) const;
    bool IsUsedIn(const AttributeBossList& run) const;

    const ITextModel* fStory;
    FontChoice fFont;
};
