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

/// As the host's change of case does it to text that is already in the story, so that a change-all gives what a
/// single change gives.
void ChangeCase(WideString& text, CaseMode mode) {
    constexpr WideStringView kSentenceEnds = U".?!\u3002\uFF01\uFF0E\uFF1F\r";
    bool capitalise = mode == CaseMode::kTitle || mode == CaseMode::kSentence;
    for (UTF32TextChar& c : text) {
        const UTF32TextChar original = c;
        if (mode == CaseMode::kUpper) {
            c = UnicodeClass::ToUpper(c);
        } else {
            c = capitalise ? UnicodeClass::ToTitle(c) : UnicodeClass::ToLower(c);
        }
        if (mode == CaseMode::kTitle) capitalise = UnicodeClass::IsWhiteSpace(original);
        if (mode == CaseMode::kSentence)
            capitalise = capitalise ? !UnicodeClass::IsLetter(original) : Contains(kSentenceEnds, original);
    }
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
        if (record.info->caseOption.empty() && FindChangeStriderUtils::AlreadyHolds(text, range, record.changeString))
            continue;
        replacements.push_back({range.start, range.Length(), GetCasedText(record, range, text)});
    }
    return fEditing->ReplaceBatchCmd(std::move(replacements));
}

WideStringView TextBatch::GetCasedText(const ReplacementRecord& record, RangeData range, const StoryText& text) {
    const ReplacementInfo& info = *record.info;
    const std::optional<CaseMode> caseMode =
        info.caseOption.empty() ? std::nullopt : FindChangeStriderUtils::CaseModeOfName(info.caseOption);
    if (record.changeString.empty() || !(caseMode || (FollowsFoundCase(info) && BeginsWithCapital(text, range)))) {
        return record.changeString;
    }
    if (fLastCased && HaveSameChange(*fLastCased, record)) return fCasedTexts.back();

    fLastCased = &record;
    WideString& cased = fCasedTexts.emplace_back(record.changeString);
    if (caseMode) {
        ChangeCase(cased, *caseMode);
    } else {
        cased[0] = UnicodeClass::ToUpper(cased[0]);
    }
    return cased;
}
