#pragma once

#include "host/text/IComposeScanner.h"
#include "host/text/ITextModel.h"
#include "host/text/ITextModelCmds.h"
#include "host/text/ITextStrand.h"
#include "host/text/TextChar.h"

class IFindChangeOptions;

/// The two halves of a change attribute list. Both are nil when that list is missing or empty.
struct SplitAttributes {
    SharedAttributes paragraph;
    SharedAttributes character;
};

/// The formatting side of a change. Each Apply... processes its commands at once; a failure shows in the global error
/// code.
namespace FindChangeStriderUtils {

/// The current mode's change style, in `database`.
UID GetChangeStyleUID(IDataBase* database, StyleStrand strand, IFindChangeOptions* options);
/// Only a paragraph style other than the root style removes overrides.
Overrides OverridesForChangeStyle(const ITextModel* model, StyleStrand strand, UID style);
/// Does nothing without a style.
void ApplyChangeStyles(const ITextModel* model, RangeData range, StyleStrand strand, UID style);

SplitAttributes SplitChangeAttributes(const AttributeBossList* change);
/// Whether the text keeps its own conditions beside those of `change`. If not, `change` is applied as it stands.
bool MergesConditions(const AttributeBossList& change, int32_t changeCondMode);
/// What to apply to each stretch of `range`, in text order: one run, unless conditions are merged.
std::vector<AttributeRun> BuildReplacementAttributes(const ITextModel* model, RangeData range,
                                                     const AttributeBossList& change, int32_t changeCondMode);
void ApplyChangeAttributes(const ITextModel* model, RangeData range, const SplitAttributes& change,
                           int32_t changeCondMode);

/// Whether a character lies among the codes by which a prepared change string asks for what plain text cannot carry:
/// breaks, page numbers, quotes and the clipboard.
constexpr bool IsInChangeCodes(UTF32TextChar c) {
    return c >= kCode_ColumnBreak && c <= kCode_StraightSingleQuote;
}

/// Whether `range` already holds `wanted`, so that it can stay as it is, with its formats. A paragraph end, a straight
/// quote or a code is put in anew all the same: the one that stands there may be another kind of break, a quote that
/// typing would change, or a character that only looks like the code.
bool AlreadyHolds(const StoryText& text, RangeData range, WideStringView wanted);

/// The mode of "lowercase", "UPPERCASE", "TitleCase" or "Sentence case".
std::optional<CaseMode> CaseModeOfName(std::string_view caseName);
/// The mode of a change format's case option: nothing for none, and lowercase for an unknown name.
std::optional<CaseMode> CaseModeOfOption(std::string_view caseOption);
/// An unknown name means lowercase.
void ApplyChangeCase(const ITextModel* model, RangeData range, std::string_view caseName);
/// As ApplyChangeCase does it to text in a story.
void ChangeCaseOfText(WideString& text, CaseMode mode);
/// Hyphens and ignored characters, which the found case is judged without.
bool TellsNothingOfCase(UTF32TextChar c);
/// Capitalises `replacement` when the found text begins with a capital, hyphens and ignored characters aside.
void MatchFoundCase(const ITextModel* model, RangeData found, WideString& replacement);

}  // namespace FindChangeStriderUtils
