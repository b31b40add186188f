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

/// The first record of an empty hit of a forward change, whose new text follows the changes in front of it.
bool FollowsChangesInFront(const ReplacementRecord& record) {
    return record.hit.IsEmpty() && !record.continuesHit && !record.info->backwards;
}

}  // namespace

TextBatch::TextBatch(ITextModel* story)
    : fStory(story),
      fStrand(story),
      fEditing(story),
      fTextUtils(UtilsBoss::QueryUtils<ITextUtils>()),
      fMarkers(story) {}

RangeData TextBatch::GetReplacedRange(const ReplacementRecord& record) const {
    RangeData range = record.GetRange();
    fTextUtils->ExcludeOuterNoteAnchors(fStory, range);
    return range;
}

bool TextBatch::GoInOneBatch(const ReplacementRecord& before, const ReplacementRecord& next) {
    return next.continuesHit || (FollowsChangesInFront(next) && before.GetRange().end == next.textIndex);
}

ErrorCode TextBatch::Replace(std::span<const ReplacementRecord> batch) {
    fCasedTexts.clear();
    fLastCased = nullptr;
    std::vector<Insertion> behind;
    ErrorCode error = CmdUtils::ProcessCommand(fEditing->ReplaceBatchCmd(CollectReplacements(batch, behind)));
    const Replacements insertions = PlaceInsertions(behind);
    if (error == kSuccess && !insertions.empty()) {
        error = CmdUtils::ProcessCommand(fEditing->ReplaceBatchCmd(insertions));
    }
    return error;
}

/// Text put in at an empty hit takes the formats of the text around it as the text reads when the hit is changed, as
/// in a change after each find. Going forward, the hits in front of it have been changed by then, so text put in right
/// behind the new text of a hit goes in afterwards, in `behind`.
TextBatch::Replacements TextBatch::CollectReplacements(std::span<const ReplacementRecord> batch,
                                                       std::vector<Insertion>& behind) {
    const StoryText text = fStrand->GetText();
    Replacements replacements;
    replacements.reserve(batch.size());
    std::optional<StoryThread> thread;
    int32_t growth = 0;  // of the thread in front of the record
    TextIndex lastChangedEnd = kInvalidTextIndex;
    std::optional<RangeData> deferredHit;  // whose records all go in afterwards
    for (const ReplacementRecord& record : batch) {
        if (record.info->formatsOnly) continue;
        const RangeData range = GetReplacedRange(record);
        // Text that already reads as its new text keeps its formats; a case option has already been applied to it.
        const WideStringView newText = GetCasedText(record, range, text);
        if (FindChangeStriderUtils::AlreadyHolds(text, range, newText)) continue;
        if (!thread || !thread->range.Contains(range.start)) {
            thread = fStory->GetStoryThread(range.start);
            growth = 0;
        }
        const bool isBehind = FollowsChangesInFront(record) && range.IsEmpty() && range.start == lastChangedEnd;
        if (!record.continuesHit)
            deferredHit = isBehind && thread && fMarkers ? std::optional(record.hit) : std::nullopt;
        if (deferredHit && record.hit == *deferredHit) {
            behind.push_back({NoteThread(*thread), range.start - thread->range.start + growth, newText});
            continue;
        }
        replacements.push_back({range.start, range.Length(), newText});
        growth += Length(newText) - range.Length();
        lastChangedEnd = range.end;
    }
    return replacements;
}

size_t TextBatch::NoteThread(const StoryThread& thread) {
    if (fThreads.empty() || fThreads.back().closingAt != thread.range.end - 1) {
        fThreads.push_back({fMarkers->AddMarker(thread.range.end - 1), thread.range.end - 1, thread.owner});
    }
    return fThreads.size() - 1;
}

TextBatch::Replacements TextBatch::PlaceInsertions(const std::vector<Insertion>& behind) {
    std::vector<std::optional<TextIndex>> starts;
    for (const Thread& thread : fThreads) {
        const TextIndex closing = fMarkers->GetMarkerPosition(thread.closingMark);
        fMarkers->ReleaseMarker(thread.closingMark);
        // A thread whose footnote a change deleted is gone.
        const std::optional<StoryThread> now = fStory->GetStoryThread(closing);
        starts.push_back(now && now->owner == thread.owner ? std::optional(now->range.start) : std::nullopt);
    }
    fThreads.clear();
    Replacements insertions;
    for (const auto& [thread, offset, text] : behind) {
        if (starts[thread]) insertions.push_back({*starts[thread] + offset, 0, text});
    }
    return insertions;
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
