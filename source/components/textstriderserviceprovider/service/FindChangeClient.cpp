#include <algorithm>

#include "IFindChangeOptions.h"
#include "IFoundTextSink.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Assert.h"
#include "host/core/ErrorUtils.h"
#include "host/core/ISubject.h"
#include "plugins/FactoryRecord.h"
#include "service/BorderHits.h"
#include "service/ChangeAllClient.h"
#include "service/ChangeHit.h"
#include "service/FailedParagraph.h"
#include "service/HitFinder.h"
#include "service/HitRecorder.h"
#include "service/HitVisibility.h"
#include "service/Replacement.h"

namespace {

TextIndex GetFarEnd(const StriderPiece& piece) {
    return piece.backward ? piece.safeStart : piece.safeEnd;
}

TextIndex GetOneShortOfFarEnd(const StriderPiece& piece) {
    return piece.backward ? piece.safeStart + 1 : piece.safeEnd - 1;
}

/// Moves the point at which a search from inside a story began up to its first hit. What lay between is then searched
/// last, together with the text before it, so that a hit across that point is found too. True if the point moved.
bool MoveWrapPoint(ITextStrider* strider, const StriderPiece& piece, const std::optional<RangeData>& hit) {
    if (!piece.atWrapStart) return false;
    if (piece.backward) {
        const int32_t distance = piece.position - (hit ? hit->end : piece.safeStart);
        return distance > 0 && strider->SkipBackward(distance);
    }
    // It stops short of an empty hit, which a search that began right there might refuse.
    const int32_t distance = (hit ? hit->start - (hit->IsEmpty() ? 1 : 0) : piece.safeEnd) - piece.position;
    return distance > 0 && strider->SkipForward(distance);
}

RangeData GetWalkedRange(const ITextStrider* strider, const StriderPiece& piece) {
    const auto current = strider->QueryScope()->QueryCurrentRange(strider->GetCursor(), piece.backward);
    return current ? current->range : RangeData{piece.safeStart, piece.safeEnd};
}

RangeData GetRest(const StriderPiece& piece, TextIndex position) {
    return piece.backward ? RangeData{piece.safeStart, position} : RangeData{position, piece.safeEnd};
}

/// The paragraph, or the part of it within `rest`, that follows `rest.start`, or precedes `rest.end` backward.
RangeData GetNextParagraph(const StoryText& text, RangeData rest, bool backward) {
    RangeData paragraph{backward ? rest.end - 1 : rest.start, backward ? rest.end : rest.start + 1};
    while (backward && paragraph.start > rest.start && text[paragraph.start - 1] != kTextChar_CR) --paragraph.start;
    while (!backward && paragraph.end < rest.end && text[paragraph.end - 1] != kTextChar_CR) ++paragraph.end;
    return paragraph;
}

/// The paragraph of `rest` nearest to where the search began that the search either cannot get through on its own or
/// finds a hit in; all of `rest`, as failing, if there is neither. It leaves the global error code as it was, with the
/// message of the failing paragraph.
struct ParagraphAhead {
    RangeData paragraph;
    bool fails = true;
};

ParagraphAhead FindParagraphAhead(const HitFinder& finder, const ITextModel* story, RangeData rest, bool backward) {
    const ErrorCode error = ErrorUtils::ZQGetGlobalErrorCode();
    // A copy, since the searches below replace it.
    ZQString message = ErrorUtils::ZQGetGlobalErrorMessage();
    const StoryText text = InterfacePtr<ITextStrand>(story)->GetText();
    ParagraphAhead ahead{rest};
    for (RangeData left = rest; !left.IsEmpty();) {
        const RangeData paragraph = GetNextParagraph(text, left, backward);
        ErrorUtils::ZQSetGlobalErrorCode(kSuccess);
        const bool hasHit = finder.Find(paragraph).has_value();
        if (ErrorUtils::ZQGetGlobalErrorCode() != kSuccess || hasHit) {
            ahead = {paragraph, !hasHit};
            // The search of the failing paragraph alone names it, where the walk met it first, in either direction.
            if (!hasHit) message = ErrorUtils::ZQGetGlobalErrorMessage();
            break;
        }
        (backward ? left.end : left.start) = backward ? paragraph.start : paragraph.end;
    }
    ErrorUtils::ZQSetGlobalErrorCode(error, message);
    return ahead;
}

/// Notes where a search failed, as the search names it: without the paragraph end.
void NoteParagraph(ITextModel* story, RangeData paragraph) {
    const StoryText text = InterfacePtr<ITextStrand>(story)->GetText();
    if (!paragraph.IsEmpty() && text[paragraph.end - 1] == kTextChar_CR) --paragraph.end;
    NoteFailedParagraph({GetUIDRef(story), paragraph.start, paragraph.Length()});
}

/// The piece as far as the end of `paragraph` in the direction of the walk.
StriderPiece UpTo(StriderPiece piece, RangeData paragraph) {
    (piece.backward ? piece.safeStart : piece.safeEnd) = piece.backward ? paragraph.start : paragraph.end;
    return piece;
}

/// The client of every text, GREP, glyph and transliterate request.
class FindChangeClient final : public ChangeAllClient {
public:
    using ChangeAllClient::ChangeAllClient;

    void WalkStarted(ITextStrider* strider) override {
        ChangeAllClient::WalkStarted(strider);
        CacheSearchCriteria(strider);
    }

    void WalkResumed(ITextStrider* strider) override {
        const FindChangeActionKind previous = fAction;
        CacheSearchCriteria(strider);
        if (previous != kFindNextAction || fAction == kFindNextAction) return;
        // The command has taken the walk back to the current hit.
        fIsShortOfFarEnd = false;
        fRefusedEmptyAt = kInvalidTextIndex;
        if (fAction == kChangeAllAction) fBorderHits.ForgetCurrent();
    }

    void StoryEnded(ITextStrider* strider) override {
        LeaveStory();
        ChangeAllClient::StoryEnded(strider);
    }

    void WalkEnded(ITextStrider* strider) override {
        LeaveStory();
        ChangeAllClient::WalkEnded(strider);
    }

    bool AcceptDocument(ITextStrider* strider, const UIDRef& /*document*/) override { return strider != nullptr; }

    bool ProcessRange(ITextStrider* strider, const StriderPiece& given) override {
        if (!fHasFindCriteria) return false;
        StriderPiece piece = given;
        piece.position = MakeUpForShortfall(piece);
        EnterStory(piece.story);

        switch (fAction) {
            case kNoAction:
                return false;
            case kFindNextAction:
                return FindInRange(strider, piece);
            case kChangeAction:
                return ChangeFoundText(strider, piece);
            case kChangeAllAction:
                return ChangeAllInRange(strider, piece);
        }
        AssertFailed("Do not known about this action type");
        return false;
    }

private:
    /// At every start and resumption, so that options changed between two requests are honoured.
    void CacheSearchCriteria(const ITextStrider* strider) {
        fAction = GetAction();
        // Not held: an interface of its own boss would keep the boss alive.
        fSink = InterfacePtr<IFoundTextSink>(this).get();
        fOptions = strider->QueryOptions();
        fHasFindCriteria = Assert(fOptions, "FindChangeClient - Failed to get the IFindChangeOptions interface") &&
                           fOptions->HasFindCriteria(nullptr, fOptions->GetSearchMode());
        fFinder.reset();
    }

    void EnterStory(ITextModel* story) {
        if (fFinder && fFinder->IsFor(story)) return;
        fFinder.emplace(story, fOptions, fAction == kChangeAllAction);
        fStory = GetUIDRef(story);
        fHasHiddenFrame = fAction == kChangeAllAction && HasHiddenFrame(story);
    }

    /// Every piece is searched after EnterStory has made the finder for its story.
    const HitFinder& Finder() const {
        return *fFinder;  // NOLINT(bugprone-unchecked-optional-access): made by EnterStory, see above
    }

    void LeaveStory() {
        fFinder.reset();
        fRecorder.reset();
        fBorderHits.Clear();
        fIsShortOfFarEnd = false;
        fRefusedEmptyAt = kInvalidTextIndex;
    }

    bool IsUsedUp(const StriderPiece& piece, TextIndex position) const {
        if (!piece.backward) return position > piece.safeEnd;
        return Finder().IsGrep() ? position < piece.safeStart : position <= piece.safeStart;
    }

    std::optional<RangeData> FindNewHit(const StriderPiece& piece, HitFinder::NextSearch next, bool skipHidden) const {
        for (;;) {
            const std::optional<RangeData> hit =
                Finder().Find(fBorderHits.LeaveOutNewText(GetRest(piece, next.position)), next.refusedEmptyAt);
            if (!hit) return hit;
            if (!fBorderHits.WasReported(*hit) && !(skipHidden && IsTextInHiddenFrame(piece.story, *hit))) {
                return hit;
            }
            next = Finder().GetPositionBehind(piece, *hit);
            if (IsUsedUp(piece, next.position)) return std::nullopt;
        }
    }

    /// The strider takes a piece for finished once the position is at its far end, but a pattern may yet match the
    /// empty text there. The walk then waits one short of that end, and the next search makes up for it.
    TextIndex GetPlaceBehind(const StriderPiece& piece, HitFinder::NextSearch next) {
        fIsShortOfFarEnd = Finder().IsGrep() && next.position == GetFarEnd(piece) && piece.safeStart < piece.safeEnd;
        fRefusedEmptyAt = next.refusedEmptyAt;
        return fIsShortOfFarEnd ? GetOneShortOfFarEnd(piece)
                                : std::clamp(next.position, piece.safeStart, piece.safeEnd);
    }

    TextIndex MakeUpForShortfall(const StriderPiece& piece) {
        const bool isShort = std::exchange(fIsShortOfFarEnd, false) && piece.position == GetOneShortOfFarEnd(piece);
        return isShort ? GetFarEnd(piece) : piece.position;
    }

    void SuspendBehind(ITextStrider* strider, const StriderPiece& piece, RangeData hit, HitFinder::NextSearch next) {
        strider->SetPosition(GetPlaceBehind(piece, next));
        if (const InterfacePtr<ISubject> subject{fAction == kFindNextAction ? strider : nullptr}) {
            subject->Change(GetHitMessage(piece.story, hit.start), IID_ITEXTSTRIDEREVENTS, nullptr);
        }
        strider->Suspend();
    }

    /// A find stops at its hit. One that hands its hits over goes on with the piece just as a resumed walk would: from
    /// where it would have stopped, until the strider has to step on from the piece's far end.
    bool FindInRange(ITextStrider* strider, StriderPiece piece) {
        const std::function<void(const Quillara::TextRange&)>* sink = fSink && fSink->Get() ? &fSink->Get() : nullptr;
        for (;;) {
            const HitFinder::NextSearch start{.position = piece.position,
                                              .refusedEmptyAt = std::exchange(fRefusedEmptyAt, kInvalidTextIndex)};
            std::optional<RangeData> hit = FindNewHit(piece, start, false);
            if (!hit && ErrorUtils::ZQGetGlobalErrorCode() != kSuccess) {
                const ParagraphAhead ahead =
                    FindParagraphAhead(Finder(), piece.story, GetRest(piece, piece.position), piece.backward);
                if (ahead.fails) return PassOverFailure(strider, piece, ahead.paragraph);
                // A hit comes before the failure in the order of the walk, and is found first.
                ErrorUtils::ZQSetGlobalErrorCode(kSuccess);
                hit = FindNewHit(UpTo(piece, ahead.paragraph), start, false);
                if (!hit && ErrorUtils::ZQGetGlobalErrorCode() != kSuccess) {
                    return PassOverFailure(strider, piece, ahead.paragraph);
                }
                if (!hit) {
                    // Its hit was reported already: the search goes on behind it.
                    piece.position = piece.backward ? ahead.paragraph.start : ahead.paragraph.end;
                    piece.atWrapStart = false;
                    continue;
                }
            }
            if (MoveWrapPoint(strider, piece, hit)) return true;
            if (!hit) return SkipRest(strider, piece);

            fBorderHits.SetCurrent(piece.story, *hit, GetBorderingRange(strider, piece, *hit));
            const HitFinder::NextSearch next = Finder().GetPositionBehind(piece, *hit);
            if (!sink) {
                SuspendBehind(strider, piece, *hit, next);
                strider->SetClientSelection(hit->start, hit->Length());
                return false;
            }
            (*sink)({fStory, hit->start, hit->Length()});
            piece.position = GetPlaceBehind(piece, next);
            if (piece.position == GetFarEnd(piece)) {
                strider->SetPosition(piece.position);
                return true;
            }
            piece.position = MakeUpForShortfall(piece);
            piece.atWrapStart = false;
        }
    }

    /// The range of the walk, which only a hit at an end of the piece can reach.
    static RangeData GetBorderingRange(const ITextStrider* strider, const StriderPiece& piece, RangeData hit) {
        if (hit.start != piece.safeStart && hit.end != piece.safeEnd) return {piece.safeStart, piece.safeEnd};
        return GetWalkedRange(strider, piece);
    }

    /// The failure is the request's, but the walk waits behind the paragraph where the search failed, without a hit, so
    /// that the next search neither meets the failure again nor finds a hit once more.
    bool PassOverFailure(ITextStrider* strider, const StriderPiece& piece, RangeData failing) const {
        NoteParagraph(piece.story, failing);
        strider->SetPosition(piece.backward ? failing.start : failing.end);
        strider->QueryScope()->ClearClientFocus(strider->GetCursor());
        strider->Suspend();
        return false;
    }

    bool ChangeFoundText(ITextStrider* strider, StriderPiece piece) {
        const Quillara::TextRange selection = strider->GetClientSelection();
        if (!selection.story) {
            strider->Suspend();
            return false;
        }
        ITextModel* const story = piece.story;
        RangeData hit{selection.start, selection.End()};
        hit.end = hit.start + GetTableHitLength(story, InterfacePtr<ITextStrand>(story)->GetText(), hit);

        // Judged by the old text, the search goes on just where a change-all would.
        HitFinder::NextSearch next = Finder().GetPositionBehind(piece, hit);
        const int32_t oldThreadLength = story->GetSpan(hit.start).Length();
        const bool isRefused = IsLocked(story) || IsTextInHiddenFrame(story, hit);
        const std::optional<RangeData> text = isRefused ? std::nullopt : ChangeHit(strider, story, hit);
        if (text) {
            const int32_t growth = story->GetSpan(hit.start).Length() - oldThreadLength;
            // What was appended to the range lies outside it.
            const TextIndex rangeEnd = std::max(GetWalkedRange(strider, piece).end, piece.safeStart);
            piece.safeEnd = std::min(piece.safeEnd + growth, rangeEnd);
            if (!piece.backward) next.MoveBy(growth);
            fBorderHits.CurrentWasChangedTo(*text);
        }
        SuspendBehind(strider, piece, hit, next);
        strider->SetClientSelection(text ? text->start : selection.start, text ? text->Length() : selection.length);
        return false;
    }

    bool ChangeAllInRange(ITextStrider* strider, const StriderPiece& piece) {
        if (IsLocked(piece.story)) return SkipRest(strider, piece);
        if (!BeginPiece(piece)) return false;
        const bool isScripted = IsScripted(strider);

        for (HitFinder::NextSearch next{.position = piece.position}; !IsUsedUp(piece, next.position);) {
            // A script is told nothing of a cancelled change-all, so nothing of it may remain.
            if (!SearchHasReached(next.position)) return isScripted ? TakeBackEverything() : KeepFinishedStories();
            const std::optional<RangeData> hit = FindNewHit(piece, next, fHasHiddenFrame && !isScripted);
            if (!hit && ErrorUtils::ZQGetGlobalErrorCode() != kSuccess) NoteFailure(piece, next.position);
            if (next.position == piece.position && MoveWrapPoint(strider, piece, hit)) return true;
            if (!hit) break;

            if (!fRecorder) fRecorder.emplace(RecordOf(piece.story), *fOptions);
            if (fRecorder->Record(*hit)) CountHit();
            next = Finder().GetPositionBehind(piece, *hit);
        }
        return EndPiece(strider, piece);
    }

    /// A change-all that fails is refused whole; the paragraph where it failed is named.
    void NoteFailure(const StriderPiece& piece, TextIndex position) const {
        for (RangeData rest = GetRest(piece, position); !rest.IsEmpty();) {
            const ParagraphAhead ahead = FindParagraphAhead(Finder(), piece.story, rest, piece.backward);
            if (ahead.fails) {
                NoteParagraph(piece.story, ahead.paragraph);
                return;
            }
            (piece.backward ? rest.end : rest.start) = piece.backward ? ahead.paragraph.start : ahead.paragraph.end;
        }
    }

    InterfacePtr<IFindChangeOptions> fOptions;
    const IFoundTextSink* fSink = nullptr;
    FindChangeActionKind fAction = kNoAction;
    bool fHasFindCriteria = false;

    // Of the story being walked.
    std::optional<HitFinder> fFinder;
    UIDRef fStory;
    std::optional<HitRecorder> fRecorder;  // from its first hit in a change-all on
    BorderHits fBorderHits;
    bool fHasHiddenFrame = false;
    bool fIsShortOfFarEnd = false;
    /// The place of the empty hit that a find or change stopped at, which the next find must not report again.
    TextIndex fRefusedEmptyAt = kInvalidTextIndex;
};

const Factory<FindChangeClient> kFactory(kFindChangeClientImpl);

}  // namespace
