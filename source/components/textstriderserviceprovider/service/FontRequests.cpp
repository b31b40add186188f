/*
 * Finds and replaces a font in the text and in the page items of a document. FindNextFont puts the
 * font search strider on a hit, and ReplaceFont reads that strider's state to learn whether text
 * or a page item is to change, so a find has to come first. ReplaceAllFont needs no earlier hit:
 * it changes the text of the front document, then its page items. ReplaceAllFontInRange shares the
 * text half with it but runs the command in a given document and leaves page items alone. Both
 * change-all requests end the font search that was under way.
 */
#include "service/FontRequests.h"

#include "IFindFontCmdData.h"
#include "IFontSearchStrider.h"
#include "StriderLookup.h"
#include "host/command/CmdUtils.h"
#include "host/font/IFontMgr.h"
#include "host/layout/IDocument.h"
#include "service/FontUses.h"
#include "service/RunTextCommand.h"
#include "service/ShowPageItem.h"

namespace {

InterfacePtr<IFontSearchStrider> LookUpFontSearchStrider() {
    return QueryStrider<IFontSearchStrider>(kFontSearchStriderService, kFontSearchStriderServiceProviderBoss);
}

/// Otherwise text would be left without any font.
bool NamesFamily(const FontChoice& font) {
    return InterfacePtr<IFontFamily>(font.family) != nullptr;
}

bool HasFrontDocument() {
    return Assert(QuerySessionInterface<IDocumentList>()->GetFrontDocument(), "frontDoc != nil");
}

void SetChangeFont(IFindFontCmdData& data, const FontChoice& change) {
    data.SetChangeFontUID(change.family);
    data.SetChangeFontStyle(change.style);
}

bool ReplaceFontInPageItems(const UIDList& items, const FontChoice& change) {
    // A UID has meaning only within its own database, so the new font is first turned into one of
    // the items' database, and imported there if it is missing.
    const UIDRef family = ConvertFont(change, items.GetDataBase(), WhenMissing::kImport).family;
    if (!family) return false;
    const InterfacePtr<IZQFont> face = InterfacePtr<IFontFamily>(family)->QueryFace(change.style);
    const auto utils = UtilsBoss::QueryUtils<IPageItemFontUtils>();
    // The calls run in this order and stop at the first failure; what was set before it is not
    // taken back here. A family without the wanted face is no failure: the name is then set to a
    // default string instead of keeping that of the old font.
    return utils->SetFontFamily(items, family.GetUID()) == kSuccess &&
           utils->SetFontStyle(items, change.style) == kSuccess &&
           utils->SetFontName(items, face ? face->GetPostScriptName() : ZQString()) == kSuccess;
}

TextOutcome ReplaceFontInText(const FontChoice& change) {
    const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(kReplaceTextCmdBoss);
    const InterfacePtr<ITextStrider> strider = LookUpTextStrider();
    // The command works on the hit at which the text walk has paused. Without a suspended walk
    // there is no such hit, so nothing is run.
    if (!Assert(command, "Failed to create the replace text command") || !Assert(strider, "pStrider") ||
        !Assert(strider->IsSuspended(), "pStrider->IsSuspended()")) {
        return {};
    }
    // In a walk begun by the font search strider this client already holds the font to find, so
    // only the new font has to be added.
    const InterfacePtr<ITextStriderClient> client = strider->QueryClient();
    const InterfacePtr<IFindFontCmdData> data(client);
    if (!Assert(data, "pClient")) return {};
    SetChangeFont(*data, change);
    return RunTextCommand(command, client);
}

/// `run` takes the command and the client, and chooses the scope.
template <class Run>
TextOutcome ReplaceAllFontInText(const FontChoice& find, const FontChoice& change, Run run) {
    const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(kReplaceAllTextCmdBoss);
    const InterfacePtr<ITextStrider> strider = LookUpTextStrider();
    const auto client = CreateObject<ITextStriderClient>(kFindFontClientBoss);
    const InterfacePtr<IFindFontCmdData> data(client);
    // Everything that can fail is tested before Stop and Invalidate, so a request that cannot run
    // leaves the search under way as it was.
    if (!Assert(command, "Failed to create the replace all text command") || !Assert(strider, "pStrider") ||
        !Assert(data, "pClient") || !NamesFamily(change)) {
        return {};
    }
    strider->Stop();
    // The hits this search still holds are about to lose their font. Afterwards its state is "not
    // started", so ReplaceFont does nothing until a new find.
    if (const auto search = LookUpFontSearchStrider()) search->Invalidate();
    data->SetFindFontUID(find.family);
    data->SetFindFontStyle(find.style);
    SetChangeFont(*data, change);
    return run(command, client);
}

}  // namespace

FontOutcome FontRequests::FindNextFont(const UIDRef& document, const FontChoice& font) {
    const InterfacePtr<IFontSearchStrider> search = LookUpFontSearchStrider();
    if (!search || !Assert(document, "document != nil")) return {};
    // Asking again with the same document and font goes on with the running search; another
    // document or font starts afresh.
    search->FindChangeFont(document, font);
    switch (search->FindNext()) {
        case kFontSearchPageItemHit:
            SelectFoundPageItem(search->GetFoundPageItem());
            return {{kFindChangeFound}, search->GetFoundPageItem()};
        case kFontSearchTextHit: {
            const Quillara::TextRange hit = search->GetTextHitRange();
            // A strider without a selection interface is accepted: the hit is still reported,
            // merely not selected. SelectRange takes a length and the outcome an end, so 5
            // characters at 10 are selected as 10 and 5 but reported as 10 and 15.
            const InterfacePtr<IRangeSelection> selection(LookUpTextStrider());
            if (selection) selection->SelectRange(hit.story, hit.start, hit.length);
            return {{kFindChangeFound, hit.story, hit.start, hit.End()}};
        }
        case kFontSearchExhausted:
            return {{kFindChangeNoMoreFound}};
        default:
            return {{kFindChangeNotFound}};
    }
}

FontOutcome FontRequests::ReplaceFont(const FontChoice& change) {
    const InterfacePtr<IFontSearchStrider> search = LookUpFontSearchStrider();
    if (!search || !NamesFamily(change)) return {};
    const CommandSequence sequence = CmdUtils::BeginCommandSequence(kReplaceTextName);
    // The state is that of the last FindNext. The replacement does not move it, so the following
    // find still knows which side to advance.
    switch (search->GetState()) {
        case kFontSearchNothingFound:
            return {{kFindChangeNotFound}};
        case kFontSearchPageItemHit: {
            const UIDRef item = search->GetFoundPageItem();
            if (!HasFrontDocument() || !ReplaceFontInPageItems(UIDList(item), change)) return {};
            return {{kFindChangeFound}, item};
        }
        case kFontSearchTextHit:
            return {ReplaceFontInText(change)};
        default:
            return {};
    }
}

TextOutcome FontRequests::ReplaceAllFont(const FontChoice& find, const FontChoice& change) {
    const InterfacePtr<IFontSearchStrider> search = LookUpFontSearchStrider();
    if (!search || !HasFrontDocument()) return {};
    // Held until the function returns, so that the changes to text and page items both run while
    // the sequence is open.
    const CommandSequence sequence = CmdUtils::BeginCommandSequence(kReplaceTextName);
    const TextOutcome outcome = ReplaceAllFontInText(find, change, RunTextCommandForward);
    // A change-all that was cancelled leaves nothing behind, among the page items either.
    if (outcome.result == kFindChangeNoResult) return outcome;
    // The text change has invalidated the search, but this call lists the items of the front
    // document anew and does not use the search's own queue.
    const UIDList items = search->CollectPageItemsWithFont(find);
    // The outcome describes the text alone; changed page items are not added to it. If they cannot
    // be changed, the text's outcome is dropped for a default one.
    return items.IsEmpty() || ReplaceFontInPageItems(items, change) ? outcome : TextOutcome();
}

TextOutcome FontRequests::ReplaceAllFontInRange(const UIDRef& document, const FontChoice& find,
                                                const FontChoice& change) {
    return ReplaceAllFontInText(find, change, [&](ICommand* command, ITextStriderClient* client) {
        return RunTextCommandInDocument(document, command, client);
    });
}
