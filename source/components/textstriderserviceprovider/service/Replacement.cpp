/*
 * Turns the find/change options into a Replacement, the new text plus the formats and settings
 * that go with it, and supplies the helpers that act on one. ReadReplacement collects the settings
 * through ReadInfo and then picks the text by search mode; the remaining functions take the
 * finished ReplacementInfo, decide whether a hit is only formatted and where paragraph formats go,
 * and apply them to a range. Styles and attributes are resolved against the database passed in, so
 * a Replacement should be used with stories of that database.
 */
#include "service/Replacement.h"

#include <algorithm>

#include "IFindChangeOptions.h"
#include "host/core/ObjectModel.h"
#include "host/text/ITableModel.h"
#include "host/text/OwnedItems.h"
#include "search/ChangeFormatting.h"
#include "search/CharacterTypes.h"
#include "search/GlyphFonts.h"
#include "search/GrepTokens.h"
#include "search/OptionPredicates.h"
#include "service/PreparedStrings.h"

using namespace FindChangeStriderUtils;

namespace {

/// Whether the find string asks for footnotes or endnotes: "^F", "~F", "^U", "~U", or their characters by number.
bool FindStringNamesFootnotes(const IFindChangeOptions* options, FindChangeSearchMode mode) {
    const auto isNoteReference = [](UTF32TextChar c) {
        return c == kTextChar_FootnoteMarker || c == kTextChar_EndnoteMarker;
    };
    // A GREP pattern has to be read token by token, because a marker can be written as an escape.
    // A marker in a negated class says what must not match, so it does not count as asking for
    // notes.
    if (mode == kGrepSearchMode) {
        const WideString pattern = GetGrepFindString(options);
        return std::ranges::any_of(TokenizeGrepPattern(pattern), [&](const GrepToken& token) {
            return token.character && token.context != GrepToken::Context::kNegatedClass &&
                   isNoteReference(*token.character);
        });
    }
    // Glyph and transliterate searches have no find text to look in and answer false, which makes
    // ReadInfo set keepsFootnotes for them.
    return mode == kTextSearchMode && std::ranges::any_of(GetTextToFind(options), isNoteReference);
}

ReplacementInfo ReadInfo(IFindChangeOptions* options, IDataBase* database) {
    const FindChangeSearchMode mode = options->GetSearchMode();
    // Without change attributes both lists keep their defaults. HasAttributes counts a null list
    // as having none, so later code need not tell the two apart.
    const SplitAttributes attributes = HasChangeAttributes(options, database)
                                           ? SplitChangeAttributes(options->GetChangeAttributes(database, mode))
                                           : SplitAttributes();
    // Most settings are stored per search mode, so they are read with the mode that was fetched
    // once above. The glyph attributes are not filled in here; ReadReplacement adds them once it
    // has built the glyph.
    return {.charAttributes = attributes.character,
            .paraAttributes = attributes.paragraph,
            .charStyle = GetChangeStyleUID(database, StyleStrand::kCharacter, options),
            .paraStyle = GetChangeStyleUID(database, StyleStrand::kParagraph, options),
            .caseSensitive = options->GetCaseSensitive(mode),
            .grep = options->GetGrep(),
            .xmlTag = options->GetChangeXMLTag(mode),
            .caseOption = options->GetChangeCaseOption(mode),
            .searchMode = mode,
            .changeCondMode = options->GetChangeCondMode(mode),
            .keepsFootnotes = !FindStringNamesFootnotes(options, mode),
            .backwards = options->GetSearchBackwards(mode)};
}

}  // namespace

std::optional<Replacement> ReadReplacement(IFindChangeOptions* options, IDataBase* database) {
    Replacement replacement{.info = ReadInfo(options, database)};
    switch (options->GetSearchMode()) {
        case kGrepSearchMode:
            replacement.text = GetGrepChangeString(options);
            break;
        case kGlyphSearchMode: {
            std::optional<GlyphText> glyph = BuildChangeGlyphString(options, database);
            // Going on with an empty text would not do: ChangesFormatsOnly answers false in glyph
            // mode, so the hit would count as one to delete.
            if (!glyph) return std::nullopt;
            replacement.text = std::move(glyph->text);
            // The list is shared and constant, so copies of the info refer to the same attributes
            // instead of duplicating them.
            replacement.info.glyphAttributes = std::make_shared<const AttributeBossList>(std::move(glyph->attributes));
            break;
        }
        // The text stays empty here because TransliterateHit works it out from the characters of
        // the single hit.
        case kTransliterateSearchMode:
            break;
        default:
            replacement.text = GetTextToInsert(options);
    }
    return replacement;
}

WideString TransliterateHit(const ITextModel* story, RangeData hit, const IFindChangeOptions& options) {
    const WideString found = InterfacePtr<IComposeScanner>(story)->CopyText(hit.start, hit.Length());
    return MapStringCharacterType(found, options.GetFindCharType(), options.GetReplaceCharType());
}

bool ChangesFormatsOnly(WideStringView changeString, const ReplacementInfo& info) {
    // An empty text with a character style gives true and the hit keeps its text. An empty text
    // with no style, tag, case option or attributes gives false, and the hit is deleted.
    if (!changeString.empty() || info.searchMode == kGlyphSearchMode) return false;
    return info.charStyle || info.paraStyle || !info.xmlTag.empty() || !info.caseOption.empty() ||
           HasAttributes(info.charAttributes) || HasAttributes(info.paraAttributes);
}

bool FormatsParagraphsOfNewText(WideStringView changeString, const ReplacementInfo& info) {
    if (!info.paraStyle && !HasAttributes(info.paraAttributes)) return false;
    // With a paragraph style set, the text "a", paragraph end, "b" gives true and "ab" gives
    // false. The flag formatsNewParagraphs decides for true by itself, even where formatsOnly is
    // set.
    return info.formatsNewParagraphs || (!info.formatsOnly && changeString.find(kTextChar_CR) != WideStringView::npos);
}

void ApplyParagraphFormats(const ITextModel* story, RangeData range, const ReplacementInfo& info) {
    ApplyChangeStyles(story, range, StyleStrand::kParagraph, info.paraStyle);
    // The null stands in for the character attributes, so this leaves them alone.
    ApplyChangeAttributes(story, range, {info.paraAttributes, nullptr}, info.changeCondMode);
}

void ApplyInsertionFormats(const ITextModel* story, RangeData range, const ReplacementInfo& info) {
    ApplyChangeStyles(story, range, StyleStrand::kCharacter, info.charStyle);
    // Paragraph attributes are included, but the paragraph style is not; a caller that needs it
    // must also use ApplyParagraphFormats.
    ApplyChangeAttributes(story, range, {info.paraAttributes, info.charAttributes}, info.changeCondMode);
}

int32_t GetTableHitLength(const ITextModel* story, const StoryText& text, RangeData hit) {
    // The test for an empty hit comes first, since such a hit may stand where there is no
    // character to read.
    if (hit.IsEmpty() || text.At(hit.start) != kTextChar_Table) return hit.Length();
    const OwnedItem item = InterfacePtr<IOwnedItemStrand>(story)->GetOwnedItem(hit.start);
    const InterfacePtr<ITableModel> table(GetDataBase(story), item.uid);
    // The anchor range of the table can be longer than the hit that touches its first character.
    // If no table model is found, the hit keeps its own length.
    return table ? table->GetAnchorRange().Length() : hit.Length();
}
