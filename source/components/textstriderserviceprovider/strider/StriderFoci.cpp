/*
 * Ties the foci of a scope and its cursors to undo: before a range changes, the focus snapshots
 * the object that owns it, and the cursor writes its range to the snapshot stream with the helpers
 * at the end.
 */
#include "strider/StriderFoci.h"

#include "TextStriderImplementationIDs.h"
#include "host/command/UndoLog.h"
#include "plugins/FactoryRecord.h"
#include "strider/DocTextStriderScope.h"

namespace {

const Factory<VQClientFocusImpl> kClientFocusFactory(kVQClientFocusImpl);
const Factory<TextStriderPosition> kPositionFactory(kTextStriderPositionImpl);
const Factory<TextStriderScopeFocus> kScopeFocusFactory(kTextStriderScopeFocusImpl);

IZQUnknown* GetOwner(const ITextFocus* focus) {
    return InterfacePtr<IOwnerData>(focus)->Get();
}

void SnapshotOwner(const ITextFocus* focus) {
    PreDirtyViewInterface(GetOwner(focus), focus->GetStory().GetDataBase());
}

}  // namespace

void VQClientFocusImpl::Bind(ITextStriderScope* scope, StriderCursorToken cursor) {
    fScope = scope;
    fCursor = cursor;
}

void VQClientFocusImpl::TextChanged() {
    // While the cursor walks, an edit leaves the hit in place.
    if (!fWalking && fScope) fScope->ClearClientFocus(fCursor);
}

void TextStriderPosition::BeforeChange() {
    SnapshotOwner(this);
}

void TextStriderScopeFocus::BeforeChange() {
    SnapshotOwner(this);
    // The lengths counted for the story no longer hold once this range changes. The cast needs the
    // owner to be the document's entry.
    if (auto* entry = static_cast<DocTextStriderScope*>(GetOwner(this))) entry->ForgetLength(fStoryIndex);
}

void SetFocusOwner(ITextFocus* focus, IZQUnknown* owner) {
    InterfacePtr<IOwnerData>(focus)->Set(owner);
}

void XferRange(IZQStream& stream, RangeData& range) {
    auto lean = static_cast<int32_t>(range.lean);
    stream.XferInt32(range.start);
    stream.XferInt32(range.end);
    stream.XferInt32(lean);
    range.lean = static_cast<RangeData::Lean>(lean);
}

UID XferUID(IZQStream& stream, UID uid) {
    // The stream takes signed numbers. Casting both ways keeps all 32 bits.
    auto number = static_cast<int32_t>(uid.Get());
    stream.XferInt32(number);
    return UID(static_cast<uint32_t>(number));
}
