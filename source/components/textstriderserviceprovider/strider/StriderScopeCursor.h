#pragma once

#include "StriderScopeInterfaceIDs.h"
#include "strider/StriderFoci.h"
#include "strider/StriderPlace.h"

class TextStriderScope;

/// A place in a scope, with a position and a hit in the story there. It is view state: undoing a change also puts the
/// place and the position back.
class StriderScopeCursor final : public CZQUnknown<IZQUnknown> {
public:
    static constexpr ZQIID kIID = IID_ISTRIDERSCOPECURSOR;

    using CZQUnknown::CZQUnknown;

    /// `scope` owns this cursor.
    void Bind(TextStriderScope* scope, StriderCursorToken token, const StriderPlace& place);

    const StriderPlace& GetPlace() const { return fPlace; }
    const UIDRef& GetStory() const { return fStory; }
    /// The hit goes when the story is left; the position is for the caller to set.
    void MoveTo(const StriderPlace& place);

    void SetPosition(TextIndex position);
    TextIndex GetPosition() const;

    void SetClientSelection(TextIndex start, int32_t length);
    Quillara::TextRange GetClientSelection() const;
    /// For the focus itself, which must outlive the call.
    void ClearClientFocus();
    void ReleaseClientFoci();
    void SetWalking(bool walking);

    void StateReadWrite(IZQStream& stream, ImplementationID id);
    void ResetState();

private:
    void Snapshot();
    void PlacePosition(TextIndex position);
    template <class Focus>
    void PlaceFocus(InterfacePtr<Focus>& focus, RangeData range, ClassID focusClass) const;

    TextStriderScope* fScope = nullptr;
    StriderCursorToken fToken;
    StriderPlace fPlace;
    UIDRef fStory;
    InterfacePtr<TextStriderPosition> fPosition;
    InterfacePtr<VQClientFocusImpl> fClientFocus;
    InterfacePtr<VQClientFocusImpl> fClearedClientFocus;
    bool fWalking = true;
};
