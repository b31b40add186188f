#pragma once

#include "ITextStriderScope.h"
#include "host/core/IZQStream.h"
#include "host/text/ITextFocus.h"

/// A cursor's client selection. While the cursor is not walking, an edit within it means that the hit is gone.
class VQClientFocusImpl : public CTextFocus {
public:
    using CTextFocus::CTextFocus;

    /// `scope` is not owned: it owns the cursor that holds this focus.
    void Bind(ITextStriderScope* scope, StriderCursorToken cursor);
    void SetWalking(bool walking) { fWalking = walking; }

private:
    void TextChanged() override;

    ITextStriderScope* fScope = nullptr;
    StriderCursorToken fCursor;
    bool fWalking = true;
};

/// A cursor's position. Its owner is the cursor.
class TextStriderPosition final : public VQClientFocusImpl {
public:
    using VQClientFocusImpl::VQClientFocusImpl;

private:
    bool WatchesText() const override { return false; }
    void BeforeChange() override;
};

/// One range of a scope. Its owner is the scope's entry for the document.
class TextStriderScopeFocus final : public CTextFocus_InsertToRightOfStart {
public:
    using CTextFocus_InsertToRightOfStart::CTextFocus_InsertToRightOfStart;

    /// Which of its owner's stories it belongs to.
    void SetStoryIndex(int32_t index) { fStoryIndex = index; }

private:
    void BeforeChange() override;

    int32_t fStoryIndex = 0;
};

/// Nil when the story is gone or the range lies outside it. `Focus` is the implementation on `focusClass`.
template <class Focus>
InterfacePtr<Focus> CreateFocus(const UIDRef& story, RangeData range, ClassID focusClass) {
    const InterfacePtr<IFocusMgr> manager(story);
    if (!manager) return nullptr;
    return InterfacePtr<Focus>(manager->NewFocus(range, focusClass).get());
}

/// The owner must hold the only lasting reference to the focus, so that it is the last to go.
void SetFocusOwner(ITextFocus* focus, IZQUnknown* owner);

/// For the streams of undo snapshots.
void XferRange(IZQStream& stream, RangeData& range);
/// Writes `uid`, or answers with the one read.
UID XferUID(IZQStream& stream, UID uid);
