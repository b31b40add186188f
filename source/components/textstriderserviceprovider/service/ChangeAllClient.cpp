/*
 * Carries a change-all through a walk: it gathers the hits of a story in one record object,
 * applies them when the story ends, and keeps the edits of all stories in one abortable sequence.
 * FlushChangeAll passes the record to the replacing utility, then to the finisher, and notes where
 * the new texts lie. A cancel or failure drops the open record and, depending on the case, aborts
 * the sequence too. WalkEnded hands over the noted ranges and must run before the next walk or the
 * destructor, which both assert that the state was cleared.
 */
#include "service/ChangeAllClient.h"

#include "FindChangeErrors.h"
#include "IReplaceAllTextUtil.h"
#include "IReplacedRangesData.h"
#include "ITextStriderProgressMonitor.h"
#include "TextStriderIDs.h"
#include "host/core/Assert.h"
#include "host/core/ErrorUtils.h"
#include "host/core/Session.h"
#include "host/layout/PageItems.h"
#include "service/ChangeAllFinisher.h"
#include "service/FailedParagraph.h"
#include "service/RunTextCommand.h"

ChangeAllClient::~ChangeAllClient() {
    Assert(!fReplaceAllData, "!fReplaceAllData");
    Assert(!fReplaceAllSequence, "!fReplaceAllSequence");
}

void ChangeAllClient::WalkStarted(ITextStrider* /*strider*/) {
    Assert(!fProgress, "fExecutingChangeAll == kTrue?");
    // These two are set here and not in ResetChangeAll, so the count and CanContinue still answer
    // for the last walk after it has ended.
    fCount = 0;
    fWasGivenUp = false;
}

void ChangeAllClient::StoryEnded(ITextStrider* strider) {
    // Without progress no piece was begun, and after giving up the record is already gone.
    if (!fProgress || fWasGivenUp) return;
    // The cancel is asked for first, so that a cancelled story is not applied just to be undone.
    // Taking back also zeroes fHitsInStory, and the sum below then adds nothing.
    if (fProgress->WasCancelled() || (fReplaceAllData && FlushChangeAll(strider) != kSuccess)) TakeBackEverything();
    fCount += std::exchange(fHitsInStory, 0);
    fReplaceAllData = nullptr;
}

void ChangeAllClient::WalkEnded(ITextStrider* /*strider*/) {
    // After TakeBackEverything this hands over empty lists, which replace what an earlier walk may
    // have left there.
    if (const InterfacePtr<IReplacedRangesData> ranges{this}) {
        ranges->Set(std::move(fReplacedRanges));
        if (const InterfacePtr<ITextIndexIDListData> endIDs{this}) endIDs->Set(std::move(fEndIDs));
    }
    ResetChangeAll();
}

FindChangeActionKind ChangeAllClient::GetAction() const {
    const InterfacePtr<IFindChangeAction> action(this);
    return action ? action->GetAction() : kNoAction;
}

bool ChangeAllClient::IsLocked(const ITextModel* story) {
    const InterfacePtr<IItemLock> lock(story);
    return lock && lock->IsLocked();
}

bool ChangeAllClient::IsScripted(const ITextStrider* strider) {
    const InterfacePtr<IBoolData> scriptingFlag(strider);
    return scriptingFlag && scriptingFlag->Get();
}

bool ChangeAllClient::SkipRest(ITextStrider* strider, const StriderPiece& piece) {
    // The far end of the piece depends on the direction: a backward search finishes at its start.
    strider->SetPosition(piece.backward ? piece.safeStart : piece.safeEnd);
    return true;
}

bool ChangeAllClient::BeginPiece(const StriderPiece& piece) {
    if (fWasGivenUp) return false;
    if (!fProgress) {
        const InterfacePtr<ITextStriderProgressMonitor> monitor(this);
        // The first piece fixes the percentage at which the bar begins; later pieces reuse the
        // same progress.
        fProgress.emplace(monitor ? monitor->GetProgress() : nullptr, piece.percentStart);
    } else if (fProgress->WasCancelled()) {
        return TakeBackEverything();
    }
    fProgress->BeginPiece(piece);
    return true;
}

bool ChangeAllClient::EndPiece(ITextStrider* strider, const StriderPiece& piece) {
    if (const ErrorCode error = ErrorUtils::ZQGetGlobalErrorCode(); error != kSuccess) {
        // A search that the user cancelled while, or before, the engine gave up was cancelled, not refused.
        if (error == kFindChangeGrepTooComplexError && Progress().WasCancelled()) return Cancel(strider);
        return TakeBackEverything();
    }
    Progress().EndPiece();
    return SkipRest(strider, piece);
}

bool ChangeAllClient::Cancel(const ITextStrider* strider) {
    ErrorUtils::ZQSetGlobalErrorCode(kSuccess);
    TakeSearchFailure();
    // As a cancel between two searches: a script is told nothing of a cancelled change-all, so nothing of it remains.
    return IsScripted(strider) ? TakeBackEverything() : KeepFinishedStories();
}

bool ChangeAllClient::TakeBackEverything() {
    // The markers go before the ranges are cleared, because the range at the same index names the
    // story that owns the marker. The loop counts the IDs, as there are none when the walk is not
    // scripted.
    for (size_t i = 0; i < fEndIDs.size(); ++i) {
        if (const InterfacePtr<ITextIndexMarkers> markers{fReplacedRanges[i].story}) markers->ReleaseMarker(fEndIDs[i]);
    }
    fEndIDs.clear();
    fReplacedRanges.clear();
    if (fReplaceAllSequence) CmdUtils::AbortCommandSequence(*fReplaceAllSequence);
    // The sequence spans all stories, so the hits of finished ones no longer count either.
    fCount = 0;
    return KeepFinishedStories();
}

bool ChangeAllClient::KeepFinishedStories() {
    // Just the story being walked is dropped. fCount, the noted ranges and the sequence stay as
    // they are for the stories already applied.
    fReplaceAllData = nullptr;
    fHitsInStory = 0;
    fWasGivenUp = true;
    return false;
}

IReplaceAllTextData& ChangeAllClient::OpenRecord(ITextModel* story) {
    // Opened at the first record, so a walk without hits begins no sequence.
    if (!fReplaceAllSequence) fReplaceAllSequence = CmdUtils::BeginAbortableCmdSeq(kReplaceTextName);
    fReplaceAllData = CreateObject<IReplaceAllTextData>(kReplaceAllTextDataBoss);
    fReplaceAllData->SetStory(story);
    return *fReplaceAllData;
}

ErrorCode ChangeAllClient::FlushChangeAll(ITextStrider* strider) {
    const InterfacePtr<ITextModel> story = fReplaceAllData->QueryTextModel();
    Progress().HandOver(*fReplaceAllData);

    // The edits below need the scope's read lock out of the way; it stays lifted until this local
    // is destroyed on return.
    const LiftedReadLock unlocked(strider->QueryScope());
    const bool notesNewTexts = InterfacePtr<IReplacedRangesData>(this) != nullptr;
    ChangeAllFinisher finisher(story, fReplaceAllData->GetRecords(), notesNewTexts);
    ErrorCode error = UtilsBoss::QueryUtils<IReplaceAllTextUtil>()->ApplyReplacements(fReplaceAllData);
    if (error == kSuccess) error = finisher.FinishChangeAll();
    // This runs after a failure as well. TakeNewTexts gives away the markers, and once they are in
    // fEndIDs, TakeBackEverything can release them.
    if (notesNewTexts) NoteNewTexts(strider, story, finisher.TakeNewTexts());
    return error;
}

void ChangeAllClient::NoteNewTexts(const ITextStrider* strider, const ITextModel* story,
                                   std::span<const ChangeAllFinisher::NewText> newTexts) {
    const UIDRef storyRef = GetUIDRef(story);
    const InterfacePtr<ITextIndexMarkers> markers(story);
    const bool keepsMarkers = IsScripted(strider);
    for (const auto& [end, length] : newTexts) {
        // Read after the whole story is finished, when the markers have moved with its edits. A
        // marker at 120 with length 5 gives a range that starts at 115.
        const TextIndex position = markers->GetMarkerPosition(end);
        if (!Assert(position != kInvalidTextIndex,
                    "FindChangeClient :replace all: unable to create TextIndexID for end of replacement range")) {
            continue;
        }
        fReplacedRanges.push_back({storyRef, position - length, length});
        if (keepsMarkers) {
            // An ID is added only along with its range, which keeps both lists parallel; a text
            // whose marker failed is in neither.
            fEndIDs.push_back(end);
        } else {
            markers->ReleaseMarker(end);
        }
    }
}

void ChangeAllClient::ResetChangeAll() {
    fReplaceAllSequence.reset();
    fReplaceAllData = nullptr;
    fHitsInStory = 0;
    fProgress.reset();
    fReplacedRanges.clear();
    fEndIDs.clear();
}
