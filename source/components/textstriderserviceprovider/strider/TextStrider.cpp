#include <algorithm>

#include "IFindChangeOptions.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Assert.h"
#include "host/core/ISubject.h"
#include "host/layout/IDocument.h"
#include "host/text/IWalkDirection.h"
#include "plugins/FactoryRecord.h"
#include "strider/StriderServiceProvider.h"

namespace {

enum TextStriderState { kNotInitialized, kStriderReady, kWalking, kSuspended, kDone };

/// How a stage of the walk turned out.
enum class Outcome { kGoOn, kScopeEnded, kInterrupted };

/// A story of the scope, with its document.
struct Whereabouts {
    UIDRef document;
    UID story;

    explicit operator bool() const { return document && story; }
    bool operator==(const Whereabouts&) const = default;

    /// A story that loses its last frame leaves its document's list without a notice, and may still be in the scope.
    bool IsListed() const {
        const InterfacePtr<IStoryList> stories(document);
        return !stories || stories->GetStoryIndex(story) >= 0;
    }
};

constexpr int32_t kWholePercent = 100;

class TextStrider final : public CZQUnknown<ITextStrider> {
public:
    using CZQUnknown::CZQUnknown;
    ~TextStrider() override { ReleaseClientAndScope(); }

    void Initialize(IZQUnknown* client, IZQUnknown* scope, IZQUnknown* options, StriderCursorToken basedOn) override;
    bool Walk() override;
    void Suspend() override;
    void Stop() override;

    bool IsWalking() const override { return fStriderState == kWalking || fStriderState == kSuspended; }
    bool IsSuspended() const override { return fStriderState == kSuspended; }
    bool IsDone() const override { return fStriderState == kDone; }

    TextIndex GetPosition() const override { return HasScope() ? fScope->GetPosition(fCursor) : kInvalidTextIndex; }
    void SetPosition(TextIndex position) override {
        if (HasScope()) fScope->SetPosition(fCursor, position);
    }
    TextIndex Advance(int32_t delta) override;
    void SetHoldAtRangeStart(bool hold) override { fHoldAtRangeStart = hold; }

    void SetClientSelection(TextIndex start, int32_t length) override;
    Quillara::TextRange GetClientSelection() const override {
        return fScope ? fScope->GetClientSelection(fCursor) : Quillara::TextRange();
    }

    bool SkipForward(int32_t length) override {
        return fLastSkipResult = HasScope() && fScope->SkipForward(fCursor, length);
    }
    bool SkipBackward(int32_t length) override {
        return fLastSkipResult = HasScope() && fScope->SkipBackward(fCursor, length);
    }
    bool ReloadRangeListChecked() override { return HasScope() && fScope->ReloadRangeListChecked(fCursor); }
    bool ReloadRangeList() override { return HasScope() && fScope->ReloadRangeList(fCursor); }

    InterfacePtr<ITextStriderScope> QueryScope() const override { return fScope; }
    InterfacePtr<ITextStriderClient> QueryClient() const override { return fClient; }
    InterfacePtr<IFindChangeOptions> QueryOptions() const override { return fOptions; }
    StriderCursorToken GetCursor() const override { return fCursor; }

private:
    bool HasScope() const { return Assert(fScope, "Don't have a scope."); }
    bool IsBackward() const;
    bool IsGrep() const { return fOptions && fOptions->GetSearchMode() == kGrepSearchMode; }
    Whereabouts GetWhereabouts() const;
    std::optional<StriderRange> QueryCurrentRangeInDirection() const;
    /// Also when the cursor stands on no range, as it may once a client's edit has removed its story.
    bool IsCurrentRangeEmpty() const;
    InterfacePtr<ITextModel> QueryCurrentModel() const;
    TextIndex GetNearEnd(RangeData range) const { return fBackward ? range.end : range.start; }

    void Broadcast(MessageID event);
    void Tell(void (ITextStriderClient::*notification)(ITextStrider*));
    void EndWalk();
    void ReleaseClientAndScope();
    bool TakeLock();
    void ReleaseLock();

    bool Begin();
    bool Resume();
    bool WalkLoop(bool hold);
    Outcome FindText(bool hold);
    Outcome WalkScope();
    bool FindAcceptedStory();
    bool FindAcceptedDocument();
    bool MoveToRangeBeginning(RangeData range);
    Outcome WalkPiece();
    StriderPiece CutPiece(ITextModel* model, const StriderRange& current) const;
    Outcome SettlePosition(const StriderPiece& piece, int32_t oldSpanLength, RangeData range);

    TextStriderState fStriderState = kNotInitialized;
    bool fBusy = false;  // keeps Stop from tearing the walk down under a running call
    bool fLastSkipResult = false;
    bool fHoldAtRangeStart = false;
    bool fHoldsLock = false;  // a lock that another holds on a shared scope is not ours to undo
    bool fBackward = false;   // fixed until the walk is next resumed
    Whereabouts fEntered;     // what the client is working in; the cursor may have left it
    InterfacePtr<IFindChangeOptions> fOptions;
    InterfacePtr<ITextStriderClient> fClient;
    InterfacePtr<ITextStriderScope> fScope;
    StriderCursorToken fCursor;
};

void TextStrider::Initialize(IZQUnknown* client, IZQUnknown* scope, IZQUnknown* options, StriderCursorToken basedOn) {
    // A command that is refused leaves a walk that was set up and never begun, which may be replaced as well.
    Assert(!IsWalking(), "fStriderState == kNotInitialized || fStriderState == kDone");
    Assert(client, "Invalid client Args");
    Assert(scope, "Invalid scope Arg");
    // Ours may be the last references to the very objects that are handed in again.
    InterfacePtr<ITextStriderClient> newClient(client);
    InterfacePtr<ITextStriderScope> newScope(scope);
    const StriderCursorToken newCursor = newScope ? newScope->NewCursor(basedOn) : StriderCursorToken();

    ReleaseClientAndScope();
    fClient = std::move(newClient);
    fScope = std::move(newScope);
    fCursor = newCursor;
    fOptions = InterfacePtr<IFindChangeOptions>(options);
    fStriderState = kStriderReady;
}

void TextStrider::ReleaseClientAndScope() {
    fClient = nullptr;
    if (fCursor && Assert(fScope, "fScope")) fScope->ReleaseCursor(fCursor);
    fCursor = {};
    fScope = nullptr;
}

bool TextStrider::IsBackward() const {
    if (const InterfacePtr<IWalkDirection> direction{this}) return direction->IsBackward();
    return fOptions && fOptions->GetSearchBackwards(fOptions->GetSearchMode());
}

Whereabouts TextStrider::GetWhereabouts() const {
    if (!fScope) return {};
    return {fScope->GetCurrentDocument(fCursor), fScope->GetCurrentStory(fCursor)};
}

std::optional<StriderRange> TextStrider::QueryCurrentRangeInDirection() const {
    return HasScope() ? fScope->QueryCurrentRange(fCursor, fBackward) : std::nullopt;
}

bool TextStrider::IsCurrentRangeEmpty() const {
    const std::optional<StriderRange> current = QueryCurrentRangeInDirection();
    return !current || current->range.IsEmpty();
}

InterfacePtr<ITextModel> TextStrider::QueryCurrentModel() const {
    const Whereabouts here = GetWhereabouts();
    InterfacePtr<ITextModel> model(here.document.GetDataBase(), here.story);
    Assert(model, "TextStrider::WalkScope() -- fail to get the ITextModel interface");
    return model;
}

TextIndex TextStrider::Advance(int32_t delta) {
    const TextIndex position = GetPosition();
    Assert(delta >= 0, "TextStrider - negative deltas are not supported yet.");
    Assert(delta > 0, "TextStrider - delta is nil.");
    Assert(position != kInvalidTextIndex, "TextStrider - wrong position.");
    SetPosition(position + delta);
    return position + delta;
}

void TextStrider::SetClientSelection(TextIndex start, int32_t length) {
    Assert(start != kInvalidTextIndex && length >= 0, "TextStrider - SetClientSelection(), wrong parameter");
    if (fScope) fScope->SetClientSelection(fCursor, start, length);
}

void TextStrider::Broadcast(MessageID event) {
    if (const InterfacePtr<ISubject> subject{this}) subject->Change(event, IID_ITEXTSTRIDEREVENTS, this);
}

/// The client is held, since it may stop the walk from within the notification.
void TextStrider::Tell(void (ITextStriderClient::*notification)(ITextStrider*)) {
    if (const auto client = fClient) (client.get()->*notification)(this);
}

void TextStrider::Suspend() {
    if (!Assert(fStriderState == kWalking, "fStriderState == kWalking")) return;
    fStriderState = kSuspended;
    fScope->SetWalking(fCursor, false);
    ReleaseLock();
    Broadcast(kTextStriderSuspendedMsg);
    Tell(&ITextStriderClient::WalkSuspended);
}

bool TextStrider::TakeLock() {
    fHoldsLock = fScope->Lock(kStriderScopeReadLocked);
    return fHoldsLock;
}

void TextStrider::ReleaseLock() {
    if (std::exchange(fHoldsLock, false)) Assert(fScope->Unlock(), "Could not unlock scope");
}

void TextStrider::Stop() {
    if (!IsWalking() || fBusy) return;
    fBusy = true;
    Broadcast(kTextStriderStoppingMsg);
    ReleaseLock();
    EndWalk();
    fBusy = false;
    if (Assert(fStriderState == kDone, "fStriderState == kDone")) ReleaseClientAndScope();
}

void TextStrider::EndWalk() {
    if (IsDone()) return;
    fStriderState = kDone;
    Tell(&ITextStriderClient::WalkEnded);
    Broadcast(kTextStriderWalkEndedMsg);
}

bool TextStrider::Walk() {
    if (!Assert(!IsDone() && fStriderState != kWalking, "Unexpected call to TextStrider::Walk.")) return false;
    fBackward = IsBackward();
    if (IsSuspended()) return Resume() && WalkLoop(fHoldAtRangeStart);
    // Backward, an empty thread looks used up from the start; it gets its piece as it would later in the walk.
    return Begin() && WalkLoop(!IsCurrentRangeEmpty());
}

/// Answers whether the walk stands on its first range, with the scope locked.
bool TextStrider::Begin() {
    if (!HasScope() || !Assert(fClient, "pClient nil?") || !GetWhereabouts() || !QueryCurrentRangeInDirection()) {
        fStriderState = kDone;
        return false;
    }
    fStriderState = kWalking;
    fScope->SetWalking(fCursor, true);
    const Whereabouts first = GetWhereabouts();
    const TextIndex given = GetPosition();
    Tell(&ITextStriderClient::WalkStarted);
    Broadcast(kTextStriderWalkStartedMsg);

    fEntered = {};
    if (WalkScope() != Outcome::kGoOn || !TakeLock()) {
        EndWalk();
        return false;
    }
    const std::optional<StriderRange> current = QueryCurrentRangeInDirection();
    if (current && fEntered == first && current->range.start < given && given <= current->range.end) {
        SetPosition(given);
    }
    return true;
}

bool TextStrider::Resume() {
    const std::optional<StriderRange> current = QueryCurrentRangeInDirection();
    if (!current) {
        EndWalk();
        return false;
    }
    fStriderState = kWalking;
    fScope->SetWalking(fCursor, true);
    fEntered = GetWhereabouts();

    const TextIndex position = GetPosition();
    const bool isInRange = current->range.start <= position && position <= current->range.end;
    if (!(isInRange || MoveToRangeBeginning(current->range)) || !Assert(TakeLock(), "Could not lock scope")) {
        Stop();
        return false;
    }
    Broadcast(kTextStriderResumedMsg);
    Tell(&ITextStriderClient::WalkResumed);
    return true;
}

/// With `hold` the first piece is handed over even if no text is left in it.
bool TextStrider::WalkLoop(bool hold) {
    Outcome outcome = Outcome::kGoOn;
    for (; outcome == Outcome::kGoOn; hold = false) {
        outcome = FindText(hold);
        if (outcome == Outcome::kGoOn) outcome = WalkPiece();
    }
    if (outcome == Outcome::kScopeEnded || !IsSuspended()) Stop();
    return outcome == Outcome::kScopeEnded;
}

/// Leaves the cursor where it is while its range has text left, or else takes it to the next range that has some.
Outcome TextStrider::FindText(bool hold) {
    if (fStriderState != kWalking) return Outcome::kInterrupted;
    // The client's own edits may have removed the story, and so moved the cursor on, or taken it out of the document.
    bool hasMoved = GetWhereabouts() != fEntered;
    const bool isListed = hasMoved || GetWhereabouts().IsListed();
    if (!hasMoved && isListed) {
        const std::optional<StriderRange> current = QueryCurrentRangeInDirection();
        if (!current) {
            AssertFailed("pCurrRange");
            return Outcome::kInterrupted;
        }
        const bool hasTextLeft = fBackward ? GetPosition() > current->range.start : GetPosition() < current->range.end;
        if (hold || hasTextLeft) return Outcome::kGoOn;
    }
    for (;; hasMoved = false) {
        if (!hasMoved && !(isListed ? fScope->NextRange(fCursor) : fScope->NextStory(fCursor))) {
            Tell(&ITextStriderClient::StoryEnded);
            Tell(&ITextStriderClient::DocumentEnded);
            return Outcome::kScopeEnded;
        }
        const Outcome outcome = WalkScope();
        // An empty range is what remains of text that was deleted, such as a footnote.
        if (outcome != Outcome::kGoOn || !IsCurrentRangeEmpty()) return outcome;
    }
}

/// Tells the client what the cursor has left, lets it refuse what comes, and puts the position on the range reached.
Outcome TextStrider::WalkScope() {
    if (GetWhereabouts() != fEntered) {
        if (fEntered.story) {
            Tell(&ITextStriderClient::StoryEnded);
            Broadcast(kTextStriderStoryEndedMsg);
        }
        if (!FindAcceptedStory()) return fStriderState == kWalking ? Outcome::kScopeEnded : Outcome::kInterrupted;
        // The client may have stopped the walk while it was asked.
        if (fStriderState != kWalking) return Outcome::kInterrupted;
        Broadcast(kTextStriderStoryAcceptedMsg);
    }
    if (fStriderState != kWalking) return Outcome::kInterrupted;
    const std::optional<StriderRange> current = QueryCurrentRangeInDirection();
    if (!current) return Outcome::kScopeEnded;
    return MoveToRangeBeginning(current->range) ? Outcome::kGoOn : Outcome::kInterrupted;
}

bool TextStrider::FindAcceptedStory() {
    while (FindAcceptedDocument()) {
        const Whereabouts here = GetWhereabouts();
        if (!here.story) return false;
        if (here.IsListed() && QueryClient()->AcceptStory(this, here.story)) {
            fEntered = GetWhereabouts();
            return true;
        }
        if (!fScope || !fScope->NextStory(fCursor)) return false;
    }
    return false;
}

bool TextStrider::FindAcceptedDocument() {
    if (fEntered.document) {
        if (GetWhereabouts().document == fEntered.document) return true;
        Tell(&ITextStriderClient::DocumentEnded);
    }
    while (const UIDRef document = GetWhereabouts().document) {
        if (QueryClient()->AcceptDocument(this, document)) {
            fEntered.document = document;
            return true;
        }
        if (!fScope || !fScope->NextDocument(fCursor)) return false;
    }
    return false;
}

bool TextStrider::MoveToRangeBeginning(RangeData range) {
    const InterfacePtr<ITextModel> model = QueryCurrentModel();
    if (!model) return false;
    if (fBackward) {
        const RangeData lastSpan = model->GetSpan(range.IsEmpty() ? range.end : range.end - 1);
        SetPosition(std::min(range.end, lastSpan.end - 1));
    } else {
        SetPosition(range.start);
    }
    return true;
}

Outcome TextStrider::WalkPiece() {
    const InterfacePtr<ITextModel> model = QueryCurrentModel();
    const std::optional<StriderRange> given = QueryCurrentRangeInDirection();
    if (!model || !given) return Outcome::kInterrupted;
    const StriderPiece piece = CutPiece(model, *given);
    const int32_t spanLength = model->GetSpan(piece.position).Length();

    fLastSkipResult = false;
    fBusy = true;
    const bool goOn = fClient->ProcessRange(this, piece);
    fBusy = false;
    if (!fClient->CanContinue()) return Outcome::kInterrupted;

    const std::optional<StriderRange> current = QueryCurrentRangeInDirection();
    if (current && GetWhereabouts() == fEntered) {
        if (piece.atWrapStart && fLastSkipResult) {
            SetPosition(GetNearEnd(current->range));
            return Outcome::kGoOn;
        }
        if (SettlePosition(piece, spanLength, current->range) == Outcome::kScopeEnded) return Outcome::kScopeEnded;
    }
    return goOn ? Outcome::kGoOn : Outcome::kInterrupted;
}

StriderPiece TextStrider::CutPiece(ITextModel* model, const StriderRange& current) const {
    const TextIndex position = GetPosition();
    const RangeData span = model->GetSpan(position);
    const TextIndex safeStart = std::max(span.start, current.range.start);
    const TextIndex safeEnd = std::min(span.end - 1, current.range.end);
    Assert(safeEnd >= safeStart, "safeRangeEnd >= safeRangeStart");

    const int64_t total = fScope->GetTotalLength();
    const auto percentAt = [&](TextIndex index) {
        const int64_t before = current.precedingLength + index - current.range.start;
        return static_cast<int32_t>(std::clamp<int64_t>(before * kWholePercent / total, 0, kWholePercent));
    };
    return {
        .story = model,
        .position = std::min(position, safeEnd),
        .safeStart = safeStart,
        .safeEnd = safeEnd,
        .percentStart = total == 0 ? 0 : percentAt(safeStart),
        .percentEnd = total == 0 ? kWholePercent : percentAt(safeEnd),
        .atWrapStart = current.atWrapStart && position == GetNearEnd(current.range),
        .backward = fBackward,
    };
}

/// Checks where the client has put the position, and steps from a piece that is used up into the next thread.
Outcome TextStrider::SettlePosition(const StriderPiece& piece, int32_t oldSpanLength, RangeData range) {
    const RangeData span = piece.story->GetSpan(std::min(piece.position, piece.story->TotalLength()));
    const TextIndex safeEnd = std::min(span.end - 1, range.end);
    // Text that the client appended to the range lies outside it, yet the position may follow it.
    const TextIndex limit = std::max(safeEnd, piece.safeEnd + span.Length() - oldSpanLength);
    const TextIndex position = GetPosition();

    Assert(fBackward || position >= piece.safeStart, "nNewPosition >= safeRangeStart");
    if (position > limit && IsGrep()) return Outcome::kScopeEnded;
    Assert(position <= limit, "nNewPosition <= safeRangeEnd");

    TextIndex next = position;
    if (position == (fBackward ? piece.safeStart : safeEnd)) next += fBackward ? -1 : 1;
    // A position outside the range would make a resumed walk begin the range again.
    next = std::clamp(next, range.start, range.end);
    if (next != position) SetPosition(next);
    return Outcome::kGoOn;
}

using TextStriderServiceProvider = StriderServiceProvider<kTextStriderService>;

const Factory<TextStrider> kFactory(kTextStriderImpl);
const Factory<TextStriderServiceProvider> kProviderFactory(kTextStriderServiceProviderImpl);

}  // namespace
