#pragma once

#include "StriderScopeInterfaceIDs.h"
#include "strider/Story_Focuslist.h"
#include "strider/StriderPlace.h"

class TextStriderScope;

/// One document of a scope. It is view state: undoing a change also puts its ranges back.
class DocTextStriderScope final : public CZQUnknown<IZQUnknown> {
public:
    static constexpr ZQIID kIID = IID_IDOCTEXTSTRIDERSCOPE;

    using CZQUnknown::CZQUnknown;

    /// `scope` owns this entry, and holds it at `index`.
    void Bind(TextStriderScope* scope, const UIDRef& document, int32_t index);
    const UIDRef& GetDocument() const { return fDocument; }

    /// Slots, the empty ones included.
    const std::vector<Story_Focuslist>& GetStories() const { return fStories; }
    /// The first story from `index` on that has ranges, or StriderPlace::kNone.
    int32_t FindStoryFrom(int32_t index) const;
    bool IsEmpty() const { return FindStoryFrom(0) == StriderPlace::kNone; }
    /// Nil if there is no such list.
    const FocusList* GetList(const StriderPlace& place) const;

    void AddStory(UID story);
    /// To the last story. A range outside the story is clipped.
    void AddRanges(const RangeList& ranges);
    void ReplaceList(const StriderPlace& place, const RangeList& ranges);
    void RemoveStoryAt(int32_t index);

    /// Only the stories that changed since the last call are counted again.
    int64_t GetLength();
    int64_t GetLengthBefore(const StriderPlace& place);
    void ForgetLength(int32_t storyIndex);

    void StateReadWrite(IZQStream& stream, ImplementationID id);
    void ResetState();

private:
    void Snapshot();
    FocusList CreateFoci(int32_t storyIndex, const RangeList& ranges);
    void XferStory(IZQStream& stream, int32_t index);
    void CountChangedStories();

    TextStriderScope* fScope = nullptr;
    UIDRef fDocument;
    int32_t fIndex = 0;
    std::vector<Story_Focuslist> fStories;

    int64_t fLength = 0;
    std::vector<int32_t> fChangedStories;
    std::vector<int64_t> fLengthsBefore;  // of as many stories as are known
};
