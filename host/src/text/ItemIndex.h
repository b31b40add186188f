#pragma once

#include <deque>
#include <optional>
#include <span>

#include "host/text/OwnedItems.h"
#include "text/PointSet.h"

namespace standin {

struct Item;

struct Thread {
    PointID closingReturn;
    /// Nil for the main thread.
    const Item* owner = nullptr;
    /// Its place among the threads of its owner.
    int32_t ordinal = 0;
};

struct Item {
    ClassID kind;
    UID uid;
    PointID anchor;
    /// More than 1 only for a table of several rows.
    int32_t anchorLength = 1;
    std::vector<Thread> threads;
};

/// The owned items and the threads of a story, in text order. Their places are points, so edits need not tell it of
/// them.
class ItemIndex {
public:
    using Items = std::span<const Item* const>;

    explicit ItemIndex(const PointSet& points) : fPoints(points) {}

    /// For a story that is being built: the main thread first, then the items in the order of their anchors.
    void SetMainThread(PointID closingReturn);
    const Item& Append(Item item);

    TextIndex AnchorOf(const Item& item) const { return fPoints.PositionOf(item.anchor); }
    RangeData AnchorRangeOf(const Item& item) const { return {AnchorOf(item), AnchorOf(item) + item.anchorLength}; }
    Items All() const { return fItems; }
    /// Those whose anchor begins in the range.
    Items ItemsIn(RangeData range) const;
    const Item* ItemAt(TextIndex position) const;
    /// From the first whose anchor ends behind `position` on.
    Items ItemsFrom(TextIndex position) const;
    /// Whether `position` lies between two characters of a table's anchor.
    bool IsInsideAnchor(TextIndex position) const;
    /// In the main thread.
    bool HasFootnotes() const;

    const Thread& MainThread() const { return fMainThread; }
    /// The first thread for a position before the story, the last for one behind it.
    const Thread& ThreadAt(TextIndex position) const { return *fThreads[FindThread(position)]; }
    RangeData ThreadRangeAt(TextIndex position) const;
    RangeData RangeOf(const Thread& thread) const { return ThreadRangeAt(EndOf(thread) - 1); }
    TextIndex EndOf(const Thread& thread) const { return fPoints.PositionOf(thread.closingReturn) + 1; }
    /// All threads of an item that has some.
    RangeData TextRangeOf(const Item& item) const;

    /// Take items, in text order, out of the index with their threads, and put them back. Their text must be in the
    /// story.
    void Withdraw(Items items);
    void Reinstate(Items items);
    /// For one item without threads, without going through all the others. Store keeps it outside the index.
    const Item& Store(Item item) { return fStorage.emplace_back(std::move(item)); }
    void InsertMarker(const Item& marker);
    void RemoveMarker(const Item& marker);

private:
    size_t FindThread(TextIndex position) const;

    const PointSet& fPoints;
    Thread fMainThread{};
    std::deque<Item> fStorage;  // with the withdrawn ones
    std::vector<const Item*> fItems;
    std::vector<const Thread*> fThreads;
    mutable std::optional<bool> fHasFootnotes;  // unknown once fItems has changed
};

}  // namespace standin
