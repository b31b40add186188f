/*
 * Takes closing documents and deleted stories out of a scope, so that the scope does not go on
 * holding them. SetScope is called once, before any message arrives; Watch then attaches the
 * observer to each document, and Update passes what it hears to the scope.
 */
#include "TextStriderImplementationIDs.h"
#include "host/core/Assert.h"
#include "host/database/IDataBase.h"
#include "host/layout/IDocument.h"
#include "plugins/FactoryRecord.h"
#include "strider/IStriderStoryDeleteObserver.h"

namespace {

// Watch and StopWatching share this list, so what is attached is also detached.
constexpr ZQIID kProtocols[] = {IDocument::kIID, IStoryList::kIID};

class StriderStoryDeleteObserver final : public CZQUnknown<IStriderStoryDeleteObserver> {
public:
    using CZQUnknown::CZQUnknown;

    void SetScope(ITextStriderScope* scope) override {
        Assert(!fScope, "Attempting to set scope more than once");
        Assert(scope, "Attempting to set to scope nil");
        fScope = scope;
    }

    void Watch(const UIDRef& document) override {
        const InterfacePtr<ISubject> subject(document);
        if (!Assert(subject, "Cannot get pDocSubject")) return;
        for (const ZQIID protocol : kProtocols) {
            // A document may be watched repeatedly without a second attachment.
            if (!subject->IsAttached(this, protocol)) subject->AttachObserver(this, protocol);
        }
    }

    void StopWatching(const UIDRef& document) override {
        const InterfacePtr<ISubject> subject(document);
        // A document that has no subject any more leaves nothing to detach, so this is no error.
        if (!subject) return;
        for (const ZQIID protocol : kProtocols) subject->DetachObserver(this, protocol);
    }

    void Update(MessageID change, ISubject*, ZQIID protocol, IZQUnknown* changedBy) override {
        // `changedBy` depends on the message: the closing command here, the story itself below.
        if (protocol == IDocument::kIID && change == kCloseDocumentMsg)
            DocumentCloses(InterfacePtr<ICommand>(changedBy));
        if (protocol == IStoryList::kIID && change == kDeleteStoryMsg) StoryGoes(GetUIDRef(changedBy));
    }

private:
    bool HasScope() const { return Assert(fScope, "Don't have a scope to watch"); }

    void DocumentCloses(const ICommand* command) const {
        if (!command || command->GetItemList().IsEmpty()) return;
        // The document is the command's first item.
        const UIDRef document = command->GetItemList().GetRef(0);
        if (document && HasScope()) fScope->RemoveDocument(document);
    }

    void StoryGoes(const UIDRef& story) const {
        // The scope looks stories up by document, which is the root of the story's database.
        if (story && HasScope()) fScope->RemoveStory(story.GetDataBase()->GetRoot(), story.GetUID());
    }

    ITextStriderScope* fScope = nullptr;
};

const Factory<StriderStoryDeleteObserver> kFactory(kStriderStoryDeleteObserverImpl);

}  // namespace
