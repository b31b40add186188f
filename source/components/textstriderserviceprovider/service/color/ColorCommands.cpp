/*
 * Runs the four colour requests as commands around a strider, which does the searching and
 * changing. Do takes the strider from the command's data, copies the attributes to find and to
 * change to from the preferences into that data, and calls the subclass's Run. DoNotify then has
 * GetOutcome choose a message, in most commands from the state in which Run left the strider, and
 * sends it through the strider's own subject. The strider keeps its hit between commands, so a
 * change works on what an earlier search found.
 */
#include "IFindChangeColorData.h"
#include "IFindChangeOptions.h"
#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/ErrorUtils.h"
#include "host/core/ISubject.h"
#include "host/core/Session.h"
#include "host/layout/PageItems.h"
#include "object/AttributeBuilders.h"
#include "object/PageItemState.h"
#include "plugins/FactoryRecord.h"
#include "service/color/ColorHitAccess.h"
#include "service/color/ColorHitDescription.h"

namespace {

/// Whether the hit is text of a locked story, or a page item that a locked story holds, however deep.
bool IsInLockedStoryHit(const IColorSearchStrider& strider, const UIDRef& found) {
    // An object hit is a page item, so the stories around it have to be looked for. For other hits
    // the found item is taken as the story, and its own lock decides.
    if (strider.GetState() == kColorSearchObjectHit) return IsInLockedStory(found);
    const InterfacePtr<IItemLock> storyLock(found);
    return storyLock && storyLock->IsLocked();
}

/// `plain` is the message for a hit that is neither hidden nor locked. A hit that no change will touch is locked.
MessageID ClassifyHit(const IColorSearchStrider& strider, MessageID plain) {
    // This comes first because a finished search has no hit left to classify.
    if (strider.GetState() == kColorSearchFinished) return kColorSearchDoneMsg;
    const UIDRef found = strider.GetFoundItem();
    const UIDRef container = GetContainerOfHit(found);
    // A story that no frame shows has kInvalidUIDRef as its container, so there is no hierarchy,
    // and the hit is reported as text without asking about access.
    if (!InterfacePtr<IHierarchy>(container)) return kColorFoundInTextMsg;
    const ItemAccess access = GetItemAccess(container);
    if (access == ItemAccess::kHidden) return kColorFoundHiddenMsg;
    // Hidden wins over locked: a hidden frame of a locked story has already returned
    // kColorFoundHiddenMsg. An accessible frame still counts as locked if its story is.
    return access == ItemAccess::kLocked || IsInLockedStoryHit(strider, found) ? kColorFoundLockedMsg : plain;
}

class ColorCommand : public Command {
public:
    explicit ColorCommand(IZQUnknown* boss) : Command(boss) { SetTarget(Target::kAnyDocument); }

    bool IsNameRequired() const override { return false; }

    void Do() final {
        const InterfacePtr<IFindChangeColorData> data(this);
        const auto options = QuerySessionPreferences<IFindChangeOptions>();
        fStrider = data && options ? data->QueryColorSearchStrider() : nullptr;
        // Without a strider Run is skipped, and DoNotify then finds no subject to send from.
        if (!fStrider) return;
        IDataBase* database = options->GetUIDAttrDB();
        // Both sets are read anew for each command and must be in the data before Run, which
        // passes the strider nothing else.
        data->SetFindFromAttributes(options->GetFindAttributes(database, kColorSearchMode), options);
        data->SetChangeFromAttributes(options->GetChangeAttributes(database, kColorSearchMode), options);
        Run(*fStrider, data);
    }

    void DoNotify() final {
        const InterfacePtr<ISubject> subject(fStrider);
        if (subject) subject->Change(GetOutcome(*fStrider), IID_ICOLORSEARCHEVENTS, this);
    }

protected:
    virtual void Run(IColorSearchStrider& strider, IFindChangeColorData* data) = 0;
    // Called from DoNotify, after Run, so it sees the hit or the end that Run arrived at.
    virtual MessageID GetOutcome(const IColorSearchStrider& strider) const = 0;

private:
    // Set by Do and kept for DoNotify; nil if the data or the preferences were not there.
    InterfacePtr<IColorSearchStrider> fStrider;
};

class FindColorCmd final : public ColorCommand {
public:
    explicit FindColorCmd(IZQUnknown* boss) : ColorCommand(boss) { SetUndoability(Undoability::kAutoUndo); }

private:
    void Run(IColorSearchStrider& strider, IFindChangeColorData* data) override { strider.FindNext(data); }

    MessageID GetOutcome(const IColorSearchStrider& strider) const override {
        // ClassifyHit uses this message last, so a hit in a placed file whose frame is locked is
        // reported as locked.
        return ClassifyHit(strider, strider.IsLinkedAssetHit() ? kColorFoundInLinkedAssetMsg : kColorFoundNormalMsg);
    }
};

class ReplaceColorCmd final : public ColorCommand {
public:
    using ColorCommand::ColorCommand;

private:
    void Run(IColorSearchStrider& strider, IFindChangeColorData* data) override {
        // Nothing is searched here: the strider must still stand on the hit of an earlier search.
        if (strider.CanChange(false)) strider.Replace(data);
    }

    MessageID GetOutcome(const IColorSearchStrider& /*strider*/) const override { return kColorReplacedMsg; }
};

class ReplaceAndFindColorCmd final : public ColorCommand {
public:
    using ColorCommand::ColorCommand;

private:
    void Run(IColorSearchStrider& strider, IFindChangeColorData* data) override {
        // The change has to come before FindNext, which moves the strider off the hit. If the hit
        // cannot be changed, the search goes on all the same.
        if (strider.CanChange(false)) strider.Replace(data);
        strider.FindNext(data);
    }

    MessageID GetOutcome(const IColorSearchStrider& strider) const override {
        // A hit in a placed file is named as such before ClassifyHit is asked, so here it takes
        // precedence over hidden and locked.
        return strider.IsLinkedAssetHit() ? kColorFoundInLinkedAssetMsg : ClassifyHit(strider, kColorFoundNormalMsg);
    }
};

class ReplaceAllColorCmd final : public ColorCommand {
public:
    using ColorCommand::ColorCommand;

private:
    void Run(IColorSearchStrider& strider, IFindChangeColorData* data) override {
        ResultCounts counts;
        std::vector<UIDRef> links;
        strider.Reset();
        // The loop ends when there is no found item rather than at kColorSearchFinished, a state
        // that some searches never reach.
        for (strider.FindNext(data); strider.GetFoundItem(); strider.FindNext(data)) {
            ++counts.found;
            // Hits that cannot be changed still count as found. With five hits, two of them in
            // placed files, found is 5, changed is at most 3, and up to two links are collected.
            if (strider.CanChange(true) && strider.Replace(data)) ++counts.changed;
            // On an error the strider is reset and the data gets neither counts nor links, so no
            // partial result is passed on.
            if (ErrorUtils::ZQGetGlobalErrorCode() != kSuccess) return strider.Reset();
            const UIDRef link = strider.IsLinkedAssetHit() ? FindLinkOf(strider.GetFoundItem()) : kInvalidUIDRef;
            // One entry is added per hit, so a link can be listed more than once.
            if (link) links.push_back(link);
        }
        data->SetResultCounts(counts);
        if (const InterfacePtr<IUIDRefListData> linksOut{this}) linksOut->Set(std::move(links));
    }

    MessageID GetOutcome(const IColorSearchStrider& /*strider*/) const override { return kColorReplaceAllDoneMsg; }
};

const Factory<FindColorCmd> kFindFactory(kFindColorCmdImpl);
const Factory<ReplaceColorCmd> kReplaceFactory(kReplaceColorCmdImpl);
const Factory<ReplaceAndFindColorCmd> kReplaceAndFindFactory(kReplaceAndFindColorCmdImpl);
const Factory<ReplaceAllColorCmd> kReplaceAllFactory(kReplaceAllColorCmdImpl);

}  // namespace
