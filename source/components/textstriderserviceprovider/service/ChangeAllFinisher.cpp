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

/// Codes aside.
bool NeedsFinishingOtherwise(const ReplacementRecord& record) {
    return !record.info->xmlTag.empty() || NeedsFormats(record) ||
           FormatsParagraphsOfNewText(record.changeString, *record.info);
}

bool NeedsFinishing(const ReplacementRecord& record) {
    return NeedsFinishingOtherwise(record) || HasSpecialCodes(record.changeString, *record.info, record.copiedCodes);
}

}  // namespace

ChangeAllFinisher::ChangeAllFinisher(ITextModel* story, std::span<const ReplacementRecord> records,
                                     bool locatesNewTexts)
    : fStory(story), fMarkers(story), fLocatesNewTexts(locatesNewTexts) {
    if (!locatesNewTexts && std::ranges::none_of(records, NeedsFinishing)) return;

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
        AddRecord(record, old, newLength, threadRange, growth);
        growth += newLength - old.Length();
    }
    if (fLocatesNewTexts) return;
    for (Thread& thread : fThreads)
        std::erase_if(thread.texts, [](const HitText& text) { return !text.needsFinishing; });
}

ChangeAllFinisher::~ChangeAllFinisher() {
    for (const Thread& thread : fThreads) fMarkers->ReleaseMarker(thread.closingMark);
    for (const NewText& text : fNewTexts) fMarkers->ReleaseMarker(text.end);
}

/// The new text of a hit is that of its records, and the text of the hit around them, which stays as it was. The tag
/// and the codes of a hit that became several records are for all of its new text, as in a single change; the formats
/// of an insertion are for the record's own.
void ChangeAllFinisher::AddRecord(const ReplacementRecord& record, RangeData old, int32_t newLength, RangeData thread,
                                  int32_t growth) {
    const int32_t offset = old.start - thread.start + growth;
    std::vector<HitText>& texts = fThreads.back().texts;
    if (!record.continuesHit || texts.empty() || offset < texts.back().inThread.start) {
        const int32_t start = record.textIndex > record.hit.start ? record.hit.start - thread.start + growth : offset;
        texts.push_back({.inThread = {start, start}, .info = record.info});
    }
    HitText& text = texts.back();
    const int32_t end = offset + newLength;
    text.inThread.end = record.GetRange().end < record.hit.end ? end + record.hit.end - old.end : end;
    for (const int32_t code : FindSpecialCodes(record.changeString, *record.info, record.copiedCodes)) {
        text.codes.push_back(offset - text.inThread.start + code);
    }
    text.needsFinishing = text.needsFinishing || !text.codes.empty() || NeedsFinishingOtherwise(record);
    text.formatsParagraphs = text.formatsParagraphs || FormatsParagraphsOfNewText(record.changeString, *record.info);
    if (NeedsFormats(record)) text.insertions.push_back({offset, end});
}

ErrorCode ChangeAllFinisher::FinishChangeAll() {
    for (const Thread& thread : std::views::reverse(fThreads)) {
        if (thread.owner.ExistsInDB()) Finish(thread);
    }
    return ErrorUtils::ZQGetGlobalErrorCode();
}

std::vector<ChangeAllFinisher::NewText> ChangeAllFinisher::TakeNewTexts() {
    std::ranges::reverse(fNewTexts);
    return std::exchange(fNewTexts, {});
}

void ChangeAllFinisher::Finish(const Thread& thread) {
    const TextIndex base = fStory->GetSpan(fMarkers->GetMarkerPosition(thread.closingMark)).start;
    // From the end, so that a tag or a paste moves none of the texts that are still to come. A marker placed at the end
    // of a finished text moves with what the texts before it get.
    const auto inStory = [&](RangeData inThread) { return RangeData{base + inThread.start, base + inThread.end}; };
    for (const auto& text : std::views::reverse(thread.texts)) {
        if (ErrorUtils::ZQGetGlobalErrorCode() != kSuccess) return;
        RangeData range = inStory(text.inThread);
        if (text.needsFinishing) {
            if (text.formatsParagraphs) ApplyParagraphFormats(fStory, range, *text.info);
            for (const RangeData insertion : text.insertions)
                ApplyInsertionFormats(fStory, inStory(insertion), *text.info);
            range = InsertSpecialCharacters(fStory, range, text.codes, *text.info);
        }
        if (fLocatesNewTexts) fNewTexts.push_back({fMarkers->AddMarker(range.end), range.Length()});
    }
}
