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

    /// The next hit from `position` on, in the direction of the walk.
    std::optional<RangeData> Find(const StriderPiece& piece, TextIndex position) const {
        return fSearch.Find(piece.backward ? RangeData{piece.safeStart, position} : RangeData{position, piece.safeEnd});
    }

    /// It steps over an empty hit, and so may lie one outside the piece.
    TextIndex GetPositionBehind(const StriderPiece& piece, RangeData hit) const;

private:
    HitFinder(ITextModel* story, IFindChangeOptions* options, bool changesAll, const WideString& find);

    InterfacePtr<ITextModel> fStory;
    StorySearch fSearch;
    std::optional<GrepContinuation> fGrepContinuation;
};
