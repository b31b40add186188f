// The interfaces that tell a story's structure.

#include <algorithm>

#include "core/BossTable.h"
#include "host/core/StringUtils.h"
#include "host/layout/PageItems.h"
#include "host/text/IFrameList.h"
#include "host/text/ITextIndexMarkers.h"
#include "text/Story.h"

namespace standin {
namespace {

class TextModel final : public StoryPart<ITextModel> {
public:
    using StoryPart::StoryPart;

    int32_t TotalLength() const override { return fStory.store.Length(); }
    // The main thread starts at 0, so its end is also its length.
    int32_t GetPrimaryStoryThreadSpan() const override { return fStory.items.EndOf(fStory.items.MainThread()); }
    RangeData GetSpan(TextIndex position) const override { return fStory.items.ThreadRangeAt(position); }

    std::optional<StoryThread> GetStoryThread(TextIndex position) const override {
        if (!fStory.store.Holds(position)) return std::nullopt;
        const Item* owner = fStory.items.ThreadAt(position).owner;
        // A thread without an owner is the main one, and the story itself answers for it.
        if (!owner) return StoryThread{GetSpan(position), kTextStoryBoss, fStory.ref.GetUID()};
        // Text in a table is reported as a cell's, although the UID that goes with it is the
        // table's.
        const ClassID kind = owner->kind == kTableBoss ? kTableCellBoss : owner->kind;
        return StoryThread{GetSpan(position), kind, owner->uid, fStory.items.AnchorOf(*owner)};
    }
};

class TextStrand final : public StoryPart<ITextStrand> {
public:
    using StoryPart::StoryPart;

    StoryText GetText() const override { return fStory.store.Text(); }
    uint64_t GetRevision() const override { return fStory.revision; }

    StyleRun GetStyleRun(StyleStrand strand, TextIndex position) const override {
        // A position outside the story gives an empty run there, without a style.
        if (!fStory.store.Holds(position)) return {kInvalidUID, position, position};
        const RunTable::Run run = fStory.store.FindRun(StyleLayer(strand), position);
        return {fStory.StyleOf(strand, run.value), run.range.start, run.range.end};
    }
};

class OwnedItemStrand final : public StoryPart<IOwnedItemStrand> {
public:
    using StoryPart::StoryPart;

    OwnedItem GetOwnedItem(TextIndex position) const override {
        const Item* item = fStory.items.ItemAt(position);
        return item ? Describe(*item) : OwnedItem{};
    }

    std::vector<OwnedItem> CollectOwnedItems(RangeData range) const override {
        std::vector<OwnedItem> found;
        for (const Item* item : fStory.items.ItemsIn(range)) found.push_back(Describe(*item));
        return found;
    }

    bool HasFootnotes() const override { return fStory.items.HasFootnotes(); }

private:
    // The anchor is looked up at each call, since edits move it.
    OwnedItem Describe(const Item& item) const { return {fStory.items.AnchorOf(item), item.uid, item.kind}; }
};

class FrameList final : public StoryPart<IFrameList> {
public:
    using StoryPart::StoryPart;

    int32_t GetFrameCount() const override { return Length(fStory.frames); }

    TextFrame GetNthFrame(int32_t index) const override {
        if (index < 0 || index >= GetFrameCount()) return {};
        const Story::Frame& frame = fStory.frames[index];
        // A frame stores only its end and starts where the one before it ends, so there are no
        // gaps: with ends at 40 and 90, the second frame spans 40 to 90.
        return {frame.item, {index == 0 ? 0 : EndOf(fStory.frames[index - 1]), EndOf(frame)}};
    }

    // Owned text lies where its anchor does, so the search first climbs from thread to anchor
    // until it reaches the main thread. A note inside a table cell leads to the cell's table and
    // then to the table's own anchor.
    int32_t FindFrame(TextIndex position) const override {
        while (const Item* owner = fStory.items.ThreadAt(position).owner) position = fStory.items.AnchorOf(*owner);
        // The position just past the main thread counts as its last character.
        position = std::min(position, MainEnd() - 1);
        const auto endOf = [this](const Story::Frame& frame) { return EndOf(frame); };
        // Finds the first frame that ends after the position, which needs ends in ascending order.
        // With ends at 40, 40 and 90, position 39 gives frame 0 and position 40 gives frame 2,
        // past the empty one. Position 95 is overset and gives -1.
        const auto found = std::ranges::upper_bound(fStory.frames, position, {}, endOf);
        return found == fStory.frames.end() ? -1 : static_cast<int32_t>(found - fStory.frames.begin());
    }

    int32_t GetFrameIndex(UID item) const override {
        const auto found = fStory.frameIndices.find(item);
        return found == fStory.frameIndices.end() ? -1 : found->second;
    }

private:
    TextIndex MainEnd() const { return fStory.items.EndOf(fStory.items.MainThread()); }

    /// Text inserted at the start of the second thread carries a point at the end of the first along.
    TextIndex EndOf(const Story::Frame& frame) const {
        return std::min(fStory.store.Points().PositionOf(frame.end), MainEnd());
    }
};

class TextIndexMarkers final : public StoryPart<ITextIndexMarkers> {
public:
    using StoryPart::StoryPart;

    TextIndexID AddMarker(TextIndex position) override {
        if (!fStory.store.Holds(RangeData{position, position})) return {};
        // Text inserted right at the marker pushes it along.
        fPoints.push_back(fStory.store.Points().Add(position, Gravity::kFollowing));
        ++fCount;
        // The ID is the slot's index counted from fFirstID, so the first marker of a story gets 1.
        return TextIndexID(fFirstID + static_cast<uint32_t>(fPoints.size()) - 1);
    }

    TextIndex GetMarkerPosition(TextIndexID marker) const override {
        return IsKnown(marker) ? fStory.store.Points().PositionOf(fPoints[IndexOf(marker)]) : kInvalidTextIndex;
    }

    void ReleaseMarker(TextIndexID marker) override {
        if (!IsKnown(marker)) return;
        // The slot stays, marked as released, because taking it out would shift the IDs of the
        // markers after it.
        fStory.store.Points().Remove(std::exchange(fPoints[IndexOf(marker)], kReleased));
        // With the last marker gone, the slots can go too, and their IDs are skipped for good:
        // after 1, 2 and 3 are released, the next marker is 4. While a single marker remains, the
        // released slots stay.
        if (--fCount == 0) fFirstID += static_cast<uint32_t>(std::exchange(fPoints, {}).size());
    }

    int32_t CountMarkers() const override { return fCount; }

private:
    static constexpr PointID kReleased{UINT32_MAX};

    // For an ID below fFirstID the unsigned subtraction wraps round to a huge number, which
    // IsKnown then rejects by its size check. IsKnown must therefore come before any use of the
    // index.
    size_t IndexOf(TextIndexID marker) const { return marker.Get() - fFirstID; }
    bool IsKnown(TextIndexID marker) const {
        return IndexOf(marker) < fPoints.size() && fPoints[IndexOf(marker)] != kReleased;
    }

    std::vector<PointID> fPoints;  // by ID from fFirstID, so that no ID is used twice
    uint32_t fFirstID = 1;
    // Counts the markers not yet released, so it can be less than the number of slots.
    int32_t fCount = 0;
};

class StoryLock final : public StoryPart<IItemLock> {
public:
    using StoryPart::StoryPart;

    bool IsLocked() const override { return fStory.isLocked; }
};

// The story's state is hosted on the same boss as the interfaces that read it. The manager of foci
// joins this boss through a table of its own.
const BossTable kBosses{
    {kTextStoryBoss,
     {Host<Story>(), Host<TextModel>(), Host<TextStrand>(), Host<OwnedItemStrand>(), Host<FrameList>(),
      Host<TextIndexMarkers>(), Host<StoryLock>()}},
};

}  // namespace
}  // namespace standin
