/*
 * Decides which stories of a document are walked and in what order. The list comes from the host's
 * story view where that applies, otherwise from the document; it is then turned into a round from
 * the start story, and locked stories are taken out last.
 */
#include "strider/StoryOrder.h"

#include "host/core/Assert.h"
#include "host/core/FeatureState.h"
#include "host/core/Locale.h"
#include "host/core/Session.h"
#include "host/layout/IDocument.h"
#include "host/layout/PageItems.h"
#include "host/text/IStoryOrderUtils.h"

namespace {

bool HostOrdersStories() {
    if (!WLocaleSetting::GetLocale().HasProduct(Product::kCopyEditor)) return false;
    const auto state = QuerySessionInterface<IFindChangeState>();
    return Assert(state, "fcs != nil") && (state->IsFindChangePanelActive() || state->IsSpellCheckActive());
}

std::vector<UID> ListStories(const UIDRef& document, UID fromStory) {
    const InterfacePtr<IStoryList> stories(document);
    if (!Assert(stories, "pDocStoryList nil")) return {};
    if (HostOrdersStories()) {
        // Without a view the document's own list serves. The view may lack `fromStory`; the round
        // then begins at the near end.
        if (const auto view = UtilsBoss::QueryUtils<IStoryOrderUtils>()->QueryStoryView(document)) {
            return view->GetStories();
        }
    }
    const bool hasStart = !fromStory || stories->GetStoryIndex(fromStory) >= 0;
    if (!Assert(hasStart, "StriderScopeFactoryUtils - invalid story index.")) return {};
    return stories->GetStories();
}

}  // namespace

bool IsLockedStorySkipped(const UIDRef& story, const StriderScopeOptions& options) {
    if (options.fIncludeLockedStories) return false;
    const InterfacePtr<IItemLock> lock(story);
    // A story without a lock interface counts as unlocked.
    return lock && lock->IsLocked();
}

bool IsStoryExcludedByHost(const UIDRef& story) {
    return HostOrdersStories() && UtilsBoss::QueryUtils<IStoryOrderUtils>()->IsStoryExcluded(story);
}

std::vector<UID> CollectDocumentStories(const UIDRef& document, const StriderScopeOptions& options, UID fromStory) {
    // The round is laid before locked stories go, so a locked start story still fixes where it
    // begins: from a locked B in A, B, C the result is C, A.
    std::vector<UID> stories = InWalkOrder(ListStories(document, fromStory), fromStory, options.fSearchBackwards);
    std::erase_if(stories, [&](UID story) { return IsLockedStorySkipped({document.GetDataBase(), story}, options); });
    return stories;
}
