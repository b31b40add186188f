#pragma once

#include "host/text/ITextModel.h"

class ITextStrider;

inline constexpr ZQIID IID_ITEXTSTRIDERCLIENT{0x8404};

/// The part of the current range that lies in one thread of a story, without the thread's closing U+000D.
struct StriderPiece {
    ITextModel* story = nullptr;  ///< held by the strider for the time of the call
    TextIndex position = 0;       ///< where to begin; safeStart <= position <= safeEnd
    TextIndex safeStart = 0;
    TextIndex safeEnd = 0;
    int32_t percentStart = 0;  ///< how much of the scope comes before safeStart
    int32_t percentEnd = 0;    ///< and before safeEnd
    bool atWrapStart = false;  ///< `position` is where a search from inside a story began, and will end
    bool backward = false;     ///< the direction of the walk
};

/// Does something with the text that the strider walks. A client overrides only what it needs.
class ITextStriderClient : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_ITEXTSTRIDERCLIENT;

    /// Works from the position toward safeEnd (backward: safeStart), and sets the strider's position, within the piece,
    /// to where the next call is to begin: to that end when nothing is left. A client that leaves the position alone is
    /// handed the same piece again. To stop at a hit it sets the client selection and suspends the strider; false ends
    /// a walk that is not suspended. After moving the wrap point it is called anew at the beginning of the range.
    virtual bool ProcessRange(ITextStrider* strider, const StriderPiece& piece) = 0;
    /// Asked after every piece. False leaves the walk at once, with the position as the client set it.
    virtual bool CanContinue() const { return true; }

    virtual void WalkStarted(ITextStrider* /*strider*/) {}
    virtual void WalkSuspended(ITextStrider* /*strider*/) {}
    virtual void WalkResumed(ITextStrider* /*strider*/) {}
    virtual void WalkEnded(ITextStrider* /*strider*/) {}

    /// What is refused is passed over, and is not reported as ended.
    virtual bool AcceptDocument(ITextStrider* /*strider*/, const UIDRef& /*document*/) { return true; }
    virtual bool AcceptStory(ITextStrider* /*strider*/, UID /*story*/) { return true; }
    /// The cursor already stands in the next story, if there is one.
    virtual void StoryEnded(ITextStrider* /*strider*/) {}
    virtual void DocumentEnded(ITextStrider* /*strider*/) {}

    /// The number of changes made, for the commands; the strider does not use it.
    virtual void SetCount(int32_t /*count*/) {}
    virtual int32_t GetCount() const { return 0; }
};
