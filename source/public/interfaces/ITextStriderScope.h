#pragma once

#include <optional>

#include "host/core/InterfacePtr.h"
#include "host/text/RangeData.h"

inline constexpr ZQIID IID_ITEXTSTRIDERSCOPE{0x840C};

/// Names a cursor of one scope. The default value names none.
using StriderCursorToken = TypedID<struct StriderCursorKind>;

enum StriderScopeLockType : int32_t { kStriderScopeUnlocked, kStriderScopeReadLocked, kStriderScopeWriteLocked };

/// The range that a cursor stands on.
struct StriderRange {
    RangeData range;
    /// It is the first range of a list whose last range leads back to it.
    bool atWrapStart = false;
    /// The length of all the ranges that are walked before it.
    int64_t precedingLength = 0;
};

/// The text of one walk, in walking order: documents, their stories, each story's lists of ranges. The ranges follow
/// the edits of their story, and a story or document that goes away leaves the scope. A search from position p of a
/// story of length L is the wrap-around list [p, L], [0, p]; backward it is [0, p], [p, L].
///
/// A scope is filled under its write lock and walked under its read lock. A call that the lock forbids, or that names
/// no live cursor, asserts and does nothing.
///
///     scope->Lock(kStriderScopeWriteLocked);
///     scope->AddDocument(document);
///     scope->AddStory(story);
///     scope->AddRanges({{0, 20}});
///     scope->Unlock();
class ITextStriderScope : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_ITEXTSTRIDERSCOPE;

    /// Locks do not nest.
    virtual bool Lock(StriderScopeLockType type) = 0;
    /// The end of a write lock drops the stories that got no ranges, and the documents left without stories.
    virtual bool Unlock() = 0;
    virtual bool IsUnlocked() const = 0;
    virtual bool IsEmpty() const = 0;

    /// Under the write lock. A story joins the document added last, a list of ranges the story added last.
    virtual void AddDocument(const UIDRef& document) = 0;
    virtual void AddStory(UID story) = 0;
    virtual void AddRanges(const RangeList& ranges) = 0;

    /// While unlocked. A cursor on what is removed moves on to what follows it.
    virtual bool RemoveDocument(const UIDRef& document) = 0;
    virtual bool RemoveStory(const UIDRef& document, UID story) = 0;

    /// Lengths are for showing progress. They are kept between calls, and may lag behind the running command's edits.
    virtual int64_t GetTotalLength() const = 0;

    /// At the place of `basedOn`, or without one on the first range.
    virtual StriderCursorToken NewCursor(StriderCursorToken basedOn = {}) = 0;
    virtual bool ReleaseCursor(StriderCursorToken cursor) = 0;

    virtual UIDRef GetCurrentDocument(StriderCursorToken cursor) const = 0;
    virtual UID GetCurrentStory(StriderCursorToken cursor) const = 0;
    virtual std::optional<StriderRange> QueryCurrentRange(StriderCursorToken cursor, bool backward) const = 0;

    /// Each runs on into the next larger unit. At the end of the scope they answer false and the cursor stays.
    virtual bool NextRange(StriderCursorToken cursor) = 0;
    virtual bool NextStory(StriderCursorToken cursor) = 0;
    virtual bool NextDocument(StriderCursorToken cursor) = 0;

    /// Move the point at which the cursor's wrap-around list begins and ends; the cursor must be on its first range.
    virtual bool SkipForward(StriderCursorToken cursor, int32_t length) = 0;
    virtual bool SkipBackward(StriderCursorToken cursor, int32_t length) = 0;

    /// Makes the cursor's list run once round its story, from where the list begins. Only with a single cursor.
    virtual bool ReloadRangeList(StriderCursorToken cursor) = 0;
    /// The same, unless the list holds the end of the main text: then it stays while the cursor has not come that far,
    /// and is emptied once it has.
    virtual bool ReloadRangeListChecked(StriderCursorToken cursor) = 0;

    /// The position follows the edits of its story. kInvalidTextIndex is none.
    virtual void SetPosition(StriderCursorToken cursor, TextIndex position) = 0;
    virtual TextIndex GetPosition(StriderCursorToken cursor) const = 0;

    /// The current hit. It follows edits while the cursor is walking; otherwise an edit within it clears it.
    virtual void SetClientSelection(StriderCursorToken cursor, TextIndex start, int32_t length) = 0;
    /// Without one, no story and the start kInvalidTextIndex.
    virtual Quillara::TextRange GetClientSelection(StriderCursorToken cursor) const = 0;
    virtual void ClearClientFocus(StriderCursorToken cursor) = 0;
    virtual void SetWalking(StriderCursorToken cursor, bool walking) = 0;
};

/// Lifts a walk's read lock for as long as it lives, so that a client's edits may remove stories from the scope.
class LiftedReadLock {
public:
    explicit LiftedReadLock(InterfacePtr<ITextStriderScope> scope) : fScope(std::move(scope)) {
        fWasLocked = fScope && !fScope->IsUnlocked() && fScope->Unlock();
    }
    ~LiftedReadLock() {
        if (fWasLocked) fScope->Lock(kStriderScopeReadLocked);
    }
    LiftedReadLock(const LiftedReadLock&) = delete;
    LiftedReadLock& operator=(const LiftedReadLock&) = delete;

private:
    InterfacePtr<ITextStriderScope> fScope;
    bool fWasLocked = false;
};
