#pragma once

#include "host/core/Types.h"

// Characters that mean something to the host where they stand in a story.
inline constexpr UTF32TextChar kTextChar_Null = 0x0000;
inline constexpr UTF32TextChar kTextChar_EndNestedStyle = 0x0003;
inline constexpr UTF32TextChar kTextChar_FootnoteMarker = 0x0004;  ///< also stands for an endnote's reference
inline constexpr UTF32TextChar kTextChar_EndnoteMarker = 0x0005;   ///< in find strings only
inline constexpr UTF32TextChar kTextChar_IndentToHere = 0x0007;
inline constexpr UTF32TextChar kTextChar_RightAlignedTab = 0x0008;
inline constexpr UTF32TextChar kTextChar_Tab = 0x0009;
inline constexpr UTF32TextChar kTextChar_LF = 0x000A;
inline constexpr UTF32TextChar kTextChar_CR = 0x000D;
inline constexpr UTF32TextChar kTextChar_Table = 0x0016;
inline constexpr UTF32TextChar kTextChar_TableContinued = 0x0017;  ///< one for each row after the first
inline constexpr UTF32TextChar kTextChar_ObjectMarker = 0x0018;    ///< a page number or a text variable
inline constexpr UTF32TextChar kTextChar_SectionName = 0x0019;
inline constexpr UTF32TextChar kTextChar_SpecialGlyph = 0x001A;
inline constexpr UTF32TextChar kTextChar_SoftHyphen = 0x00AD;
inline constexpr UTF32TextChar kTextChar_Kashida = 0x0640;
inline constexpr UTF32TextChar kTextChar_ZeroWidthSpace = 0x200B;
inline constexpr UTF32TextChar kTextChar_ZeroWidthNonJoiner = 0x200C;
inline constexpr UTF32TextChar kTextChar_ZeroWidthJoiner = 0x200D;
inline constexpr UTF32TextChar kTextChar_IdeographicSpace = 0x3000;
inline constexpr UTF32TextChar kTextChar_ZeroWidthNoBreakSpace = 0xFEFF;  ///< anchors notes and index markers
inline constexpr UTF32TextChar kTextChar_AnchoredObject = 0xFFFC;
inline constexpr UTF32TextChar kTextChar_ReplacementCharacter = 0xFFFD;
inline constexpr UTF32TextChar kTextChar_InvalidCharacter = 0xFFFF;

// Private-use codes that stand for wildcards and markers in prepared find and change strings.
inline constexpr UTF32TextChar kCode_AnyCharacter = 0xE006;
inline constexpr UTF32TextChar kCode_AnyLetter = 0xE007;
inline constexpr UTF32TextChar kCode_AnyDigit = 0xE008;
inline constexpr UTF32TextChar kCode_AnyWhiteSpace = 0xE009;
inline constexpr UTF32TextChar kCode_AnyIdeograph = 0xE00A;
inline constexpr UTF32TextChar kCode_ColumnBreak = 0xE00B;
inline constexpr UTF32TextChar kCode_PageBreak = 0xE00C;
inline constexpr UTF32TextChar kCode_FrameBreak = 0xE00D;
inline constexpr UTF32TextChar kCode_OddPageBreak = 0xE00E;
inline constexpr UTF32TextChar kCode_EvenPageBreak = 0xE00F;
inline constexpr UTF32TextChar kCode_AnySingleQuote = 0xE010;
inline constexpr UTF32TextChar kCode_AnyDoubleQuote = 0xE011;
inline constexpr UTF32TextChar kCode_ParagraphHeaderVariable = 0xE012;
inline constexpr UTF32TextChar kCode_CharacterHeaderVariable = 0xE013;
inline constexpr UTF32TextChar kCode_CustomTextVariable = 0xE014;
inline constexpr UTF32TextChar kCode_LastPageVariable = 0xE015;
inline constexpr UTF32TextChar kCode_ChapterNumberVariable = 0xE016;
inline constexpr UTF32TextChar kCode_CreationDateVariable = 0xE017;
inline constexpr UTF32TextChar kCode_ModificationDateVariable = 0xE018;
inline constexpr UTF32TextChar kCode_FileNameVariable = 0xE019;
inline constexpr UTF32TextChar kCode_AnyVariable = 0xE020;
inline constexpr UTF32TextChar kCode_AnyPageNumber = 0xE021;
inline constexpr UTF32TextChar kCode_PreviousPageNumber = 0xE022;
inline constexpr UTF32TextChar kCode_NextPageNumber = 0xE023;
inline constexpr UTF32TextChar kCode_PlainParagraphEnd = 0xE024;
inline constexpr UTF32TextChar kCode_CurrentPageNumber = 0xE025;
inline constexpr UTF32TextChar kCode_ClipboardWithChangeFormat = 0xE026;
inline constexpr UTF32TextChar kCode_ClipboardWithOwnFormat = 0xE027;
inline constexpr UTF32TextChar kCode_DoubleOpeningQuote = 0xE028;
inline constexpr UTF32TextChar kCode_DoubleClosingQuote = 0xE029;
inline constexpr UTF32TextChar kCode_SingleOpeningQuote = 0xE02A;
inline constexpr UTF32TextChar kCode_SingleClosingQuote = 0xE02B;
inline constexpr UTF32TextChar kCode_IndexMarker = 0xE02C;
inline constexpr UTF32TextChar kCode_OutputDateVariable = 0xE02D;
inline constexpr UTF32TextChar kCode_StraightDoubleQuote = 0xE02E;
inline constexpr UTF32TextChar kCode_StraightSingleQuote = 0xE02F;
inline constexpr UTF32TextChar kCode_CaptionVariable = 0xE030;

/// Where the text after a paragraph end goes on. The attribute kTextAttrBreakKindBoss holds it on the U+000D.
enum class BreakKind : int32_t { kNone, kColumn, kPage, kFrame, kOddPage, kEvenPage };

/// Which page's number a U+0018 shows. The attribute kTextAttrPageNumberBoss holds it on that character.
enum class PageNumberKind : int32_t { kCurrent, kNext, kPrevious };
