/*
 * Drives the session's text strider for a colour search, one hit at a time. The constructor
 * prepares a scope, the first FindNext hands it to the strider, and later calls resume the
 * suspended walk. Each step copies the search data into the client, sets an action and walks; the
 * client suspends the strider at a hit, and the result is read back from both. Replace is valid
 * only directly after a find.
 */
#include "service/color/TextColorSide.h"

#include "IFindChangeAction.h"
#include "IStriderScopeFactoryUtils.h"
#include "TextStriderIDs.h"
#include "host/core/Assert.h"
#include "host/core/Session.h"

namespace {

InterfacePtr<ITextStriderScope> CreateScope(const IFindChangeOptions& options, const UIDRef& targetDocument) {
    StriderScopeOptions included = GetStriderScopeOptions(options, kColorSearchMode);
    included.fSearchBackwards = false;
    const auto factory = UtilsBoss::QueryUtils<IStriderScopeFactoryUtils>();
    if (targetDocument) return factory->CreateDocumentScope(targetDocument, included);

    const FindChangeScope kind = options.GetScope(kColorSearchMode);
    const bool isOfOneStory = kind == kStoryScope || kind == kToEndOfStoryScope || kind == kRestOfStoryScope;
    // Scopes within one story are widened: kStoryScope, for example, becomes kAllDocumentsScope,
    // while a scope not named here passes unchanged.
    return factory->CreateScopeFromOptions(isOfOneStory || kind == kDefaultScope ? kAllDocumentsScope : kind, included);
}

}  // namespace

TextColorSide::TextColorSide(InterfacePtr<ITextStrider> strider, const IFindChangeOptions& options,
                             const UIDRef& targetDocument)
    : fStrider(std::move(strider)), fClient(CreateObject<ITextStriderColorClient>(kTextStriderColorClientBoss)) {
    // On any of these failures fDone keeps its initial true, so the side reports itself done. The
    // action interface is checked here because Replace and Walk use it unchecked.
    if (!Assert(fStrider, "pStrider") || !Assert(fClient, "pClient")) return;
    if (!Assert(InterfacePtr<IFindChangeAction>(fClient), "pAction")) return;
    fStrider->Stop();
    fScope = CreateScope(options, targetDocument);
    fDone = !fScope;
}

TextColorHit TextColorSide::FindNext(const IFindChangeColorData& data) {
    // The scope is given away on the first call, so its absence marks a walk that has already
    // begun.
    const bool isResuming = !fScope;
    if (isResuming) {
        fDone = !IsOwnWalkSuspended();
        if (fDone) return {};
    } else {
        fStrider->Stop();
        // Without options, because the client only moves forward.
        fStrider->Initialize(fClient, std::exchange(fScope, nullptr));
    }

    Walk(kFindNextAction, data);
    if (!fStrider->IsSuspended()) {
        // A walk without any hit counts as done only at the next step: that tells "none" from "no more".
        fDone = isResuming;
        return {};
    }
    return {fStrider->GetClientSelection(), fClient->GetFoundAttributeClass(),
            fClient->IsTableHit() ? fClient->GetGridArea() : GridArea()};
}

bool TextColorSide::Replace(const IFindChangeColorData& data) {
    // A change leaves kChangeAction behind, so a second Replace without a find in between is
    // refused.
    const bool followsFind =
        IsOwnWalkSuspended() && InterfacePtr<IFindChangeAction>(fClient)->GetAction() == kFindNextAction;
    if (!Assert(followsFind, "Replace Not preceded by a find") || !fStrider->GetClientSelection().story) return false;
    Walk(kChangeAction, data);
    // Walk set this state to kColorSearchNothingFound, and the client overwrites it only when it
    // had a change to apply.
    return InterfacePtr<IFindChangeColorData>(fClient)->GetChangeState() != kColorSearchNothingFound;
}

bool TextColorSide::IsOwnWalkSuspended() const {
    return fStrider && fStrider->IsSuspended() && fStrider->QueryClient() == fClient;
}

void TextColorSide::Walk(FindChangeActionKind action, const IFindChangeColorData& data) {
    const InterfacePtr<IFindChangeColorData> clientData(fClient);
    // The copy comes first, since it could overwrite the two values set below.
    clientData->CopyFrom(&data);
    clientData->SetChangeState(kColorSearchNothingFound);
    // The colour search holds the client, so the client must not hold the colour search.
    clientData->SetColorSearchStrider(nullptr);
    InterfacePtr<IFindChangeAction>(fClient)->SetAction(action);
    fStrider->Walk();
}
