/*
 * Keeps the document's list of stories and deletes stories and trees of page items. StoryList
 * answers from a cached order that is rebuilt at the first question after a change. DeleteStory
 * removes a story with its frames, while DeleteTree unlists a story once its last frame is gone;
 * both end in Unlist. Because text can anchor frames of further stories, Unlist, DeleteChildren
 * and DeleteTree call one another recursively.
 */
#include <unordered_map>

#include "core/BossTable.h"
#include "host/command/UndoLog.h"
#include "host/core/ISubject.h"
#include "host/core/StringUtils.h"
#include "host/database/IDataBase.h"
#include "host/text/ITextModel.h"
#include "layout/Hierarchy.h"
#include "text/StoryBuilder.h"

namespace standin {
namespace {

class StoryList final : public CZQUnknown<IStoryList> {
public:
    using CZQUnknown::CZQUnknown;

    // The reference leads to the cache itself, whose contents change when a later call refreshes
    // it. Copy the list before deleting stories in a loop that asks again.
    const std::vector<UID>& GetStories() const override {
        Refresh();
        return fListed;
    }

    int32_t GetStoryIndex(UID story) const override {
        Refresh();
        const auto found = fIndices.find(story);
        return found == fIndices.end() ? -1 : found->second;
    }

    void Append(UID story) {
        fAll.push_back(story);
        SetListed(story, true);
    }

    void Remove(UID story) {
        SetListed(story, false);
        UndoLog::Record(this, std::make_unique<Removal>(this, story));
    }

private:
    // Goes through SetListed and not Remove, so that undoing or redoing logs no further record.
    class Removal final : public UndoRecord {
    public:
        Removal(StoryList* list, UID story) : fList(list), fStory(story) {}

        void Undo() override { fList->SetListed(fStory, true); }
        void Redo() override { fList->SetListed(fStory, false); }

    private:
        InterfacePtr<StoryList> fList;
        UID fStory;
    };

    void SetListed(UID story, bool isListed) {
        if (isListed) {
            // The -1 is a placeholder that Refresh replaces before anyone can read it.
            fIndices.emplace(story, -1);
        } else {
            fIndices.erase(story);
        }
        fIsStale = true;
    }

    /// Put off until somebody asks, so that removing many stories is linear.
    void Refresh() const {
        if (!std::exchange(fIsStale, false)) return;
        fListed.clear();
        // Walking fAll keeps the original order. With stories 4, 7 and 9, removing 7 gives 9 the
        // index 1; undoing that puts 7 back at 1 and 9 at 2.
        for (const UID story : fAll) {
            const auto found = fIndices.find(story);
            if (found == fIndices.end()) continue;
            found->second = Length(fListed);
            fListed.push_back(story);
        }
    }

    std::vector<UID> fAll;  // removed ones too, so that an undo finds their place
    // Also serves as the set of listed stories: a story without an entry is skipped by Refresh.
    mutable std::unordered_map<UID, int32_t> fIndices;
    mutable std::vector<UID> fListed;
    mutable bool fIsStale = false;
};

std::vector<UIDRef> GetLivingFrames(const UIDRef& story) {
    std::vector<UIDRef> living;
    const InterfacePtr<IFrameList> frames(story);
    for (int32_t i = 0; frames && i < frames->GetFrameCount(); ++i) {
        const UIDRef frame(story.GetDataBase(), frames->GetNthFrame(i).item);
        if (frame.ExistsInDB()) living.push_back(frame);
    }
    return living;
}

void DeleteTree(const UIDRef& object);

void DeleteChildren(const UIDRef& object) {
    const InterfacePtr<IHierarchy> node(object);
    if (!node) return;
    for (const UID child : node->GetChildren()) DeleteTree({object.GetDataBase(), child});
}

// Removes what is anchored in the text but leaves the story and its anchors in the database.
void Unlist(const UIDRef& story) {
    InterfacePtr<StoryList>(story.GetDataBase()->GetRoot())->Remove(story.GetUID());
    const RangeData everything{0, InterfacePtr<ITextModel>(story)->TotalLength()};
    for (const OwnedItem& item : InterfacePtr<IOwnedItemStrand>(story)->CollectOwnedItems(everything)) {
        DeleteChildren({story.GetDataBase(), item.uid});
    }
}

/// A story that loses its last frame leaves the list but stays in the database: the walk that deletes the frame's
/// anchor may have it in its scope, from which nothing can be removed meanwhile.
void DeleteTree(const UIDRef& object) {
    const InterfacePtr<ITextFrame> frame(object);
    // The story must be read now, since the frame's data cannot be asked for after DeleteUID.
    const UIDRef story(object.GetDataBase(), frame ? frame->GetStoryUID() : kInvalidUID);
    DeleteChildren(object);
    object.GetDataBase()->DeleteUID(object.GetUID());
    if (story.ExistsInDB() && GetLivingFrames(story).empty()) Unlist(story);
}

class AnchoredContent final : public CZQUnknown<IAnchoredContent> {
public:
    using CZQUnknown::CZQUnknown;

    void DeleteContent() override { DeleteChildren(GetUIDRef(this)); }
};

const BossTable kBosses{
    {kDocumentBoss, {Host<StoryList>()}},
    {kInlineAnchorBoss, {Host<AnchoredContent>()}},
};

}  // namespace

void AddStory(const UIDRef& story) {
    InterfacePtr<StoryList>(story.GetDataBase()->GetRoot())->Append(story.GetUID());
}

void DeleteStory(const UIDRef& story) {
    const InterfacePtr<ITextModel> model(story);
    if (!model) return;
    // Observers are told first, while the story and its frames still exist.
    InterfacePtr<ISubject>(story.GetDataBase()->GetRoot())->Change(kDeleteStoryMsg, IStoryList::kIID, model);
    for (const UIDRef& frame : GetLivingFrames(story)) {
        InterfacePtr<Hierarchy>(frame)->QueryParent()->RemoveChild(frame.GetUID());
        DeleteChildren(frame);
        // Deletes the frame directly because DeleteTree would unlist the story at its last frame,
        // and the call below would then log a second removal.
        story.GetDataBase()->DeleteUID(frame.GetUID());
    }
    Unlist(story);
    DeleteStoryObjects(story);
}

}  // namespace standin
