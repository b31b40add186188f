#pragma once

#include <functional>

#include "IFindChangeUtils.h"

/// The search that the options describe, in one story. It reads the options once and is then asked for hit after hit:
///
///     const StorySearch search(model, find, options, 0);
///     while (const auto hit = search.Find({position, end})) position = hit->end;
///
/// The story must outlive it, and may be edited between two calls.
class StorySearch {
public:
    /// The arguments are those of IFindChangeUtils::Search.
    StorySearch(const ITextModel* model, const WideString& find, IFindChangeOptions* options, int32_t wildcardRun);

    /// The first hit in `range`, or the last one when the options search backwards. Forward, an empty hit at
    /// `refusedEmptyAt` does not count, since the caller has just had it.
    std::optional<RangeData> Find(RangeData range, TextIndex refusedEmptyAt = kInvalidTextIndex) const;

    /// Narrows a range to its first (backward: last) part that meets one condition. Only a GREP pattern makes empty
    /// hits, and so reads the second argument.
    using Stage = std::function<std::optional<RangeData>(RangeData, TextIndex)>;

private:
    /// The format filters, then the text criterion. Empty when there is nothing to look for.
    std::vector<Stage> fStages;
    ScanDirection fDirection = ScanDirection::kForward;
};
