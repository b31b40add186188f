#pragma once

#include <array>
#include <vector>

#include "host/text/RangeData.h"

namespace standin {

enum class PointID : uint32_t {};

/// Which neighbour a point stays with when text is inserted right at it.
enum class Gravity { kPreceding, kFollowing };

/// Positions that follow the edits of a text. They are read in constant time and added, moved and removed in
/// logarithmic time; an edit costs only the points between it and the edit before.
///
/// They lie in two heaps whose tops face the latest edit. The front one counts from the text's start and the back one
/// from its end, so a change of length between the two touches neither.
class PointSet {
public:
    /// The longest text whose positions fit a key.
    static constexpr int32_t kMaxLength = 1'000'000'000;

    /// Where a point stood before an edit whose reversal would not bring it back there.
    struct Displaced {
        PointID point;
        uint32_t version;
        int32_t key;
    };

    explicit PointSet(int32_t textLength = 0) : fLength(textLength) {}

    PointID Add(TextIndex position, Gravity gravity);
    void Move(PointID point, TextIndex position, Gravity gravity);
    void Remove(PointID point);
    TextIndex PositionOf(PointID point) const {
        const Slot& slot = fSlots[static_cast<size_t>(point)];
        return Convert(slot.side, fHeaps[slot.side][slot.index].rank) / 2;
    }

    /// Follows the replacement of `range`. A point at its start stays, one at its end goes to the end of the new text,
    /// and one inside stays as far as the new text reaches.
    void Replace(RangeData range, int32_t newLength, std::vector<Displaced>& displaced);
    /// Does nothing to a point that has been moved or removed since.
    void Restore(const Displaced& displaced);

private:
    enum Side : uint8_t { kFront, kBack };

    /// A key is twice the position, plus one for Gravity::kFollowing. The rank is the key as its heap counts it.
    struct Entry {
        int32_t rank;
        PointID point;
    };
    struct Slot {
        uint32_t index = 0;
        uint32_t version : 31 = 0;
        Side side : 1 = kFront;
    };

    /// From key to rank, and back.
    int32_t Convert(Side side, int32_t number) const { return side == kFront ? number : 2 * fLength + 1 - number; }
    int32_t TopKey(Side side) const { return Convert(side, fHeaps[side].front().rank); }
    Slot& SlotOf(PointID point) { return fSlots[static_cast<size_t>(point)]; }

    void SplitAt(int32_t key);
    void Link(PointID point, int32_t key);
    void Push(Side side, PointID point, int32_t key);
    void Unlink(PointID point);
    void Settle(Side side, size_t index, Entry entry);

    std::array<std::vector<Entry>, 2> fHeaps;  // by side, the highest rank on top
    std::vector<Slot> fSlots;                  // by point
    std::vector<PointID> fFree;
    int32_t fLength;
};

}  // namespace standin
