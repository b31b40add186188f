/*
 * Keeps a cursor's place, position and hit in step with each other while a walk moves it. Place
 * and position are snapshotted before they change; the hit is not part of the snapshot, so a
 * restore drops it. Bind comes first, since the scope and the story are taken from there.
 */
#include "strider/StriderScopeCursor.h"

#include <algorithm>

#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "host/command/UndoLog.h"
#include "host/core/Assert.h"
#include "plugins/FactoryRecord.h"
#include "strider/TextStriderScope.h"

namespace {

const Factory<StriderScopeCursor> kFactory(kStriderScopeCursorImpl);

}  // namespace

void StriderScopeCursor::Bind(TextStriderScope* scope, StriderCursorToken token, const StriderPlace& place) {
    fScope = scope;
    fToken = token;
    fPlace = place;
    fStory = scope->GetStoryAt(place);
}

void StriderScopeCursor::MoveTo(const StriderPlace& place) {
    Snapshot();
    if (place.document != fPlace.document || place.story != fPlace.story) ReleaseClientFoci();
    fPlace = place;
    fStory = fScope->GetStoryAt(place);
}

template <class Focus>
void StriderScopeCursor::PlaceFocus(InterfacePtr<Focus>& focus, RangeData range, ClassID focusClass) const {
    // A focus is reused only within its story; in another story a new one replaces it. An invalid
    // start is the way to unset a focus.
    if (range.start == kInvalidTextIndex || !fStory.ExistsInDB()) {
        focus = nullptr;
    } else if (focus && focus->GetStory() == fStory) {
        focus->SetRange(range);
    } else {
        focus = CreateFocus<Focus>(fStory, range, focusClass);
    }
}

void StriderScopeCursor::SetPosition(TextIndex position) {
    Snapshot();
    PlacePosition(position);
}

void StriderScopeCursor::PlacePosition(TextIndex position) {
    PlaceFocus(fPosition, {position, position}, kStriderPositionFocusBoss);
    // A new focus has no owner yet, and its next change snapshots whatever owner it has.
    if (fPosition) SetFocusOwner(fPosition, this);
}

TextIndex StriderScopeCursor::GetPosition() const {
    return fPosition ? fPosition->GetCurrentRange().start : kInvalidTextIndex;
}

void StriderScopeCursor::SetClientSelection(TextIndex start, int32_t length) {
    fClearedClientFocus = nullptr;
    PlaceFocus(fClientFocus, {start, start + std::max(length, 0)}, kStriderClientFocusBoss);
    if (!fClientFocus) return;
    fClientFocus->Bind(fScope, fToken);
    fClientFocus->SetWalking(fWalking);
}

Quillara::TextRange StriderScopeCursor::GetClientSelection() const {
    if (!fClientFocus) return {};
    const RangeData range = fClientFocus->GetCurrentRange();
    return {fClientFocus->GetStory(), range.start, range.Length()};
}

void StriderScopeCursor::ClearClientFocus() {
    Assert(!fClearedClientFocus || !fClientFocus, "!pCursor->fClearedClientFocus || !pCursor->fClientFocus");
    // The call comes out of the focus's own TextChanged, so the focus is parked here until the
    // next selection or release.
    if (fClientFocus) fClearedClientFocus = std::exchange(fClientFocus, nullptr);
}

void StriderScopeCursor::ReleaseClientFoci() {
    fClientFocus = nullptr;
    fClearedClientFocus = nullptr;
}

void StriderScopeCursor::SetWalking(bool walking) {
    fWalking = walking;
    if (fClientFocus) fClientFocus->SetWalking(walking);
}

void StriderScopeCursor::Snapshot() {
    // This must run before `fStory` changes, as the snapshot goes to the database of the story
    // being left.
    PreDirtyViewInterface(this, fStory.GetDataBase());
}

void StriderScopeCursor::StateReadWrite(IZQStream& stream, ImplementationID) {
    for (int32_t* index : {&fPlace.document, &fPlace.story, &fPlace.list, &fPlace.range}) stream.XferInt32(*index);
    // The document's entry may get its stories back only after this cursor, so the story is part of the snapshot.
    const UID story = XferUID(stream, fStory.GetUID());
    RangeData position{GetPosition(), GetPosition()};
    XferRange(stream, position);
    if (!stream.IsReading()) return;

    ReleaseClientFoci();
    // The database comes from the place just read, because the cursor may have been in another
    // document. PlacePosition is used below since SetPosition would take a new snapshot during the
    // restore.
    fStory = UIDRef(fScope->GetDocumentAt(fPlace).GetDataBase(), story);
    PlacePosition(position.start);
}

void StriderScopeCursor::ResetState() {
    ReleaseClientFoci();
    fPosition = nullptr;
    fPlace = {};
    fStory = {};
}
