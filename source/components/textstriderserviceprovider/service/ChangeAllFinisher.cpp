#include "service/ChangeAllFinisher.h"

#include <algorithm>
#include <ranges>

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
    return !record.info->xmlTag.empty() || NeedsFormats(record) || HasSpecialCodes(record.changeString, *record.info) ||
           FormatsParagraphsOfNewText(record.changeString, *record.info);
}

}  // namespace

ChangeAllFinisher::ChangeAllFinisher(ITextModel* story, std::span<const ReplacementRecord> records)
    : fStory(story), fMarkers(story) {
    if (std::ranges::none_of(records, NeedsFinishing)) return;

    const TextBatch batch(story);
    RangeData threadRange;
    int32_t growth = 0;  // of the thread, before the record
    for (const ReplacementRecord& record : records) {
        const bool startsThread = !threadRange.Contains(record.textIndex);
        if (startsThread) {
            const std::optional<StoryThread> thread = story->GetStoryThread(record.textIndex);
            if (!thread) return;
            threadRange = thread->range;
            growth = 0;
            fThreads.push_back({{GetDataBase(story), thread->owner}, fMarkers->AddMarker(threadRange.end - 1)});
        }
        const RangeData old = record.info->formatsOnly ? record.GetRange() : batch.GetReplacedRange(record);
        const int32_t newLength = record.info->formatsOnly ? old.Length() : Length(record.changeString);
        const int32_t offset = old.start - threadRange.start + growth;
        growth += newLength - old.Length();

        // The tag and the codes of a hit that became several records are for all of its new text, as in a single
        // change; the formats are for each record's own.
        std::vector<NewText>& texts = fThreads.back().texts;
        if (record.continuesHit && !startsThread && !texts.empty()) {
            NewText& hit = texts.back();
            hit.inThread.end = offset + newLength;
            hit.hasCodes = hit.hasCodes || HasSpecialCodes(record.changeString, *record.info);
            hit.needsFinishing = hit.needsFinishing || NeedsFinishing(record);
            hit.formatsParagraphs =
                hit.formatsParagraphs || FormatsParagraphsOfNewText(record.changeString, *record.info);
            if (NeedsFormats(record)) hit.insertions.push_back({offset, offset + newLength});
            continue;
        }
        NewText& text = texts.emplace_back(
            NewText{.inThread = {offset, offset + newLength},
                    .info = record.info,
                    .hasCodes = HasSpecialCodes(record.changeString, *record.info),
                    .needsFinishing = NeedsFinishing(record),
                    .formatsParagraphs = FormatsParagraphsOfNewText(record.changeString, *record.info)});
        if (NeedsFormats(record)) text.insertions.push_back(text.inThread);
    }
    for (Thread& thread : fThreads)
        std::erase_if(thread.texts, [](const NewText& text) { return !text.needsFinishing; });
}

ChangeAllFinisher::~ChangeAllFinisher() {
    for (const Thread& thread : fThreads) fMarkers->ReleaseMarker(thread.closingMark);
}

ErrorCode ChangeAllFinisher::FinishChangeAll() const {
    for (const Thread& thread : std::views::reverse(fThreads)) {
        if (thread.owner.ExistsInDB()) Finish(thread);
    }
    return ErrorUtils::ZQGetGlobalErrorCode();
}

void ChangeAllFinisher::Finish(const Thread& thread) const {
    const TextIndex base = fStory->GetSpan(fMarkers->GetMarkerPosition(thread.closingMark)).start;
    // From the end, so that a tag or a paste moves none of the texts that are still to come.
    const auto inStory = [&](RangeData inThread) { return RangeData{base + inThread.start, base + inThread.end}; };
    for (const auto& text : std::views::reverse(thread.texts)) {
        if (ErrorUtils::ZQGetGlobalErrorCode() != kSuccess) return;
        if (text.formatsParagraphs) ApplyParagraphFormats(fStory, inStory(text.inThread), *text.info);
        for (const RangeData insertion : text.insertions) ApplyInsertionFormats(fStory, inStory(insertion), *text.info);
        InsertSpecialCharacters(fStory, inStory(text.inThread), text.hasCodes, *text.info);
    }
}
