#include "service/TextBatch.h"

#include "host/command/CmdUtils.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/core/UnicodeClass.h"
#include "search/ChangeFormatting.h"

namespace {

bool BeginsWithCapital(const StoryText& text, RangeData range) {
    for (TextIndex position = range.start; position < range.end; ++position) {
        const UTF32TextChar c = text[position];
        if (!FindChangeStriderUtils::TellsNothingOfCase(c)) return UnicodeClass::IsUppercase(c);
    }
    return false;
}

bool FollowsFoundCase(const ReplacementInfo& info) {
    return !info.caseSensitive && info.searchMode != kGrepSearchMode && info.searchMode != kGlyphSearchMode;
}

bool HaveSameChange(const ReplacementRecord& a, const ReplacementRecord& b) {
    return a.info == b.info && a.changeString == b.changeString;
}

}  // namespace

TextBatch::TextBatch(ITextModel* story)
    : fStory(story), fStrand(story), fEditing(story), fTextUtils(UtilsBoss::QueryUtils<ITextUtils>()) {}

ErrorCode TextBatch::Replace(std::span<const ReplacementRecord> batch) {
    fCasedTexts.clear();
    fLastCased = nullptr;
    return CmdUtils::ProcessCommand(CreateReplaceCommand(batch));
}

RangeData TextBatch::GetReplacedRange(const ReplacementRecord& record) const {
    RangeData range = record.GetRange();
    fTextUtils->ExcludeOuterNoteAnchors(fStory, range);
    return range;
}

InterfacePtr<ICommand> TextBatch::CreateReplaceCommand(std::span<const ReplacementRecord> batch) {
    const StoryText text = fStrand->GetText();
    std::vector<SingleReplacementInfo> replacements;
    replacements.reserve(batch.size());
    for (const ReplacementRecord& record : batch) {
        if (record.info->formatsOnly) continue;
        const RangeData range = GetReplacedRange(record);
        // Text that already reads as its new text keeps its formats; a case option has already been applied to it.
        const WideStringView newText = GetCasedText(record, range, text);
        if (FindChangeStriderUtils::AlreadyHolds(text, range, newText)) continue;
        replacements.push_back({range.start, range.Length(), newText});
    }
    return fEditing->ReplaceBatchCmd(std::move(replacements));
}

WideStringView TextBatch::GetCasedText(const ReplacementRecord& record, RangeData range, const StoryText& text) {
    const ReplacementInfo& info = *record.info;
    const std::optional<CaseMode> caseMode = FindChangeStriderUtils::CaseModeOfOption(info.caseOption);
    if (record.changeString.empty() || !(caseMode || (FollowsFoundCase(info) && BeginsWithCapital(text, range)))) {
        return record.changeString;
    }
    if (fLastCased && HaveSameChange(*fLastCased, record)) return fCasedTexts.back();

    fLastCased = &record;
    WideString& cased = fCasedTexts.emplace_back(record.changeString);
    if (caseMode) {
        FindChangeStriderUtils::ChangeCaseOfText(cased, *caseMode);
    } else {
        cased[0] = UnicodeClass::ToUpper(cased[0]);
    }
    return cased;
}
