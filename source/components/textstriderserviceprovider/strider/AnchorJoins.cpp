#include "strider/AnchorJoins.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "host/text/ITextModel.h"
#include "host/text/ITextStrand.h"
#include "host/text/TextChar.h"

namespace {

/// A stretch of one thread, with the anchors that its thread hangs from, the nearest first.
struct Stretch {
    RangeData range;
    TextIndex thread = kInvalidTextIndex;
    std::vector<TextIndex> anchors;
    bool isMerged = false;  // into another one, and so no longer there
};

Stretch DescribeRange(const ITextModel& story, RangeData range) {
    Stretch stretch{range};
    std::optional<StoryThread> thread = story.GetStoryThread(range.start);
    if (thread) stretch.thread = thread->range.start;
    for (; thread && thread->anchor != kInvalidTextIndex; thread = story.GetStoryThread(thread->anchor)) {
        stretch.anchors.push_back(thread->anchor);
    }
    return stretch;
}

/// Its anchor lies in the stretch, or just before it, where the piece that goes on with the stretch backward ends.
bool IsHeldBy(const Stretch& piece, RangeData stretch) {
    return std::ranges::any_of(
        piece.anchors, [stretch](TextIndex anchor) { return stretch.start - 1 <= anchor && anchor < stretch.end; });
}

RangeData Unite(RangeData first, RangeData second) {
    return {std::min(first.start, second.start), std::max(first.end, second.end), first.lean};
}

/// Builds the stretches in walking order. Those that may still grow are the open ones: the last one made and what it
/// hangs from. Whatever else comes between two pieces of a thread keeps them apart, as it does a selection's gaps.
class StretchJoiner {
public:
    StretchJoiner(const StoryText& text, bool backward) : fText(text), fBackward(backward) {}

    void Add(Stretch piece) {
        if (Grow(piece)) return;
        while (!fOpen.empty() && !IsHeldBy(piece, fStretches[fOpen.back()].range)) fOpen.pop_back();
        fLast = fStretches.size();
        fOpen.push_back(fLast);
        fStretches.push_back(std::move(piece));
    }

    RangeList Finish(bool wraps) {
        JoinLeadingStretches();
        // So that a list that wrapped round still ends where it began, the stretch that holds its last piece goes last.
        if (wraps) {
            const auto last = fStretches.begin() + static_cast<std::ptrdiff_t>(fLast);
            std::rotate(last, last + 1, fStretches.end());
        }
        RangeList ranges;
        for (const Stretch& stretch : fStretches) {
            if (!stretch.isMerged) ranges.push_back(stretch.range);
        }
        if (fBackward) std::ranges::reverse(ranges);
        return ranges;
    }

private:
    /// The piece comes right behind the stretch in the walk's direction, and no table stands between them: a table is
    /// a block of its own, and a hit across its anchor would take it along when it is changed.
    bool GoesOnWith(RangeData stretch, RangeData piece) const {
        const TextIndex border = fBackward ? stretch.start : stretch.end;
        if (border != (fBackward ? piece.end : piece.start)) return false;
        const UTF32TextChar before = fText.At(border - 1);
        return before != kTextChar_Table && before != kTextChar_TableContinued;
    }

    bool Grow(const Stretch& piece) {
        for (auto open = fOpen.rbegin(); open != fOpen.rend(); ++open) {
            Stretch& stretch = fStretches[*open];
            if (stretch.thread != piece.thread || !GoesOnWith(stretch.range, piece.range)) continue;
            stretch.range = Unite(stretch.range, piece.range);
            fLast = *open;
            fOpen.erase(open.base(), fOpen.end());  // what was held by it is behind the piece now
            return true;
        }
        return false;
    }

    /// A walk that begins inside a footnote meets the main text behind the footnote's anchor before the text in front
    /// of it. Such a stretch joins the one that it leads into, if all that lies between hangs from the two. The thread
    /// that the walk begins in keeps its order: a selection's gaps come last, and a wrapping list ends where it began.
    void JoinLeadingStretches() {
        std::unordered_map<TextIndex, size_t> byNearEnd;
        for (size_t index = 1; index < fStretches.size(); ++index) {
            byNearEnd.emplace(GetNearEnd(fStretches[index].range), index);
        }
        for (size_t index = 1; index < fStretches.size(); ++index) {
            Stretch& leading = fStretches[index];
            const auto led = byNearEnd.find(fBackward ? leading.range.start : leading.range.end);
            if (led == byNearEnd.end() || led->second >= index) continue;
            Stretch& target = fStretches[led->second];
            const RangeData united = Unite(target.range, leading.range);
            const auto between = std::span(fStretches).subspan(led->second + 1, index - led->second - 1);
            if (target.isMerged || target.thread != leading.thread || leading.thread == fStretches[0].thread ||
                !GoesOnWith(leading.range, target.range) || !std::ranges::all_of(between, [united](const Stretch& s) {
                    return s.isMerged || IsHeldBy(s, united);
                })) {
                continue;
            }
            target.range = united;
            leading.isMerged = true;
            if (fLast == index) fLast = led->second;
        }
    }

    TextIndex GetNearEnd(RangeData range) const { return fBackward ? range.end : range.start; }

    StoryText fText;
    bool fBackward;
    std::vector<Stretch> fStretches;
    std::vector<size_t> fOpen;  // indices of fStretches, each held by the one before it
    size_t fLast = 0;           // the stretch that holds the last piece added
};

}  // namespace

RangeList JoinAcrossAnchors(const UIDRef& story, const RangeList& ranges, bool backward) {
    RangeList pieces = ranges;
    std::erase_if(pieces, [](const RangeData& range) { return range.IsEmpty(); });
    const InterfacePtr<ITextModel> model(story);
    if (pieces.empty() || !model) return pieces;

    const bool wraps = pieces.size() > 1 && pieces.back().end == pieces.front().start;
    if (backward) std::ranges::reverse(pieces);
    StretchJoiner joiner(InterfacePtr<ITextStrand>(model)->GetText(), backward);
    for (const RangeData& piece : pieces) joiner.Add(DescribeRange(*model, piece));
    return joiner.Finish(wraps);
}
