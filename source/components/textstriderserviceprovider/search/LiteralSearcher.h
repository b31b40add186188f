#pragma once

#include <memory>

#include "IFindChangeUtils.h"
#include "host/text/ITextStrand.h"

class SkipTable;

/// Finds hit after hit of one prepared find string in one story. It must stay on the thread that made it; the story
/// must outlive it, and may be edited between two searches.
///
/// Ignored characters, and those that the flags make vanish, may stand anywhere within a hit, but it neither begins nor
/// ends on an ignored one. A forward hit also takes in the vanishing characters that follow it, a backward one only the
/// voicing mark of its last kana.
class LiteralSearcher {
public:
    LiteralSearcher(const ITextModel* story, const WideString& find, const TextSearchFlags& flags,
                    ScanDirection direction);

    /// The first (backward: last) hit that lies wholly in `range`.
    std::optional<RangeData> Find(RangeData range) const;

private:
    const ITextModel* fStory;
    InterfacePtr<ITextStrand> fStrand;  // nil when the story cannot be searched
    std::shared_ptr<SkipTable> fTable;
};

namespace FindChangeStriderUtils {

/// Whether no word goes on at either end of `hit`, ignored characters aside.
bool IsWholeWord(StoryText text, RangeData hit);

}  // namespace FindChangeStriderUtils
