#pragma once

#include "ITextStriderClient.h"
#include "search/StorySearch.h"
#include "service/GrepContinuation.h"

/// Finds the hits of the options in the pieces of one story, and says where the search goes on behind each.
class HitFinder {
public:
    /// In a change-all, a find string of nothing but wildcards stands for whole runs of the find format.
    HitFinder(ITextModel* story, IFindChangeOptions* options, bool changesAll);

    bool IsFor(const ITextModel* story) const { return story == fStory; }
    bool IsGrep() const { return fGrepContinuation.has_value(); }

    /// Where the search goes on behind a hit. Behind an empty hit it stays, and refuses that hit there.
    struct NextSearch {
        TextIndex position = kInvalidTextIndex;
        TextIndex refusedEmptyAt = kInvalidTextIndex;

        void MoveBy(int32_t distance);
    };

    /// The first hit of the range in the direction of the walk.
    std::optional<RangeData> Find(RangeData range, TextIndex refusedEmptyAt = kInvalidTextIndex) const {
        return fSearch.Find(range, refusedEmptyAt);
    }

    /// Forward, a search that is not GREP steps over an empty hit, and so may lie one outside the piece.
    NextSearch GetPositionBehind(const StriderPiece& piece, RangeData hit) const;

private:
    HitFinder(ITextModel* story, IFindChangeOptions* options, bool changesAll, const WideString& find);

    InterfacePtr<ITextModel> fStory;
    StorySearch fSearch;
    std::optional<GrepContinuation> fGrepContinuation;
};
