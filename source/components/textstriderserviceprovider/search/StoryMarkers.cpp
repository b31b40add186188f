/*
 * Translates the codes of a prepared find or change string into break kinds, page-number kinds,
 * variable types, quotes and story characters, and tests whether a story position holds the marker
 * that a code names. Constant tables feed the small lookups, on which CharacterOfMarkerCode and
 * HoldsMarker are built. HoldsMarker compares the story's character first and then asks a more
 * specific interface, because several kinds share one character. Quotes take another path:
 * GetQuotesAt gets them from the language at a position, and QuoteOfCode picks one.
 */
#include "search/StoryMarkers.h"

#include <algorithm>

#include "host/attribute/TextAttributeIDs.h"
#include "host/core/Session.h"
#include "host/text/IComposeScanner.h"
#include "host/text/ITextStrand.h"
#include "host/text/OwnedItems.h"
#include "host/text/TextMarkers.h"

namespace FindChangeStriderUtils {
namespace {

template <class Meaning>
struct CodeRow {
    UTF32TextChar code;
    Meaning meaning;
};

// clang-format off
constexpr CodeRow<BreakKind> kBreakCodes[] = {
    {kCode_PlainParagraphEnd, BreakKind::kNone},
    {kCode_ColumnBreak,       BreakKind::kColumn},
    {kCode_PageBreak,         BreakKind::kPage},
    {kCode_FrameBreak,        BreakKind::kFrame},
    {kCode_OddPageBreak,      BreakKind::kOddPage},
    {kCode_EvenPageBreak,     BreakKind::kEvenPage},
};

// kCode_AnyPageNumber has no row, since it names no single kind; IsPageNumberCode and
// HoldsPageNumber test for it separately. kCode_AnyVariable is treated the same way for the
// variables.
constexpr CodeRow<PageNumberKind> kPageNumberCodes[] = {
    {kCode_CurrentPageNumber,  PageNumberKind::kCurrent},
    {kCode_NextPageNumber,     PageNumberKind::kNext},
    {kCode_PreviousPageNumber, PageNumberKind::kPrevious},
};

constexpr CodeRow<ClassID> kVariableCodes[] = {
    {kCode_ParagraphHeaderVariable,  kParagraphHeaderVariableBoss},
    {kCode_CharacterHeaderVariable,  kCharacterHeaderVariableBoss},
    {kCode_CustomTextVariable,       kCustomTextVariableBoss},
    {kCode_LastPageVariable,         kLastPageVariableBoss},
    {kCode_ChapterNumberVariable,    kChapterNumberVariableBoss},
    {kCode_CreationDateVariable,     kCreationDateVariableBoss},
    {kCode_ModificationDateVariable, kModificationDateVariableBoss},
    {kCode_FileNameVariable,         kFileNameVariableBoss},
    {kCode_OutputDateVariable,       kOutputDateVariableBoss},
    {kCode_CaptionVariable,          kCaptionVariableBoss},
};

// Each row points to a member instead of holding a character, so one constant table serves
// whichever language's quotes are passed to QuoteOfCode.
constexpr CodeRow<UTF32TextChar LanguageQuotes::*> kQuoteCodes[] = {
    {kCode_DoubleOpeningQuote, &LanguageQuotes::doubleOpening},
    {kCode_DoubleClosingQuote, &LanguageQuotes::doubleClosing},
    {kCode_SingleOpeningQuote, &LanguageQuotes::singleOpening},
    {kCode_SingleClosingQuote, &LanguageQuotes::singleClosing},
};
// clang-format on

template <class Meaning, size_t kCount>
std::optional<Meaning> LookUp(const CodeRow<Meaning> (&table)[kCount], UTF32TextChar code) {
    const auto* row = std::ranges::find(table, code, &CodeRow<Meaning>::code);
    return row != std::end(table) ? std::optional(row->meaning) : std::nullopt;
}

bool IsPageNumberCode(UTF32TextChar code) {
    return code == kCode_AnyPageNumber || PageNumberKindOfCode(code);
}

bool IsVariableCode(UTF32TextChar code) {
    return code == kCode_AnyVariable || VariableTypeOfCode(code);
}

bool HoldsPageNumber(const ITextModel* story, TextIndex position, UTF32TextChar code) {
    // Without a kind, the object marker here is something else, such as a variable. With one,
    // kCode_NextPageNumber accepts kNext alone, while the code for any page number accepts
    // whichever kind it is.
    const auto kind = InterfacePtr<IComposeScanner>(story)->GetPageNumberKind(position);
    return kind && (code == kCode_AnyPageNumber || kind == PageNumberKindOfCode(code));
}

bool HoldsVariable(const ITextModel* story, TextIndex position, UTF32TextChar code) {
    const auto variable = UtilsBoss::QueryUtils<ITextVariableUtils>()->GetVariableAt(story, position);
    return variable && (code == kCode_AnyVariable || variable->type == VariableTypeOfCode(code));
}

bool HoldsNoteMarker(const ITextModel* story, TextIndex position, UTF32TextChar code) {
    const auto endnotes = UtilsBoss::QueryUtils<IEndnoteUtils>();
    // Footnote and endnote codes share one story character, so the endnote utilities tell them
    // apart. An endnote reference answers to the endnote code alone. Elsewhere the endnote code
    // needs an endnote number, and the footnote code is accepted unless the story is an endnote
    // story.
    if (endnotes->IsEndnoteReference(story, position)) return code == kTextChar_EndnoteMarker;
    return code == kTextChar_EndnoteMarker ? endnotes->IsEndnoteNumber(story, position)
                                           : !endnotes->IsEndnoteStory(story);
}

}  // namespace

std::optional<BreakKind> BreakKindOfCode(UTF32TextChar code) {
    return LookUp(kBreakCodes, code);
}

std::optional<PageNumberKind> PageNumberKindOfCode(UTF32TextChar code) {
    return LookUp(kPageNumberCodes, code);
}

std::optional<ClassID> VariableTypeOfCode(UTF32TextChar code) {
    return LookUp(kVariableCodes, code);
}

std::optional<UTF32TextChar> QuoteOfCode(UTF32TextChar code, const LanguageQuotes& quotes) {
    const auto quote = LookUp(kQuoteCodes, code);
    // The inner star opens the optional, and the member-pointer operator then reads that quote
    // from the set passed in.
    return quote ? std::optional(quotes.**quote) : std::nullopt;
}

std::optional<UTF32TextChar> CharacterOfMarkerCode(UTF32TextChar code) {
    if (code == kTextChar_FootnoteMarker || code == kTextChar_EndnoteMarker) return kTextChar_FootnoteMarker;
    if (code == kCode_IndexMarker) return kTextChar_ZeroWidthNoBreakSpace;
    if (BreakKindOfCode(code)) return kTextChar_CR;
    if (IsPageNumberCode(code) || IsVariableCode(code)) return kTextChar_ObjectMarker;
    return std::nullopt;
}

bool HoldsMarker(const ITextModel* story, TextIndex position, UTF32TextChar code) {
    const InterfacePtr<ITextStrand> strand(story);
    if (!strand || strand->GetText().At(position) != CharacterOfMarkerCode(code)) return false;

    // This tests whether there is a kind, not its value: kCode_PlainParagraphEnd yields
    // BreakKind::kNone and still enters here, so that code does not accept a column or page break.
    if (const auto kind = BreakKindOfCode(code)) {
        return InterfacePtr<IComposeScanner>(story)->GetBreakKind(position) == kind;
    }
    if (code == kCode_IndexMarker) {
        return InterfacePtr<IOwnedItemStrand>(story)->GetOwnedItem(position).kind == kIndexMarkerBoss;
    }
    if (IsPageNumberCode(code)) return HoldsPageNumber(story, position, code);
    if (IsVariableCode(code)) return HoldsVariable(story, position, code);
    // Only the two note markers are left, as every other code that has a story character was
    // answered above.
    return HoldsNoteMarker(story, position, code);
}

InterfacePtr<ILanguage> QueryLanguageAt(const ITextModel* story, TextIndex position) {
    const InterfacePtr<IComposeScanner> scanner(story);
    if (!scanner) return nullptr;
    const AttributeValue value = scanner->GetAttributeAt(position, kTextAttrLanguageBoss);
    // The pointer is null when the attribute holds anything but a UID, and the text then counts as
    // having no language.
    const UID* language = std::get_if<UID>(&value);
    return language ? InterfacePtr<ILanguage>(GetDataBase(story), *language) : nullptr;
}

LanguageQuotes GetQuotesAt(const ITextModel* story, TextIndex position) {
    const auto language = QueryLanguageAt(story, position);
    return language ? language->GetQuotes() : LanguageQuotes{};
}

}  // namespace FindChangeStriderUtils
