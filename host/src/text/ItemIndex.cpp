/*
 * Keeps a story's items and threads as two lists of pointers in text order and finds entries by
 * binary search. The search keys are the current positions of their points, so the lists stay
 * sorted only while those points keep their order. The objects themselves stay in fStorage, even
 * when withdrawn, so that pointers to them remain good.
 */
#include "text/ItemIndex.h"

#include <algorithm>

namespace standin {
namespace {

std::vector<const Thread*> ThreadsOf(ItemIndex::Items items) {
    std::vector<const Thread*> threads;
    for (const Item* item : items) {
        for (const Thread& thread : item->threads) threads.push_back(&thread);
    }
    return threads;
}

/// `part` is in the order of `whole`.
template <class T>
void RemovePart(std::vector<T>& whole, std::span<const T> part) {
    // One pass is enough because both lists have the same order; an entry of `part` out of order
    // would stay in `whole`, and so would those after it.
    auto next = part.begin();
    auto kept = whole.begin();
    for (const T& entry : whole) {
        if (next != part.end() && *next == entry) {
            ++next;
        } else {
            *kept++ = entry;
        }
    }
    whole.erase(kept, whole.end());
}

template <class T, class Position>
void MergePart(std::vector<T>& whole, std::span<const T> part, Position positionOf) {
    const auto added = whole.insert(whole.end(), part.begin(), part.end());
    std::ranges::inplace_merge(whole, added, {}, positionOf);
}

}  // namespace

void ItemIndex::SetMainThread(PointID closingReturn) {
    fMainThread.closingReturn = closingReturn;
    // The list points into this very object, so a memberwise copy of the index would still refer
    // to the original's main thread.
    fThreads = {&fMainThread};
}

const Item& ItemIndex::Append(Item item) {
    fHasFootnotes.reset();
    // A deque doesn't move its elements when it grows at the end, so the addresses taken below
    // last.
    Item& stored = fStorage.emplace_back(std::move(item));
    fItems.push_back(&stored);
    int32_t ordinal = 0;
    for (Thread& thread : stored.threads) {
        thread.owner = &stored;
        thread.ordinal = ordinal++;
        fThreads.push_back(&thread);
    }
    return stored;
}

ItemIndex::Items ItemIndex::ItemsIn(RangeData range) const {
    const auto anchorOf = [this](const Item* item) { return AnchorOf(*item); };
    const auto first = std::ranges::lower_bound(fItems, range.start, {}, anchorOf);
    return {first, std::ranges::lower_bound(first, fItems.end(), range.end, {}, anchorOf)};
}

const Item* ItemIndex::ItemAt(TextIndex position) const {
    const Items from = ItemsFrom(position);
    // The first item that ends behind `position` may also begin before or after it, hence the
    // comparison.
    return !from.empty() && AnchorOf(*from.front()) == position ? from.front() : nullptr;
}

ItemIndex::Items ItemIndex::ItemsFrom(TextIndex position) const {
    const auto endOf = [this](const Item* item) { return AnchorRangeOf(*item).end; };
    return {std::ranges::upper_bound(fItems, position, {}, endOf), fItems.end()};
}

bool ItemIndex::HasFootnotes() const {
    if (!fHasFootnotes)
        fHasFootnotes = std::ranges::count(ItemsIn({0, EndOf(fMainThread)}), kFootnoteBoss, &Item::kind) > 0;
    return *fHasFootnotes;
}

bool ItemIndex::IsInsideAnchor(TextIndex position) const {
    const Items ahead = ItemsFrom(position);
    // For a table anchored at {5, 8}, positions 6 and 7 are inside, 5 and 8 aren't.
    return !ahead.empty() && AnchorOf(*ahead.front()) < position;
}

RangeData ItemIndex::ThreadRangeAt(TextIndex position) const {
    const size_t index = FindThread(position);
    return {index == 0 ? 0 : EndOf(*fThreads[index - 1]), EndOf(*fThreads[index])};
}

RangeData ItemIndex::TextRangeOf(const Item& item) const {
    return {RangeOf(item.threads.front()).start, EndOf(item.threads.back())};
}

void ItemIndex::Withdraw(Items items) {
    fHasFootnotes.reset();
    RemovePart(fItems, items);
    RemovePart<const Thread*>(fThreads, ThreadsOf(items));
}

void ItemIndex::Reinstate(Items items) {
    fHasFootnotes.reset();
    MergePart(fItems, items, [this](const Item* item) { return AnchorOf(*item); });
    MergePart<const Thread*>(fThreads, ThreadsOf(items), [this](const Thread* thread) { return EndOf(*thread); });
}

void ItemIndex::InsertMarker(const Item& marker) {
    // The number of items from the marker's position on, counted back from the end, gives the
    // place to insert. With two of five items ahead, that is index 3.
    fItems.insert(fItems.end() - std::ssize(ItemsFrom(AnchorOf(marker))), &marker);
}

void ItemIndex::RemoveMarker(const Item& marker) {
    // The marker itself is the first item found from its own position.
    fItems.erase(fItems.end() - std::ssize(ItemsFrom(AnchorOf(marker))));
}

size_t ItemIndex::FindThread(TextIndex position) const {
    if (position < EndOf(fMainThread)) return 0;
    const auto endOf = [this](const Thread* thread) { return EndOf(*thread); };
    // The last thread is left out of the search, so a position behind the story falls to it. With
    // ends 10, 14 and 20, position 14 gives index 2, and so does 99.
    return std::ranges::upper_bound(fThreads.begin(), fThreads.end() - 1, position, {}, endOf) - fThreads.begin();
}

}  // namespace standin
