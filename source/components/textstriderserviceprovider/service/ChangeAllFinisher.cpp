#include "service/ChangeAllFinisher.h"

#include <algorithm>

#include "host/core/ErrorUtils.h"
#include "host/core/ObjectModel.h"
#include "host/core/StringUtils.h"
#include "service/Replacement.h"
#include "service/SpecialCharacters.h"
#include "service/TextBatch.h"

namespace {

bool NeedsFormats(const ReplacementRecord& record) {
    return record.length == 0 && !record.changeString.empty() &&
           (record.info->charStyle || HasAttributes(record.info->charAttributes));
}

bool NeedsFinishing(const ReplacementRecord& record) {
    return !record.info->xmlTag.empty() || NeedsFormats(record) || HasSpecialCodes(record.changeString, *record.info);
}

}  // namespace

ChangeAllFinisher::ChangeAllFinisher(ITextModel* story, std::span<const ReplacementRecord> records)
    : fStory(story), fMarkers(story) {
    if (std::ranges::none_of(records, NeedsFinishing)) return;

    const TextBatch batch(story);
    RangeData threadRange;
    int32_t growth = 0;  // of the thread, before the record
    for (const ReplacementRecord& record : records) {
        if (!threadRange.Contains(record.textIndex)) {
            const std::optional<StoryThread> thread = story->GetStoryThread(record.textIndex);
            if (!thread) return;
            threadRange = thread->range;
            growth = 0;
            fThreads.push_back({{GetDataBase(story), thread->owner}, fMarkers->AddMarker(threadRange.end - 1)});
        }
        const RangeData old = record.info->formatsOnly ? record.GetRange() : batch.GetReplacedRange(record);
        const int32_t newLength = record.info->formatsOnly ? old.Length() : Length(record.changeString);
        const int32_t offset = old.start - threadRange.start + growth;
        if (NeedsFinishing(record)) fThreads.back().texts.push_back({{offset, offset + newLength}, &record});
        growth += newLength - old.Length();
    }
}

ChangeAllFinisher::~ChangeAllFinisher() {
    for (const Thread& thread : fThreads) fMarkers->ReleaseMarker(thread.closingMark);
}

ErrorCode ChangeAllFinisher::FinishChangeAll() const {
    for (auto thread = fThreads.rbegin(); thread != fThreads.rend(); ++thread) {
        if (thread->owner.ExistsInDB()) Finish(*thread);
    }
    return ErrorUtils::ZQGetGlobalErrorCode();
}

void ChangeAllFinisher::Finish(const Thread& thread) const {
    const TextIndex base = fStory->GetSpan(fMarkers->GetMarkerPosition(thread.closingMark)).start;
    // From the end, so that a tag or a paste moves none of the texts that are still to come.
    for (auto text = thread.texts.rbegin(); text != thread.texts.rend(); ++text) {
        if (ErrorUtils::ZQGetGlobalErrorCode() != kSuccess) return;
        const ReplacementRecord& record = *text->record;
        const RangeData range{base + text->inThread.start, base + text->inThread.end};
        if (NeedsFormats(record)) ApplyInsertionFormats(fStory, range, *record.info);
        InsertSpecialCharacters(fStory, range, HasSpecialCodes(record.changeString, *record.info), *record.info);
    }
}
