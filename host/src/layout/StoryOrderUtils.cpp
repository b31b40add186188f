/*
 * Tells which stories a document's story view shows and whether a given story is left out of it.
 * ShowStories fills the StoryView on the document, and the queries read it back.
 */
#include <algorithm>

#include "core/BossTable.h"
#include "host/core/Session.h"
#include "host/database/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/text/IStoryOrderUtils.h"

namespace standin {
namespace {

/// Every document has one, which counts as closed while it shows nothing.
class StoryView final : public CZQUnknown<IStoryView> {
public:
    using CZQUnknown::CZQUnknown;

    const std::vector<UID>& GetStories() const override { return fStories; }
    bool IsInFront() const override { return fInFront; }

    void Show(std::vector<UID> stories, bool inFront) {
        fStories = std::move(stories);
        fInFront = inFront;
    }

private:
    std::vector<UID> fStories;
    bool fInFront = false;
};

class StoryOrderUtils final : public CZQUnknown<IStoryOrderUtils> {
public:
    using CZQUnknown::CZQUnknown;

    // A null document means the front one. An empty view is returned as null, so callers need no
    // test of their own for a closed view.
    InterfacePtr<IStoryView> QueryStoryView(const UIDRef& document) const override {
        const InterfacePtr<IStoryView> view(document ? document
                                                     : QuerySessionInterface<IDocumentList>()->GetFrontDocument());
        return view && !view->GetStories().empty() ? view : nullptr;
    }

    // Without an open view nothing is excluded. If the view shows stories 5 and 8, story 9 is
    // excluded and 5 is not; a null story never is.
    bool IsStoryExcluded(const UIDRef& story) const override {
        const auto view = story ? QueryStoryView(story.GetDataBase()->GetRoot()) : nullptr;
        return view && std::ranges::find(view->GetStories(), story.GetUID()) == view->GetStories().end();
    }

    // An empty list closes the view.
    void ShowStories(const UIDRef& document, std::vector<UID> stories, bool inFront) override {
        if (const InterfacePtr<StoryView> view{document}) view->Show(std::move(stories), inFront);
    }
};

const BossTable kBosses{
    {kDocumentBoss, {Host<StoryView>()}},
    {kUtilsBoss, {Host<StoryOrderUtils>()}},
};

}  // namespace
}  // namespace standin
