#pragma once

#include "strider/DocTextStriderScope.h"
#include "strider/IStriderStoryDeleteObserver.h"
#include "strider/StriderScopeCursor.h"

class TextStriderScope final : public CZQUnknown<ITextStriderScope> {
public:
    explicit TextStriderScope(IZQUnknown* boss);
    ~TextStriderScope() override;

    bool Lock(StriderScopeLockType type) override;
    bool Unlock() override;
    bool IsUnlocked() const override { return fLock == kStriderScopeUnlocked; }
    bool IsEmpty() const override;

    void AddDocument(const UIDRef& document) override;
    void AddStory(UID story) override;
    void AddRanges(const RangeList& ranges) override;
    bool RemoveDocument(const UIDRef& document) override;
    bool RemoveStory(const UIDRef& document, UID story) override;
    int64_t GetTotalLength() const override;

    StriderCursorToken NewCursor(StriderCursorToken basedOn) override;
    bool ReleaseCursor(StriderCursorToken token) override;
    UIDRef GetCurrentDocument(StriderCursorToken token) const override;
    UID GetCurrentStory(StriderCursorToken token) const override;
    std::optional<StriderRange> QueryCurrentRange(StriderCursorToken token, bool backward) const override;

    bool NextRange(StriderCursorToken token) override;
    bool NextStory(StriderCursorToken token) override;
    bool NextDocument(StriderCursorToken token) override;
    bool SkipForward(StriderCursorToken token, int32_t length) override { return Skip(token, length, false); }
    bool SkipBackward(StriderCursorToken token, int32_t length) override { return Skip(token, length, true); }
    bool ReloadRangeList(StriderCursorToken token) override;
    bool ReloadRangeListChecked(StriderCursorToken token) override;

    void SetPosition(StriderCursorToken token, TextIndex position) override;
    TextIndex GetPosition(StriderCursorToken token) const override;
    void SetClientSelection(StriderCursorToken token, TextIndex start, int32_t length) override;
    Quillara::TextRange GetClientSelection(StriderCursorToken token) const override;
    void ClearClientFocus(StriderCursorToken token) override;
    void SetWalking(StriderCursorToken token, bool walking) override;

    // For its entries and cursors.
    UIDRef GetDocumentAt(const StriderPlace& place) const;
    UIDRef GetStoryAt(const StriderPlace& place) const;
    void ClearClientSelections();
    /// The length of that document's entry is to be counted again.
    void ForgetLengthOf(int32_t document);

private:
    /// Asserts `message` for a token that names no live cursor.
    StriderScopeCursor* GetCursor(StriderCursorToken token, std::string_view message = "Invalid cursor") const;
    StriderScopeCursor* GetCursorToMove(StriderCursorToken token) const;
    DocTextStriderScope* GetEntry(const StriderPlace& place) const;
    DocTextStriderScope* GetLastEntry() const;
    const FocusList* GetList(const StriderPlace& place) const;
    /// Of the first `count` entries.
    int64_t GetLengthOfDocuments(int32_t count) const;
    void CountChangedDocuments() const;
    bool IsWriteLocked() const;
    bool HasSingleCursor() const;

    /// The first range from that story of that document on; no place if there is none.
    StriderPlace FindStoryFrom(int32_t document, int32_t story) const;
    bool EnterStory(StriderScopeCursor& cursor, const StriderPlace& place) const;
    void EvictCursors(int32_t document, std::optional<int32_t> story) const;
    void DropEntry(int32_t index);
    bool Skip(StriderCursorToken token, int32_t length, bool backward);

    StriderScopeLockType fLock = kStriderScopeUnlocked;
    // Lengths as last counted, so that a walk asks each entry again only after it has changed. They come before the
    // entries, which may still report to them while they go.
    struct CountedLength {
        int64_t length = 0;
        bool isCounted = true;
    };
    mutable std::vector<CountedLength> fLengths;  // parallel to fDocuments
    mutable std::vector<int32_t> fChangedDocuments;
    mutable std::vector<int64_t> fLengthsBefore;  // of as many entries as are known
    mutable int64_t fTotalLength = 0;
    // What has been removed or released leaves nil in these.
    std::vector<InterfacePtr<DocTextStriderScope>> fDocuments;
    std::vector<InterfacePtr<StriderScopeCursor>> fCursors;  // a token is an index plus 1
    InterfacePtr<IStriderStoryDeleteObserver> fStriderDeleteStoryObserver;
};
