/*
 * Keeps ranges of text in step with the edits of their story. A FocusLink holds the ends of a
 * focus as points of the store, which move with the text, and is entered in the story's
 * FocusRegistry for as long as it lives. The registry speaks to foci before an edit, once per view
 * period, and after it, to those watching whose text the journal's steps touched. BeginWatching
 * must come before the edit, because the steps are measured against the ranges as they were.
 */
#include <algorithm>

#include "command/UndoHistory.h"
#include "core/BossTable.h"
#include "text/Story.h"

using standin::Gravity;
using standin::Story;

/// Ties a focus to its story. It keeps the story's state alive, so the focus outlasts the story's deletion.
struct FocusLink {
    FocusLink(CTextFocus& owner, Story& itsStory)
        : focus(owner),
          story(InterfacePtr<Story>::Share(&itsStory)),
          start(Points().Add(0, Gravity::kPreceding)),
          end(Points().Add(0, Gravity::kPreceding)) {
        story->foci.Add(*this);
    }
    // The registry holds the link's address and the destructor removes its points, so a copy would
    // remove them twice.
    FocusLink(const FocusLink&) = delete;
    FocusLink& operator=(const FocusLink&) = delete;
    ~FocusLink() {
        story->foci.Remove(*this);
        Points().Remove(start);
        Points().Remove(end);
    }

    static void Attach(CTextFocus& focus, Story& story, RangeData range) {
        focus.fLink = std::make_unique<FocusLink>(focus, story);
        focus.fLink->Place(range);
    }

    void Place(RangeData range) {
        const int32_t length = story->store.Length();
        const TextIndex first = std::clamp(range.start, 0, length);
        const TextIndex last = std::clamp(range.end, first, length);
        const bool followsInsertions = first == last && range.lean == RangeData::Lean::kForward;
        // Text inserted at either end of a range normally stays outside: with 2 characters
        // inserted at 5, the range 5 to 9 becomes 7 to 11, or 5 to 11 if the focus keeps them. A
        // caret leaning forward moves past the insertion, any other stays before it.
        const bool startMoves = (first < last || followsInsertions) && !focus.KeepsTextInsertedAtStart();
        Points().Move(start, first, startMoves ? Gravity::kFollowing : Gravity::kPreceding);
        Points().Move(end, last, followsInsertions ? Gravity::kFollowing : Gravity::kPreceding);
        lean = range.lean;
    }

    RangeData Range() const {
        // Text inserted where a range has shrunk to nothing takes its start past its end.
        const TextIndex last = Points().PositionOf(end);
        return {std::min(Points().PositionOf(start), last), last, lean};
    }

    standin::PointSet& Points() const { return story->store.Points(); }
    bool WatchesText() const { return focus.WatchesText(); }
    static void TellBeforeChange(CTextFocus& focus) { focus.BeforeChange(); }
    static void TellTextChanged(CTextFocus& focus) { focus.TextChanged(); }

    CTextFocus& focus;
    // Declared before the points, whose initialisers reach the store through it.
    InterfacePtr<Story> story;
    standin::PointID start;
    standin::PointID end;
    RangeData::Lean lean = RangeData::Lean::kForward;

    // The registry's.
    std::list<FocusLink*>::iterator place;
    uint64_t toldInPeriod = 0;
};

CTextFocus::CTextFocus(IZQUnknown* boss) : CZQUnknown(boss) {}
CTextFocus::~CTextFocus() = default;

RangeData CTextFocus::GetCurrentRange() const {
    return fLink ? fLink->Range() : RangeData{};
}

void CTextFocus::SetRange(RangeData range) {
    // Called while GetCurrentRange still gives the old range.
    BeforeChange();
    if (fLink) fLink->Place(range);
}

UIDRef CTextFocus::GetStory() const {
    return fLink ? fLink->story->ref : kInvalidUIDRef;
}

namespace standin {
namespace {

// Each step counts positions in the text as the steps before it left it, so the range is shifted
// along. For 10 to 15, a step that turns 2 to 5 into 2 to 9 moves it to 14 to 19. An insertion
// exactly at either end does not count as a change.
bool ChangesTextIn(RangeData range, std::span<const Journal::Step> steps) {
    for (const Journal::Step& step : steps) {
        if (step.kind != Journal::Step::Kind::kSplice || step.start >= range.end) continue;
        const TextIndex formerEnd = step.start + static_cast<int32_t>(step.former);
        if (formerEnd > range.start) return true;
        range.start += step.end - formerEnd;
        range.end += step.end - formerEnd;
    }
    return false;
}

class FocusMgr final : public StoryPart<IFocusMgr> {
public:
    using StoryPart::StoryPart;

    InterfacePtr<ITextFocus> NewFocus(RangeData range, ClassID focusClass) override {
        if (!fStory.store.Holds(range)) return nullptr;
        InterfacePtr<ITextFocus> focus = CreateObject<ITextFocus>(focusClass);
        // The cast requires that the class asked for implements its focus by CTextFocus.
        if (focus) FocusLink::Attach(static_cast<CTextFocus&>(*focus), fStory, range);
        return focus;
    }
};

const BossTable kBosses{
    {kTextStoryBoss, {Host<FocusMgr>()}},
    {kTextFocusBoss, {Host<CTextFocus>()}},
};

}  // namespace

void FocusRegistry::Add(FocusLink& link) {
    link.place = fFoci.insert(fFoci.begin(), &link);
    // Asked only here, so a focus must know from the start whether it watches.
    if (link.WatchesText()) fWatchers.push_back(&link);
}

void FocusRegistry::Remove(FocusLink& link) {
    fFoci.erase(link.place);
    std::erase(fWatchers, &link);
}

void FocusRegistry::AnnounceEdit() {
    const uint64_t period = UndoHistory::GetViewPeriod();
    // Foci already told stand at the back and new ones enter at the front, so the first one told
    // in this period ends the search.
    while (!fFoci.empty() && fFoci.front()->toldInPeriod != period) {
        FocusLink& link = *fFoci.front();
        // Marked and moved before it is told, because its answer may add or remove foci, even
        // itself. The loop then looks at the front afresh.
        link.toldInPeriod = period;
        fFoci.splice(fFoci.end(), fFoci, link.place);
        FocusLink::TellBeforeChange(link.focus);
    }
}

std::vector<FocusRegistry::Watch> FocusRegistry::BeginWatching() const {
    std::vector<Watch> watches;
    watches.reserve(fWatchers.size());
    for (const FocusLink* link : fWatchers) {
        // Sharing keeps the focus alive until EndWatching, even if the edit or another focus lets
        // go of it.
        watches.push_back({InterfacePtr<CTextFocus>::Share(&link->focus), link->Range()});
    }
    return watches;
}

void FocusRegistry::EndWatching(const std::vector<Watch>& watches, std::span<const Journal::Step> steps) {
    std::vector<CTextFocus*> touched;
    for (const Watch& watch : watches) {
        if (ChangesTextIn(watch.range, steps)) touched.push_back(watch.focus);
    }
    // Only now, because what a focus does about it may add to the journal that holds the steps.
    for (CTextFocus* focus : touched) FocusLink::TellTextChanged(*focus);
}

}  // namespace standin
