/*
 * Builds the four tables of escapes, for finding and changing in text and grep mode, from the
 * single list kEscapes. MakeTable picks the entries whose uses include the table's own and puts
 * the lead character before their letters: a caret in text mode, a tilde in grep mode. An escape
 * added to the list thus reaches each table its uses name.
 */
#include "host/core/EscapeTable.h"
#include "host/text/TextChar.h"

namespace {

/// The strings in which an escape may be used.
enum Use : unsigned {
    // Each use has a bit of its own, so that sets of uses can be joined with | and tested with &.
    kTextFind = 1U << 0U,
    kGrepFind = 1U << 1U,
    kChange = 1U << 2U,
    kFind = kTextFind | kGrepFind,
    kAnywhere = kFind | kChange,
};

// A letter may occur twice if the uses don't overlap. The double quote, for example, stands for
// the plain character in find strings and for kCode_StraightDoubleQuote in change strings.
struct Escape {
    char letter;
    UTF32TextChar character;
    unsigned uses;
};

// Keep docs/escapes.md in step. No letter may be regular-expression syntax. In change strings "b" is the module's.
// clang-format off
constexpr Escape kEscapes[] = {
    {'t',  kTextChar_Tab,                   kAnywhere},
    {'n',  kTextChar_LF,                    kAnywhere},
    {'p',  kTextChar_CR,                    kAnywhere},
    {'b',  kCode_PlainParagraphEnd,         kFind},
    {'C',  kCode_ColumnBreak,               kAnywhere},
    {'P',  kCode_PageBreak,                 kAnywhere},
    {'R',  kCode_FrameBreak,                kAnywhere},
    {'O',  kCode_OddPageBreak,              kAnywhere},
    {'E',  kCode_EvenPageBreak,             kAnywhere},

    {'"',  U'"',                            kFind},
    {'\'', U'\'',                           kFind},
    {'"',  kCode_StraightDoubleQuote,       kChange},
    {'\'', kCode_StraightSingleQuote,       kChange},
    {'Q',  kCode_DoubleOpeningQuote,        kAnywhere},
    {'Z',  kCode_DoubleClosingQuote,        kAnywhere},
    {'q',  kCode_SingleOpeningQuote,        kAnywhere},
    {'z',  kCode_SingleClosingQuote,        kAnywhere},
    {'A',  kCode_AnyDoubleQuote,            kTextFind},
    {'a',  kCode_AnySingleQuote,            kTextFind},

    {'_',  kCode_AnyCharacter,              kTextFind},
    {'l',  kCode_AnyLetter,                 kTextFind},
    {'d',  kCode_AnyDigit,                  kTextFind},
    {'w',  kCode_AnyWhiteSpace,             kTextFind},
    {'i',  kCode_AnyIdeograph,              kFind},

    {'F',  kTextChar_FootnoteMarker,        kFind},
    {'U',  kTextChar_EndnoteMarker,         kFind},
    {'I',  kCode_IndexMarker,               kFind},
    {'#',  kCode_AnyPageNumber,             kFind},
    {'=',  kCode_CurrentPageNumber,         kAnywhere},
    {'>',  kCode_NextPageNumber,            kAnywhere},
    {'<',  kCode_PreviousPageNumber,        kAnywhere},

    {'v',  kCode_AnyVariable,               kFind},
    {'H',  kCode_ParagraphHeaderVariable,   kFind},
    {'h',  kCode_CharacterHeaderVariable,   kFind},
    {'T',  kCode_CustomTextVariable,        kFind},
    {'L',  kCode_LastPageVariable,          kFind},
    {'N',  kCode_ChapterNumberVariable,     kFind},
    {'D',  kCode_CreationDateVariable,      kFind},
    {'M',  kCode_ModificationDateVariable,  kFind},
    {'o',  kCode_OutputDateVariable,        kFind},
    {'f',  kCode_FileNameVariable,          kFind},
    {'c',  kCode_CaptionVariable,           kFind},

    {'k',  kCode_ClipboardWithChangeFormat, kChange},
    {'K',  kCode_ClipboardWithOwnFormat,    kChange},
};
// clang-format on

EscapeTable MakeTable(char lead, Use use) {
    std::vector<EscapeTable::Row> rows;
    for (const Escape& escape : kEscapes) {
        // The entry for "b" has kFind, which is 1 | 2 = 3. For kGrepFind, 3 & 2 isn't zero, so
        // "~b" gets a row; for kChange, 3 & 4 is zero and the entry is left out.
        if (escape.uses & use) rows.push_back({escape.character, {lead, escape.letter}});
    }
    return {lead, rows};
}

}  // namespace

// These are built during static initialization. kEscapes is constexpr and so is ready by then, but
// initializers in other source files can't count on the tables.
const EscapeTable StringUtils::kSearchableCtrlCharsTable = MakeTable('^', kTextFind);
const EscapeTable StringUtils::kSearchableGrepCtrlCharsTable = MakeTable('~', kGrepFind);
// The two change tables hold the same characters and letters and differ only in the lead.
const EscapeTable StringUtils::kReplaceableCtrlCharsTable = MakeTable('^', kChange);
const EscapeTable StringUtils::kReplaceableGrepCtrlCharsTable = MakeTable('~', kChange);
