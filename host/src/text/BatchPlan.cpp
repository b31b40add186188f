#include "text/BatchPlan.h"

#include <algorithm>

namespace standin {
namespace {

bool IsValid(const Story& story, std::span<const SingleReplacementInfo> replacements) {
    TextIndex previousEnd = 0;
    TextIndex threadEnd = 0;
    int64_t newLength = story.store.Length();
    for (const auto& [start, length, text] : replacements) {
        if (start < previousEnd || length < 0) return false;
        if (start >= threadEnd) threadEnd = story.items.ThreadRangeAt(start).end;
        if (length >= threadEnd - start) return false;
        previousEnd = start + length;
        newLength += static_cast<int64_t>(text.size());
    }
    return newLength <= PointSet::kMaxLength;
}

/// Notes the anchors that the replacements take. One that takes the first character of an anchor takes the rest too;
/// one that begins further inside is moved behind it.
void TakeAnchors(const ItemIndex& index, BatchPlan& plan) {
    ItemIndex::Items ahead = index.All();
    for (SingleReplacementInfo& replacement : plan.replacements) {
        RangeData range = RangeOf(replacement);
        if (!ahead.empty() && index.AnchorRangeOf(*ahead.front()).end <= range.start)
            ahead = index.ItemsFrom(range.start);
        if (ahead.empty()) return;
        for (const Item* item : ahead) {
            const RangeData anchor = index.AnchorRangeOf(*item);
            if (anchor.start >= range.end) break;
            if (anchor.start < range.start) {
                range.start = anchor.end;
            } else {
                plan.lostItems.push_back(item);
            }
            range.end = std::max(range.end, anchor.end);
        }
        replacement.start = range.start;
        replacement.length = range.Length();
    }
}

/// Adds the items nested in the lost ones, and answers with the text of them all, neighbours joined.
RangeList TakeThreads(const ItemIndex& index, std::vector<const Item*>& lostItems) {
    const auto anchorOf = [&index](const Item* item) { return index.AnchorOf(*item); };
    // Threads lie behind their anchor and in the anchors' order, so nested items turn up in text order as well.
    const std::vector<const Item*> taken = std::exchange(lostItems, {});
    std::vector<const Item*> nested;
    RangeList lostText;
    for (size_t t = 0, n = 0; t < taken.size() || n < nested.size();) {
        const bool isNested = t == taken.size() || (n < nested.size() && anchorOf(nested[n]) < anchorOf(taken[t]));
        const Item* item = isNested ? nested[n++] : taken[t++];
        if (!lostItems.empty() && lostItems.back() == item) continue;
        lostItems.push_back(item);
        if (item->threads.empty()) continue;

        const RangeData text = index.TextRangeOf(*item);
        std::ranges::copy(index.ItemsIn(text), std::back_inserter(nested));
        if (!lostText.empty() && lostText.back().end == text.start) {
            lostText.back().end = text.end;
        } else {
            lostText.push_back(text);
        }
    }
    return lostText;
}

/// The deletions take the place of the replacements within them.
std::vector<SingleReplacementInfo> WithDeletions(std::span<const SingleReplacementInfo> replacements,
                                                 const RangeList& deletions) {
    std::vector<SingleReplacementInfo> all;
    auto next = replacements.begin();
    for (const RangeData deletion : deletions) {
        for (; next != replacements.end() && next->start < deletion.end; ++next) {
            if (next->start < deletion.start) all.push_back(*next);
        }
        all.push_back({deletion.start, deletion.Length()});
    }
    all.insert(all.end(), next, replacements.end());
    return all;
}

}  // namespace

std::optional<BatchPlan> PlanBatch(const Story& story, std::span<const SingleReplacementInfo> replacements) {
    if (!IsValid(story, replacements)) return std::nullopt;
    BatchPlan plan{{replacements.begin(), replacements.end()}};
    TakeAnchors(story.items, plan);
    const RangeList lostText = TakeThreads(story.items, plan.lostItems);
    if (!lostText.empty()) plan.replacements = WithDeletions(plan.replacements, lostText);
    return plan;
}

}  // namespace standin
