#include "service/TextBatch.h"

#include <algorithm>
#include <numeric>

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

/// The first record of a hit of a forward change that puts its text in at an empty place where the hit begins: that of
/// an empty hit, or text in front of a part of the hit that stays, such as a copied group or a kept anchor. Its new
/// text follows the changes in front of it, as it would in a change after each find.
bool FollowsChangesInFront(const ReplacementRecord& record) {
    return record.length == 0 && record.textIndex == record.hit.start && !record.continuesHit &&
           !record.info->backwards;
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
    // In text order within each round.
    std::ranges::stable_sort(behind, {}, &Insertion::round);
    for (auto round = behind.begin(); round != behind.end() && error == kSuccess;) {
        const auto next = std::ranges::find_if(round, behind.end(),
                                               [&](const Insertion& each) { return each.round != round->round; });
        const Replacements insertions = PlaceInsertions({round, next});
        if (!insertions.empty()) error = CmdUtils::ProcessCommand(fEditing->ReplaceBatchCmd(insertions));
        round = next;
    }
    ReleaseThreads();
    return error;
}

/// Text put in at an empty place where a hit begins takes the formats of the text around it as the text reads when the
/// hit is changed, as in a change after each find. Going forward, the hits in front of it have been changed by then, so
/// a hit that puts text in right behind the new text of another is changed afterwards, in `behind`: a round after that
/// one.
TextBatch::Replacements TextBatch::CollectReplacements(std::span<const ReplacementRecord> batch,
                                                       std::vector<Insertion>& behind) {
    const StoryText text = fStrand->GetText();
    Replacements replacements;
    replacements.reserve(batch.size());
    std::optional<StoryThread> thread;
    std::vector<int32_t> growths;  // of the thread in front of the record, by round
    TextIndex lastChangedEnd = kInvalidTextIndex;
    int32_t lastRound = 0;
    int32_t hitRound = 0;  // of the records of the current hit
    for (const ReplacementRecord& record : batch) {
        if (record.info->formatsOnly) continue;
        const RangeData range = GetReplacedRange(record);
        // Text that already reads as its new text keeps its formats; a case option has already been applied to it.
        const WideStringView newText = GetCasedText(record, range, text);
        if (FindChangeStriderUtils::AlreadyHolds(text, range, newText)) continue;
        if (!thread || !thread->range.Contains(range.start)) {
            thread = fStory->GetStoryThread(range.start);
            growths.clear();
        }
        if (!record.continuesHit) {
            const bool isBehind = FollowsChangesInFront(record) && range.IsEmpty() && range.start == lastChangedEnd;
            hitRound = isBehind && thread && fMarkers ? lastRound + 1 : 0;
        }
        lastChangedEnd = range.end;
        lastRound = hitRound;
        if (growths.size() <= static_cast<size_t>(hitRound)) growths.resize(hitRound + 1, 0);
        const int32_t growth = Length(newText) - range.Length();
        if (hitRound == 0) {
            replacements.push_back({range.start, range.Length(), newText});
            growths[0] += growth;
            continue;
        }
        // Where the rounds before this one leave it.
        const int32_t offset = range.start - thread->range.start +
                               std::accumulate(growths.begin(), growths.begin() + hitRound, int32_t{0});
        behind.push_back({NoteThread(*thread), offset, range.Length(), newText, hitRound});
        growths[hitRound] += growth;
    }
    return replacements;
}

size_t TextBatch::NoteThread(const StoryThread& thread) {
    if (fThreads.empty() || fThreads.back().closingAt != thread.range.end - 1) {
        fThreads.push_back({fMarkers->AddMarker(thread.range.end - 1), thread.range.end - 1, thread.owner});
    }
    return fThreads.size() - 1;
}

TextBatch::Replacements TextBatch::PlaceInsertions(std::span<const Insertion> round) {
    std::vector<std::optional<TextIndex>> starts;
    for (const Thread& thread : fThreads) {
        const TextIndex closing = fMarkers->GetMarkerPosition(thread.closingMark);
        // A thread whose footnote a change deleted is gone.
        const std::optional<StoryThread> now = fStory->GetStoryThread(closing);
        starts.push_back(now && now->owner == thread.owner ? std::optional(now->range.start) : std::nullopt);
    }
    Replacements insertions;
    for (const Insertion& insertion : round) {
        if (starts[insertion.thread]) {
            insertions.push_back({*starts[insertion.thread] + insertion.offset, insertion.length, insertion.text});
        }
    }
    return insertions;
}

void TextBatch::ReleaseThreads() {
    for (const Thread& thread : fThreads) fMarkers->ReleaseMarker(thread.closingMark);
    fThreads.clear();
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
