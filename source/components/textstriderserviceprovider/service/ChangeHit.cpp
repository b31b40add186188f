/*
 * Changes one hit inside an abortable sequence and returns the range of its new text, or nothing
 * if any step failed. ApplyChange reads the options, replaces the text unless just formats change,
 * applies the formats and finally puts in special characters; each step works on the range that
 * the one before left.
 */
#include "service/ChangeHit.h"

#include "IFindChangeOptions.h"
#include "host/command/CmdUtils.h"
#include "host/core/ErrorUtils.h"
#include "host/core/ObjectModel.h"
#include "search/ChangeFormatting.h"
#include "search/GrepReplacement.h"
#include "service/Replacement.h"
#include "service/RunTextCommand.h"
#include "service/SpecialCharacters.h"

using namespace FindChangeStriderUtils;

namespace {

std::optional<RangeData> ReplaceText(ITextStrider* strider, ITextModel* story, RangeData hit, Replacement& change,
                                     std::vector<int32_t>& copiedCodes) {
    // Copied before the replacement, which needs the found text and overwrites it in the story.
    const WideString found = InterfacePtr<IComposeScanner>(story)->CopyText(hit.start, hit.Length());
    if (BuildGrepReplacement(found, change.text, copiedCodes, strider, story, change.info.caseSensitive,
                             change.info.searchMode, change.info.keepsFootnotes, hit.Length(),
                             CaseModeOfOption(change.info.caseOption)) != kSuccess) {
        return std::nullopt;
    }
    // The new text may differ in length from the hit, so its range is taken from the strider's
    // selection.
    const Quillara::TextRange text = strider->GetClientSelection();
    return RangeData{text.start, text.End()};
}

void ApplyFormats(const ITextModel* story, RangeData text, const ReplacementInfo& info) {
    // The paragraph style comes first, as it could clear character formats given before it.
    ApplyChangeStyles(story, text, StyleStrand::kParagraph, info.paraStyle);
    ApplyInsertionFormats(story, text, info);
    if (!info.caseOption.empty()) ApplyChangeCase(story, text, info.caseOption);
    if (HasAttributes(info.glyphAttributes)) {
        CmdUtils::ProcessCommand(InterfacePtr<ITextModelCmds>(story)->ApplyAttributesCmd(text, StyleStrand::kCharacter,
                                                                                         *info.glyphAttributes));
    }
}

std::optional<RangeData> ApplyChange(ITextStrider* strider, ITextModel* story, RangeData hit) {
    const InterfacePtr<IFindChangeOptions> options = strider->QueryOptions();
    std::optional<Replacement> change = ReadReplacement(options, GetDataBase(story));
    if (!change) return std::nullopt;
    const ReplacementInfo& info = change->info;
    // This must precede the test for a formats-only change and the replacement, which both read
    // change->text.
    if (info.searchMode == kTransliterateSearchMode) change->text = TransliterateHit(story, hit, *options);

    std::vector<int32_t> copiedCodes;
    // With formats only, the hit keeps its range and copiedCodes stays empty.
    std::optional<RangeData> text =
        ChangesFormatsOnly(change->text, info) ? hit : ReplaceText(strider, story, hit, *change, copiedCodes);
    if (!text) return std::nullopt;
    ApplyFormats(story, *text, info);
    text = InsertSpecialCharacters(story, *text, FindSpecialCodes(change->text, info, copiedCodes), info);
    // ApplyFormats reports nothing itself, so its failures are noticed here through the global
    // error.
    return ErrorUtils::ZQGetGlobalErrorCode() == kSuccess ? text : std::nullopt;
}

}  // namespace

std::optional<RangeData> ChangeHit(ITextStrider* strider, ITextModel* story, RangeData hit) {
    CommandSequence sequence = CmdUtils::BeginAbortableCmdSeq(kReplaceTextName);
    const std::optional<RangeData> text = ApplyChange(strider, story, hit);
    // This also undoes the steps that had succeeded before the failure.
    if (!text) CmdUtils::AbortCommandSequence(sequence);
    return text;
}
