#pragma once

#include <optional>

#include "host/text/ITextModelCmds.h"
#include "text/Story.h"

namespace standin {

/// A batch of replacements with all that follows from it.
struct BatchPlan {
    /// Ascending and apart. They take the anchor of a table whole or not at all, and delete the threads of `lostItems`.
    std::vector<SingleReplacementInfo> replacements;
    /// The items whose anchors go, nested ones included, in text order.
    std::vector<const Item*> lostItems;
};

/// Nothing if a replacement is out of order, leaves its thread or takes the thread's closing U+000D.
std::optional<BatchPlan> PlanBatch(const Story& story, std::span<const SingleReplacementInfo> replacements);

inline RangeData RangeOf(const SingleReplacementInfo& replacement) {
    return {replacement.start, replacement.start + replacement.length};
}

}  // namespace standin
