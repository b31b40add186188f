#pragma once

#include <optional>

#include "IFindChangeAction.h"
#include "IReplaceAllTextData.h"
#include "ITextStrider.h"
#include "host/command/CmdUtils.h"
#include "host/text/ITextIndexMarkers.h"
#include "service/ChangeAllFinisher.h"
#include "service/ChangeAllProgress.h"

/// The base of the clients that can change all: everything about it but finding the hits. The hits of a story are
/// recorded while it is walked and applied when it ends, all stories in one sequence. A cancel or a failure is
/// remembered until the next walk: CanContinue then answers false.
///
///     if (!BeginPiece(piece)) return false;
///     while (...) {
///         if (!SearchHasReached(position)) return TakeBackEverything();
///         if (RecordOf(piece.story).AddReplacement(hit.start, hit.Length())) CountHit();
///     }
///     return EndPiece(strider, piece);
class ChangeAllClient : public CZQUnknown<ITextStriderClient> {
public:
    using CZQUnknown::CZQUnknown;
    ~ChangeAllClient() override;

    void WalkStarted(ITextStrider* strider) override;
    void StoryEnded(ITextStrider* strider) override;
    void WalkEnded(ITextStrider* strider) override;
    bool CanContinue() const final { return !fWasGivenUp; }
    void SetCount(int32_t count) final { fCount = count; }
    int32_t GetCount() const final { return fCount; }

protected:
    FindChangeActionKind GetAction() const;
    static bool IsLocked(const ITextModel* story);
    /// Whether the change-all is a script's, which sees hidden text and is told where the new texts are.
    static bool IsScripted(const ITextStrider* strider);
    /// Leaves the rest of the piece unsearched. True, for ProcessRange to answer with.
    static bool SkipRest(ITextStrider* strider, const StriderPiece& piece);

    /// False if the change-all has been given up.
    bool BeginPiece(const StriderPiece& piece);
    /// False if the user has cancelled; what becomes of the change-all is up to the caller.
    bool SearchHasReached(TextIndex position) { return Progress().SearchHasReached(position); }
    /// As SkipRest; but a search that failed takes back everything.
    bool EndPiece(ITextStrider* strider, const StriderPiece& piece);

    /// The first call for a story makes its record, and the first of all begins the sequence.
    IReplaceAllTextData& RecordOf(ITextModel* story) { return fReplaceAllData ? *fReplaceAllData : OpenRecord(story); }
    void CountHit() { ++fHitsInStory; }

    /// Each gives the change-all up. False, for ProcessRange to answer with.
    bool TakeBackEverything();
    /// Forgets the failure of a search that was cancelled.
    bool Cancel(const ITextStrider* strider);
    bool KeepFinishedStories();

private:
    IReplaceAllTextData& OpenRecord(ITextModel* story);
    ErrorCode FlushChangeAll(ITextStrider* strider);
    /// Keeps the new texts for the user of IReplacedRangesData, with their markers while the strider is scripted.
    void NoteNewTexts(const ITextStrider* strider, const ITextModel* story,
                      std::span<const ChangeAllFinisher::NewText> newTexts);
    void ResetChangeAll();
    /// Every piece is worked on after BeginPiece has started the progress.
    ChangeAllProgress& Progress() {
        return *fProgress;  // NOLINT(bugprone-unchecked-optional-access): started by BeginPiece, see above
    }

    int32_t fCount = 0;        // in the stories that are finished
    int32_t fHitsInStory = 0;  // in the one being walked
    bool fWasGivenUp = false;
    std::optional<ChangeAllProgress> fProgress;  // from the first piece on
    std::optional<CommandSequence> fReplaceAllSequence;
    InterfacePtr<IReplaceAllTextData> fReplaceAllData;
    std::vector<Quillara::TextRange> fReplacedRanges;
    std::vector<TextIndexID> fEndIDs;  // none, or one for each replaced range
};
