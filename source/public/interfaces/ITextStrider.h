#pragma once

#include "ITextStriderClient.h"
#include "ITextStriderScope.h"

class IFindChangeOptions;

inline constexpr ZQIID IID_ITEXTSTRIDER{0x8409};
/// The protocol of the kTextStrider...Msg events and of the clients' results, on the subject of the strider's boss.
inline constexpr ZQIID IID_ITEXTSTRIDEREVENTS{0x8413};

/// Walks the text of a scope and hands it, piece by piece, to a client. The session has one. It knows nothing of
/// searching: it keeps the order, and the place at which a suspended walk goes on.
///
///     if (!strider->IsWalking()) strider->Initialize(client, scope, options);
///     strider->Walk();
///     if (strider->IsSuspended()) Show(strider->GetClientSelection());
class ITextStrider : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_ITEXTSTRIDER;

    /// Not while a walk is under way. The direction is that of the options' current mode; without options it is
    /// forward. The walk begins at the place of `basedOn`, another cursor of the scope, if there is one.
    virtual void Initialize(IZQUnknown* client, IZQUnknown* scope, IZQUnknown* options = nullptr,
                            StriderCursorToken basedOn = {}) = 0;

    /// Begins the walk, or resumes it. True if it reached the end of the scope; false if there was nothing to walk, or
    /// the client ended or suspended it.
    virtual bool Walk() = 0;
    /// For the client, at a hit. The scope stays unlocked until the walk resumes.
    virtual void Suspend() = 0;
    /// Ends a walk under way and lets go of client and scope. Does nothing from within ProcessRange.
    virtual void Stop() = 0;

    /// Whether a walk is under way, suspended or not.
    virtual bool IsWalking() const = 0;
    virtual bool IsSuspended() const = 0;
    virtual bool IsDone() const = 0;

    virtual TextIndex GetPosition() const = 0;
    virtual void SetPosition(TextIndex position) = 0;
    /// `delta` is positive. Answers with the new position.
    virtual TextIndex Advance(int32_t delta) = 0;
    /// While set, a walk that resumes at the far end of its range, in either direction, hands that position to the
    /// client once instead of taking the range for used up. That is how a hit at the very end gets changed.
    virtual void SetHoldAtRangeStart(bool hold) = 0;

    virtual void SetClientSelection(TextIndex start, int32_t length) = 0;
    /// The current hit. Without one, no story and the start kInvalidTextIndex.
    virtual Quillara::TextRange GetClientSelection() const = 0;

    /// As the scope's operations of the same names, for the strider's cursor.
    virtual bool SkipForward(int32_t length) = 0;
    virtual bool SkipBackward(int32_t length) = 0;
    virtual bool ReloadRangeListChecked() = 0;
    virtual bool ReloadRangeList() = 0;

    virtual InterfacePtr<ITextStriderScope> QueryScope() const = 0;
    virtual InterfacePtr<ITextStriderClient> QueryClient() const = 0;
    /// They outlast the walk, until the next Initialize.
    virtual InterfacePtr<IFindChangeOptions> QueryOptions() const = 0;
    virtual StriderCursorToken GetCursor() const = 0;
};
