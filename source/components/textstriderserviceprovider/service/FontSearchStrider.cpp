/*
 * Merges two searches for one font, through the page items and through the text, into a single row
 * of hits. FindChangeFont lists the items and prepares a text walk, or lets a matching search go
 * on; each FindNext then advances one side and picks the pending hit with the lower UID. The state
 * tells which side gave the current hit, and the getters answer only for that side. The text
 * strider is shared with other requests, so its walk is used only while it still has this object's
 * client.
 */
#include <deque>

#include "IFindChangeAction.h"
#include "IFindFontCmdData.h"
#include "IFontSearchStrider.h"
#include "IStriderScopeFactoryUtils.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Assert.h"
#include "host/layout/IDocument.h"
#include "object/ObjectWalk.h"
#include "plugins/FactoryRecord.h"
#include "service/FontUses.h"
#include "service/RunTextCommand.h"
#include "strider/StriderServiceProvider.h"

namespace {

/// The page items of the document that the object mode's options include. They are listed at once, because any object
/// or colour request between two hits would take the object strider elsewhere.
std::deque<UIDRef> ListPageItems(const UIDRef& document) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    const InterfacePtr<IObjectStrider> strider = LookUpObjectStrider();
    std::deque<UIDRef> items;
    if (!options || !strider || !document) return items;

    ObjectStriderOptions walk = MakeObjectStriderOptions(*options, kObjectSearchMode, kObjectStriderDocument);
    // These two settings replace what the options gave, so that all frames of the given document
    // are walked.
    walk.fObjectType = kObjectTypeAllFrames;
    walk.fTarget = document;
    strider->SetOptions(std::move(walk));
    // The strider may return without an item before it is done; such a step is passed over and
    // does not end the list.
    for (UIDRef item; strider->Next(&item) != kObjectStriderDone;) {
        if (item) items.push_back(item);
    }
    return items;
}

bool HasFont(const UIDRef& item, const FontChoice& font) {
    // The wanted font may come from another document, so it is converted to the item's database
    // before comparing. Searching must not alter the document, hence no import.
    return UtilsBoss::QueryUtils<IPageItemFontUtils>()->GetFont(item) ==
           ConvertFont(font, item.GetDataBase(), WhenMissing::kDrop);
}

class FontSearchStrider final : public CZQUnknown<IFontSearchStrider> {
public:
    using CZQUnknown::CZQUnknown;

    void FindChangeFont(const UIDRef& document, const FontChoice& font) override {
        // An exhausted search is not under way, so asking once more after the last hit begins
        // again at the start.
        const bool isUnderWay = fState == kFontSearchPageItemHit || fState == kFontSearchTextHit;
        // Without a client the text is used up and the remaining items can still be served. With a
        // client whose walk another request has replaced, the place in the text is lost and the
        // search has to restart.
        if (isUnderWay && document == fDocument && font == fFont && (!fClient || OwnsTextWalk())) return;
        Invalidate();
        fDocument = document;
        fFont = font;
        fItems = ListPageItems(document);
        BeginTextWalk();
    }

    FontSearchState FindNext() override {
        // Only the side that gave the last hit moves on; the other still waits at its own.
        if (fState == kFontSearchPageItemHit) {
            // The queue cannot be empty here: this state is set only with an item at the front,
            // and Invalidate resets both together.
            fItems.pop_front();
        } else {
            // This also makes the first step of a new search. No item is dropped then, so the
            // front one is still tested below.
            NextTextHit();
        }
        while (!fItems.empty() && !HasFont(fItems.front(), fFont)) fItems.pop_front();

        // A UID of zero stands for "no text hit pending", which is what an empty range yields.
        const UID story = GetPendingTextHit().story.GetUID();
        if (fItems.empty()) return fState = story ? kFontSearchTextHit : kFontSearchExhausted;
        // With the item 200 in front, a hit in story 120 comes first and one in story 250 has to
        // wait. At equal UIDs the page item wins.
        return fState = story && story < fItems.front().GetUID() ? kFontSearchTextHit : kFontSearchPageItemHit;
    }

    // The shared text strider is not stopped here; dropping the client is enough to disown its
    // walk. Document and font stay, but the state keeps FindChangeFont from taking them for a
    // running search.
    void Invalidate() override {
        fState = kFontSearchNotStarted;
        fItems.clear();
        fClient = nullptr;
    }

    FontSearchState GetState() const override { return fState; }

    Quillara::TextRange GetTextHitRange() const override {
        // A text hit may already be waiting while a page item is the current hit, so it is given
        // out only in its own state.
        return fState == kFontSearchTextHit ? GetPendingTextHit() : Quillara::TextRange();
    }

    UIDRef GetFoundPageItem() const override { return fState == kFontSearchPageItemHit ? fItems.front() : UIDRef(); }

    UIDList CollectPageItemsWithFont(const FontChoice& font) const override {
        const UIDRef document = QuerySessionInterface<IDocumentList>()->GetFrontDocument();
        UIDList found(document.GetDataBase());
        for (const UIDRef& item : ListPageItems(document)) {
            if (HasFont(item, font)) found.Append(item.GetUID());
        }
        return found;
    }

private:
    bool OwnsTextWalk() const {
        const InterfacePtr<ITextStrider> strider = LookUpTextStrider();
        return fClient && strider && !strider->IsDone() && strider->QueryClient() == fClient;
    }

    Quillara::TextRange GetPendingTextHit() const {
        return OwnsTextWalk() ? LookUpTextStrider()->GetClientSelection() : Quillara::TextRange();
    }

    // Prepares the walk without taking a step; the first hit comes from NextTextHit. On an early
    // return the client stays nil as Invalidate left it, and the search covers page items only.
    void BeginTextWalk() {
        const InterfacePtr<ITextStrider> strider = LookUpTextStrider();
        const auto client = CreateObject<ITextStriderClient>(kFindFontClientBoss);
        const InterfacePtr<IFindFontCmdData> data(client);
        if (!strider || !Assert(data, "pClient")) return;
        data->SetFindFontUID(fFont.family);
        data->SetFindFontStyle(fFont.style);

        strider->Stop();
        const auto scope = UtilsBoss::QueryUtils<IStriderScopeFactoryUtils>()->CreateDocumentScope(fDocument, {});
        if (!scope) return;
        strider->Initialize(client, scope);
        fClient = client;
    }

    void NextTextHit() {
        const InterfacePtr<IFindChangeAction> action(fClient);
        if (OwnsTextWalk() && Assert(action, "pAction")) {
            action->SetAction(kFindNextAction);
            LookUpTextStrider()->Walk();
        }
        // Covers both a walk that has just run out and one that is no longer ours. FindChangeFont
        // relies on the nil client to go on with page items alone.
        if (!OwnsTextWalk()) fClient = nullptr;
    }

    FontSearchState fState = kFontSearchNotStarted;
    UIDRef fDocument;
    FontChoice fFont;
    std::deque<UIDRef> fItems;                 // still to come; after FindNext the first is a hit
    InterfacePtr<ITextStriderClient> fClient;  // nil once the text is used up
};

using FontSearchStriderServiceProvider = StriderServiceProvider<kFontSearchStriderService>;

const Factory<FontSearchStrider> kStriderFactory(kFontSearchStriderImpl);
const Factory<FontSearchStriderServiceProvider> kProviderFactory(kFontSearchStriderServiceProviderImpl);

}  // namespace
