#pragma once

#include <algorithm>
#include <optional>

#include "host/text/IComposeScanner.h"

// What the searches share, so that each is written once for both directions.

/// Empty, and possibly inverted, when they do not overlap.
inline RangeData Intersection(RangeData a, RangeData b) {
    return {std::max(a.start, b.start), std::min(a.end, b.end)};
}

inline bool HoldsText(RangeData range) {
    return range.start < range.end;
}

/// The position that a search of `range` looks at first.
inline TextIndex LeadingPosition(RangeData range, ScanDirection direction) {
    return direction == ScanDirection::kForward ? range.start : range.end - 1;
}

/// What is left of `range` when a search has come past `done`.
inline RangeData RestBehind(RangeData range, RangeData done, ScanDirection direction) {
    return direction == ScanDirection::kForward ? RangeData{done.end, range.end} : RangeData{range.start, done.start};
}

/// A stretch of text that meets a condition throughout, or nowhere.
struct RunPiece {
    RangeData range;
    bool matches = false;
};

/// The first (backward: last) run of matching pieces, clipped to `range`. `pieceAt` gives the piece around a position,
/// or an empty one to end the search.
template <class PieceAt>
std::optional<RangeData> FindRunOfPieces(RangeData range, ScanDirection direction, PieceAt pieceAt) {
    std::optional<RangeData> run;
    while (HoldsText(range)) {
        const RunPiece piece = pieceAt(LeadingPosition(range, direction));
        const RangeData part = Intersection(piece.range, range);
        if (!HoldsText(part) || (run && !piece.matches)) break;
        if (piece.matches) {
            run = run ? RangeData{std::min(run->start, part.start), std::max(run->end, part.end)} : part;
        }
        range = RestBehind(range, part, direction);
    }
    return run;
}

/// Remembers the last search for a run. The hits of a text criterion ask for the same run again and again, each time
/// from a little further on, and measuring it anew for each would take quadratic time.
template <class Criterion>
class RunMemo {
public:
    /// `search` is called, without arguments, when the memo does not know the answer for this revision of the story.
    template <class Search>
    std::optional<RangeData> Find(uint64_t revision, const Criterion& criterion, RangeData range,
                                  ScanDirection direction, Search search) {
        const bool isSameSearch = revision == fRevision && direction == fDirection && criterion == fCriterion;
        if (!isSameSearch || !Covers(range)) {
            fRun = search();
            fRevision = revision;
            fCriterion = criterion;
            fRange = range;
            fDirection = direction;
        }
        return fRun ? std::optional(Intersection(*fRun, range)) : std::nullopt;
    }

private:
    bool Covers(RangeData range) const {
        return HoldsText(range) && Intersection(range, fRange) == range &&
               (!fRun || HoldsText(Intersection(*fRun, range)));
    }

    uint64_t fRevision = 0;
    Criterion fCriterion{};
    RangeData fRange;
    ScanDirection fDirection = ScanDirection::kForward;
    std::optional<RangeData> fRun;
};
