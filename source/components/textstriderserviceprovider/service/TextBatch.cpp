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

/// An empty hit of a forward change, whose new text follows the changes in front of it.
bool FollowsChangesInFront(const ReplacementRecord& record) {
    return record.length == 0 && !record.continuesHit && !record.info->backwards;
}

}  // namespace

TextBatch::TextBatch(ITextModel* story)
    : fStory(story), fStrand(story), fEditing(story), fTextUtils(UtilsBoss::QueryUtils<ITextUtils>()) {}

RangeData TextBatch::GetReplacedRange(const ReplacementRecord& record) const {
    RangeData range = record.GetRange();
    fTextUtils->ExcludeOuterNoteAnchors(fStory, range);
    return range;
}

bool TextBatch::StartsRightBehind(const ReplacementRecord& before, const ReplacementRecord& empty) {
    return FollowsChangesInFront(empty) && before.GetRange().end == empty.textIndex;
}

ErrorCode TextBatch::Replace(std::span<const ReplacementRecord> batch) {
    fCasedTexts.clear();
    fLastCased = nullptr;
    Replacements behind;
    ErrorCode error = CmdUtils::ProcessCommand(fEditing->ReplaceBatchCmd(CollectReplacements(batch, behind)));
    if (error == kSuccess && !behind.empty()) error = CmdUtils::ProcessCommand(fEditing->ReplaceBatchCmd(behind));
    return error;
}

/// Text put in at an empty hit takes the formats of the text around it as the text reads when the hit is changed, as
/// in a change after each find. Going forward, the hits in front of it have been changed by then, so text put in right
/// behind the new text of a hit goes in afterwards, in `behind`, where that new text has moved it.
TextBatch::Replacements TextBatch::CollectReplacements(std::span<const ReplacementRecord> batch, Replacements& behind) {
    const StoryText text = fStrand->GetText();
    Replacements replacements;
    replacements.reserve(batch.size());
    int32_t growth = 0;  // of the text in front of the record, once `replacements` are made
    TextIndex lastChangedEnd = kInvalidTextIndex;
    for (const ReplacementRecord& record : batch) {
        if (record.info->formatsOnly) continue;
        const RangeData range = GetReplacedRange(record);
        // Text that already reads as its new text keeps its formats; a case option has already been applied to it.
        const WideStringView newText = GetCasedText(record, range, text);
        if (FindChangeStriderUtils::AlreadyHolds(text, range, newText)) continue;
        if (FollowsChangesInFront(record) && range.IsEmpty() && range.start == lastChangedEnd) {
            behind.push_back({range.start + growth, 0, newText});
            continue;
        }
        replacements.push_back({range.start, range.Length(), newText});
        growth += Length(newText) - range.Length();
        lastChangedEnd = range.end;
    }
    return replacements;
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
