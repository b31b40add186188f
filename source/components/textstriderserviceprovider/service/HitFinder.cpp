#include "service/HitFinder.h"

#include <algorithm>

#include "IFindChangeOptions.h"
#include "host/core/StringUtils.h"
#include "service/PreparedStrings.h"

namespace {

WideString PrepareFindString(const IFindChangeOptions* options) {
    return options->GetSearchMode() == kGrepSearchMode ? GetGrepFindString(options) : GetTextToFind(options);
}

int32_t GetWildcardRun(const WideString& find) {
    return find.find_first_not_of(kCode_AnyCharacter) == WideString::npos ? Length(find) : 0;
}

}  // namespace

HitFinder::HitFinder(ITextModel* story, IFindChangeOptions* options, bool changesAll)
    : HitFinder(story, options, changesAll, PrepareFindString(options)) {}

HitFinder::HitFinder(ITextModel* story, IFindChangeOptions* options, bool changesAll, const WideString& find)
    : fStory(InterfacePtr<ITextModel>::Share(story)),
      fSearch(story, find, options, changesAll ? GetWildcardRun(find) : 0) {
    if (options->GetSearchMode() == kGrepSearchMode) fGrepContinuation.emplace(story, find);
}

void HitFinder::NextSearch::MoveBy(int32_t distance) {
    position += distance;
    if (refusedEmptyAt != kInvalidTextIndex) refusedEmptyAt += distance;
}

HitFinder::NextSearch HitFinder::GetPositionBehind(const StriderPiece& piece, RangeData hit) const {
    // Backward, the search ends where the hit began, and refuses an empty one there: the hit before may end there too.
    if (piece.backward) return {.position = hit.start, .refusedEmptyAt = hit.IsEmpty() ? hit.start : kInvalidTextIndex};
    if (!fGrepContinuation) return {.position = hit.end + (hit.IsEmpty() ? 1 : 0)};
    // Perl's rule: the next match may begin where an empty one stood, but may not be empty there. So nothing is
    // skipped behind an empty hit, even where the pattern's anchor would allow it: a longer match may start there.
    if (hit.IsEmpty()) return {.position = hit.end, .refusedEmptyAt = hit.end};
    const TextIndex next = std::max(fGrepContinuation->NextPosition(hit.end, piece.safeEnd), hit.end);
    return {.position = next};
}
