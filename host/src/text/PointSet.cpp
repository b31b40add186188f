/*
 * Keeps points in place while the text around them changes, with two heaps that meet at the latest
 * edit. Replace first moves the border between the heaps to the edit, then gathers the points
 * whose place is gone, and last changes the length, which shifts the whole back heap at once. No
 * key in the front heap is above one in the back heap, and each slot knows where its point lies.
 */
#include "text/PointSet.h"

#include <algorithm>

namespace standin {
namespace {

// Position 5 has key 10 with Gravity::kPreceding and 11 with kFollowing, so keys sort by position
// and then by gravity.
int32_t KeyOf(TextIndex position, Gravity gravity) {
    return 2 * position + (gravity == Gravity::kFollowing ? 1 : 0);
}

}  // namespace

PointID PointSet::Add(TextIndex position, Gravity gravity) {
    if (fFree.empty()) {
        fFree.push_back(static_cast<PointID>(fSlots.size()));
        fSlots.emplace_back();
    }
    const PointID point = fFree.back();
    fFree.pop_back();
    Link(point, KeyOf(position, gravity));
    return point;
}

void PointSet::Move(PointID point, TextIndex position, Gravity gravity) {
    Unlink(point);
    // A new version makes Restore skip what was noted about the point earlier. Remove does the
    // same, so a reused slot is not mistaken for its former point.
    ++SlotOf(point).version;
    Link(point, KeyOf(position, gravity));
}

void PointSet::Remove(PointID point) {
    Unlink(point);
    ++SlotOf(point).version;
    fFree.push_back(point);
}

void PointSet::Replace(RangeData range, int32_t newLength, std::vector<Displaced>& displaced) {
    if (newLength == range.Length()) return;
    // Where one of the two texts is empty, only gravity tells a point before it from a point behind it.
    const int32_t common = std::min(newLength, range.Length());
    // Inserting 3 characters at 5 splits at key 11: a preceding point (10) stays at 5, and a
    // following one (11) goes to 8.
    const Gravity divide = common == 0 ? Gravity::kFollowing : Gravity::kPreceding;
    SplitAt(KeyOf(range.start + common, divide));

    // If 5 to 10 shrinks to 2 characters, points from 7 up to 9 are gathered at 7, while those at
    // 10 stay in the back heap and reach 7 through the new length.
    while (!fHeaps[kBack].empty() && TopKey(kBack) < KeyOf(range.end, divide)) {
        const PointID point = fHeaps[kBack].front().point;
        const int32_t key = TopKey(kBack);
        displaced.push_back({point, SlotOf(point).version, key});
        Unlink(point);
        Push(kFront, point, 2 * (range.start + newLength) + key % 2);
    }
    // Comes last, because the keys of the back heap are read with the old length until here.
    fLength += newLength - range.Length();
}

void PointSet::Restore(const Displaced& displaced) {
    if (SlotOf(displaced.point).version != displaced.version) return;
    // The key counts in the text before the edit, so the reversing Replace must have run already.
    Unlink(displaced.point);
    Link(displaced.point, displaced.key);
}

/// Leaves exactly the points below `key` in the front heap.
void PointSet::SplitAt(int32_t key) {
    for (const Side side : {kFront, kBack}) {
        // The front heap gives up keys from `key` on, the back heap those below it.
        while (!fHeaps[side].empty() && (TopKey(side) < key) != (side == kFront)) {
            const PointID point = fHeaps[side].front().point;
            const int32_t pointKey = TopKey(side);
            Unlink(point);
            Push(side == kFront ? kBack : kFront, point, pointKey);
        }
    }
}

void PointSet::Link(PointID point, int32_t key) {
    Push(!fHeaps[kBack].empty() && key >= TopKey(kBack) ? kBack : kFront, point, key);
}

void PointSet::Push(Side side, PointID point, int32_t key) {
    SlotOf(point).side = side;
    fHeaps[side].emplace_back();
    Settle(side, fHeaps[side].size() - 1, {Convert(side, key), point});
}

void PointSet::Unlink(PointID point) {
    const Slot slot = SlotOf(point);
    std::vector<Entry>& heap = fHeaps[slot.side];
    const Entry last = heap.back();
    heap.pop_back();
    // The last entry fills the hole, unless it was itself the one removed.
    if (slot.index < heap.size()) Settle(slot.side, slot.index, last);
}

/// Fills the hole at `index` with `entry`, sifting it up or down to where it belongs.
void PointSet::Settle(Side side, size_t index, Entry entry) {
    std::vector<Entry>& heap = fHeaps[side];
    const auto fillHole = [&](Entry with) {
        heap[index] = with;
        SlotOf(with.point).index = static_cast<uint32_t>(index);
    };
    for (; index > 0 && heap[(index - 1) / 2].rank < entry.rank; index = (index - 1) / 2)
        fillHole(heap[(index - 1) / 2]);
    for (size_t child = 2 * index + 1; child < heap.size(); index = child, child = 2 * index + 1) {
        if (child + 1 < heap.size() && heap[child].rank < heap[child + 1].rank) ++child;
        if (heap[child].rank <= entry.rank) break;
        fillHole(heap[child]);
    }
    fillHole(entry);
}

}  // namespace standin
