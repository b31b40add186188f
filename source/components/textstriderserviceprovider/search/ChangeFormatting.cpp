/*
 * Applies the styles, attributes and case of a change to a range of a story, and decides what a
 * replacement has to look like. Whatever alters the story goes through Edit, which fetches the
 * story's command interface and processes one command. An attribute list is first split into its
 * paragraph and character halves, and the character half may be divided further into runs, so that
 * each stretch keeps its own conditions. The remaining functions work on plain strings or only
 * read the story: they change case, compare text with what is wanted, and carry a found capital
 * over.
 */
#include "search/ChangeFormatting.h"

#include <algorithm>

#include "IFindChangeOptions.h"
#include "host/attribute/AttributeCatalogue.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/command/CmdUtils.h"
#include "host/core/Assert.h"
#include "host/core/ObjectModel.h"
#include "host/core/StringUtils.h"
#include "host/core/UnicodeClass.h"

namespace FindChangeStriderUtils {
namespace {

constexpr std::pair<std::string_view, CaseMode> kCaseModes[] = {
    {"lowercase", CaseMode::kLower},
    {"UPPERCASE", CaseMode::kUpper},
    {"TitleCase", CaseMode::kTitle},
    {"Sentence case", CaseMode::kSentence},
};

/// Processes the command that `make` gets from the story's ITextModelCmds, if there is one.
template <class Make>
void Edit(const ITextModel* model, Make make) {
    const InterfacePtr<ITextModelCmds> commands(model);
    if (!commands) return;
    // `make` may return nil, and then nothing is processed. The result of the command is not
    // looked at here.
    if (const InterfacePtr<ICommand> command = make(*commands)) CmdUtils::ProcessCommand(command);
}

void ApplyAttributes(const ITextModel* model, RangeData range, StyleStrand strand, const AttributeBossList& list) {
    Edit(model, [&](ITextModelCmds& commands) { return commands.ApplyAttributesCmd(range, strand, list); });
}

// A list without the attribute counts as one with no conditions.
std::vector<UID> ConditionsOf(const AttributeBossList& list) {
    return list.GetOr(kTextAttrConditionsBoss, std::vector<UID>());
}

// The text's conditions come first, then those of the change that are not there yet: A and B in
// the text with B and C in the change give A, B, C. `change` is taken by value, so each run gets a
// list of its own.
AttributeBossList WithConditionsOfText(AttributeBossList change, const AttributeBossList& text) {
    std::vector<UID> merged = ConditionsOf(text);
    for (const UID condition : ConditionsOf(change)) {
        if (std::ranges::count(merged, condition) == 0) merged.push_back(condition);
    }
    change.Set(kTextAttrConditionsBoss, std::move(merged));
    return change;
}

}  // namespace

UID GetChangeStyleUID(IDataBase* database, StyleStrand strand, IFindChangeOptions* options) {
    const FindChangeSearchMode mode = options->GetSearchMode();
    return strand == StyleStrand::kParagraph ? options->GetChangeParaStyle(database, mode)
                                             : options->GetChangeCharStyle(database, mode);
}

Overrides OverridesForChangeStyle(const ITextModel* model, StyleStrand strand, UID style) {
    if (strand != StyleStrand::kParagraph) return Overrides::kKeep;
    const auto workspace = QueryWorkspaceOf(GetDataBase(model));
    // Without a workspace no style counts as the root style, so the overrides are cleared.
    const bool isRootStyle = workspace && workspace->GetRootStyle(ResourceKind::kParagraphStyle) == style;
    return isRootStyle ? Overrides::kKeep : Overrides::kClear;
}

void ApplyChangeStyles(const ITextModel* model, RangeData range, StyleStrand strand, UID style) {
    if (!style) return;
    Edit(model, [&](ITextModelCmds& commands) {
        return commands.ApplyStyleCmd(range, strand, style, OverridesForChangeStyle(model, strand, style));
    });
}

// For a list with entries both halves are set, though one of them may be empty, so a user of the
// result has to test for nil and for emptiness.
SplitAttributes SplitChangeAttributes(const AttributeBossList* change) {
    if (!change || change->IsEmpty()) return {};
    const auto paragraph = std::make_shared<AttributeBossList>();
    const auto character = std::make_shared<AttributeBossList>();
    for (const auto& [attribute, value] : *change) {
        (AttributeCatalogue::IsParagraphAttribute(attribute) ? paragraph : character)->Set(attribute, value);
    }
    return {paragraph, character};
}

bool MergesConditions(const AttributeBossList& change, int32_t changeCondMode) {
    return changeCondMode == kAddConditions && change.Has(kTextAttrConditionsBoss);
}

std::vector<AttributeRun> BuildReplacementAttributes(const ITextModel* model, RangeData range,
                                                     const AttributeBossList& change, int32_t changeCondMode) {
    // Without a scanner the text's conditions cannot be read, so the change is applied to the
    // whole range as it stands.
    const InterfacePtr<IComposeScanner> scanner(model);
    if (!scanner || !MergesConditions(change, changeCondMode)) return {{range, change}};

    std::vector<AttributeRun> runs;
    // Each turn takes the stretch with the same conditions at the start of what is left. If the
    // conditions of 10 to 20 change at 14, the runs are 10 to 14 and 14 to 20.
    while (range.start < range.end) {
        const AttributeRun text =
            scanner->GetAttributeRun(range, {&kTextAttrConditionsBoss, 1}, ScanDirection::kForward);
        // An empty run would not move the start on, and the loop would never end.
        if (text.range.IsEmpty()) break;
        runs.push_back({text.range, WithConditionsOfText(change, text.attributes)});
        range.start = text.range.end;
    }
    // Also reached for an empty range, so the caller gets at least one run.
    if (runs.empty()) runs.push_back({range, change});
    return runs;
}

void ApplyChangeAttributes(const ITextModel* model, RangeData range, const SplitAttributes& change,
                           int32_t changeCondMode) {
    if (change.paragraph && !change.paragraph->IsEmpty()) {
        ApplyAttributes(model, range, StyleStrand::kParagraph, *change.paragraph);
    }
    if (!change.character || change.character->IsEmpty()) return;
    // The runs are complete before the first command is processed, so no conditions that a command
    // adds are read back as the text's own.
    for (const AttributeRun& run : BuildReplacementAttributes(model, range, *change.character, changeCondMode)) {
        ApplyAttributes(model, run.range, StyleStrand::kCharacter, run.attributes);
    }
}

std::optional<CaseMode> CaseModeOfName(std::string_view caseName) {
    for (const auto& [name, mode] : kCaseModes) {
        if (name == caseName) return mode;
    }
    return std::nullopt;
}

std::optional<CaseMode> CaseModeOfOption(std::string_view caseOption) {
    if (caseOption.empty()) return std::nullopt;
    return CaseModeOfName(caseOption).value_or(CaseMode::kLower);
}

// Replaces each character by exactly one other, so the length stays the same and positions in the
// text remain valid, unlike with the full mappings in PerlCase.
void ChangeCaseOfText(WideString& text, CaseMode mode) {
    constexpr WideStringView kSentenceEnds = U".?!\u3002\uFF01\uFF0E\uFF1F\r";
    bool capitalise = mode == CaseMode::kTitle || mode == CaseMode::kSentence;
    for (UTF32TextChar& c : text) {
        const UTF32TextChar original = c;
        if (mode == CaseMode::kUpper) {
            c = UnicodeClass::ToUpper(c);
        } else {
            c = capitalise ? UnicodeClass::ToTitle(c) : UnicodeClass::ToLower(c);
        }
        // Whatever follows white space uses up the capital, even if it is no letter: "(word" stays
        // "(word" in title case. Sentence case below waits for a letter and gives "(Word". Both
        // judge the original character, not the mapped one.
        if (mode == CaseMode::kTitle) capitalise = UnicodeClass::IsWhiteSpace(original);
        if (mode == CaseMode::kSentence)
            capitalise = capitalise ? !UnicodeClass::IsLetter(original) : Contains(kSentenceEnds, original);
    }
}

void ApplyChangeCase(const ITextModel* model, RangeData range, std::string_view caseName) {
    const CaseMode mode = CaseModeOfName(caseName).value_or(CaseMode::kLower);
    Edit(model, [&](ITextModelCmds& commands) { return commands.ChangeCaseCmd(range, mode); });
}

bool AlreadyHolds(const StoryText& text, RangeData range, WideStringView wanted) {
    // Equal lengths keep the reads below within the range. Because an empty range is refused, an
    // empty `wanted` is never held.
    if (range.IsEmpty() || range.Length() != Length(wanted)) return false;
    TextIndex position = range.start;
    for (const UTF32TextChar c : wanted) {
        if (c != text[position++] || c == kTextChar_CR || c == U'"' || c == U'\'' || IsInChangeCodes(c)) return false;
    }
    return true;
}

bool TellsNothingOfCase(UTF32TextChar c) {
    constexpr UTF32TextChar kHebrewHyphen = U'\u05BE';
    return UnicodeClass::IsIgnoredCharacter(c) || c == U'-' || c == kHebrewHyphen;
}

// Only ever raises the first character and never lowers it: for a found "-Word" the replacement
// "term" becomes "Term", while for "word" the replacement "Term" stays.
void MatchFoundCase(const ITextModel* model, RangeData found, WideString& replacement) {
    const InterfacePtr<IComposeScanner> scanner(model);
    if (!Assert(scanner, "CreateReplaceCommand - fail to get the IComposeScanner interface.")) return;
    // front() below needs at least one character.
    if (replacement.empty()) return;
    const WideString text = scanner->CopyText(found.start, found.Length());
    const auto first = std::ranges::find_if_not(text, TellsNothingOfCase);
    // Text made up only of hyphens and ignored characters gives no hint of case, and the
    // replacement stays as it is.
    if (first != text.end() && UnicodeClass::IsUppercase(*first)) {
        replacement.front() = UnicodeClass::ToUpper(replacement.front());
    }
}

}  // namespace FindChangeStriderUtils
