/*
 * Applies a list of replacement records to one story, starting with the last records so that a
 * change in length does not move the places of those still waiting in front. ApplyReplacements
 * cuts the list into batches and gives each to ApplyBatch, which runs the format command, lets
 * TextBatch replace the text and, in glyph mode, runs a second attribute command. Between batches
 * ShowProgress moves the bar and asks whether to go on; cancelling or a failed batch ends the work
 * without undoing here what earlier batches did.
 */
#include <algorithm>

#include "IReplaceAllTextUtil.h"
#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Assert.h"
#include "host/ui/ProgressBar.h"
#include "plugins/FactoryRecord.h"
#include "service/ApplyFormatsCommands.h"
#include "service/TextBatch.h"

namespace {

/// How many hits are changed between two looks at the progress bar.
constexpr size_t kBatchSize = 300;

/// False if the user has cancelled.
bool ShowProgress(const IReplaceAllTextData& data, size_t done, size_t total) {
    BaseProgressBar* const bar = data.GetProgressBar();
    if (!bar) return true;
    if (bar->WasCancelled()) return false;
    // An empty list would divide by zero. With a bar range of 20 to 80 and 300 of 600 records
    // done, the share is 0.5 and the position 50.
    const double share = total == 0 ? 0 : static_cast<double>(done) / static_cast<double>(total);
    const int32_t from = data.GetProgressStart();
    bar->SetPosition(from + static_cast<int32_t>(share * (data.GetProgressEnd() - from)));
    return true;
}

/// The found text is formatted first, and the new text inherits from it.
ErrorCode ApplyBatch(ITextModel* story, TextBatch& text, std::span<const ReplacementRecord> batch) {
    ErrorCode error = ProcessApplyCommand(kApplyNFormatsCmdBoss, story, batch);
    if (error == kSuccess) error = text.Replace(batch);
    // The last record speaks for the mode of the whole batch, and the batch must not be empty.
    if (error != kSuccess || batch.back().info->searchMode != kGlyphSearchMode) return error;
    return ProcessApplyCommand(kApplyNOTFAttributesCmdBoss, story, batch);
}

class ReplaceAllTextUtil final : public CZQUnknown<IReplaceAllTextUtil> {
public:
    using CZQUnknown::CZQUnknown;

    ErrorCode ApplyReplacements(IReplaceAllTextData* data) override {
        const InterfacePtr<ITextModel> story = data ? data->QueryTextModel() : nullptr;
        if (!Assert(story, "pModel")) return kFailure;
        const std::span<const ReplacementRecord> records = data->GetRecords();
        TextBatch text(story);

        size_t remaining = records.size();
        while (ShowProgress(*data, records.size() - remaining, records.size())) {
            if (remaining == 0) return kSuccess;
            size_t count = std::min(remaining, kBatchSize);
            // Records that belong together must not be split, so a batch may outgrow its size. Of
            // 700 records the first batch begins at 400; if 399 and 400 go together, it begins at
            // 399 and holds 301.
            while (count < remaining &&
                   TextBatch::GoInOneBatch(records[remaining - count - 1], records[remaining - count])) {
                ++count;
            }
            remaining -= count;
            const ErrorCode error = ApplyBatch(story, text, records.subspan(remaining, count));
            if (error != kSuccess) return error;
        }
        return kFailure;
    }
};

const Factory<ReplaceAllTextUtil> kFactory(kReplaceAllTextUtilImpl);

}  // namespace
