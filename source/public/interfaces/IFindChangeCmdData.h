#pragma once

#include "FindChangeTypes.h"
#include "host/core/InterfacePtr.h"

class ITextStrider;

inline constexpr ZQIID IID_IFINDCHANGECMDDATA{0x8402};

/// The text [start, end) of a story.
struct FoundRange {
    UIDRef story;
    TextIndex start = kInvalidTextIndex;
    TextIndex end = kInvalidTextIndex;

    bool operator==(const FoundRange&) const = default;
};

/// On the text find and change commands: the strider to drive, and the outcome.
class IFindChangeCmdData : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IFINDCHANGECMDDATA;

    virtual FindChangeResult GetStatus() const = 0;
    virtual void SetStatus(FindChangeResult status) = 0;
    virtual const FoundRange& GetFoundRange() const = 0;
    virtual void SetFoundRange(const UIDRef& story, TextIndex start, TextIndex end) = 0;
    virtual int32_t GetReplaceCount() const = 0;
    virtual void SetReplaceCount(int32_t count) = 0;

    /// The strider that was set, else the session's.
    virtual InterfacePtr<ITextStrider> QueryTextStrider() const = 0;
    virtual void SetTextStrider(IZQUnknown* strider) = 0;
};
