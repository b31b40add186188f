#pragma once

#include "IObjectStrider.h"

inline constexpr ZQIID IID_IOBJECTFINDCHANGECMDDATA{0x840B};

/// On the four object commands: the strider to drive, and the outcome.
class IObjectFindChangeCmdData : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IOBJECTFINDCHANGECMDDATA;

    virtual FindChangeResult GetStatus() const = 0;
    virtual void SetStatus(FindChangeResult status) = 0;
    /// The item found, or the one that a change worked on.
    virtual const UIDRef& GetFoundItem() const = 0;
    virtual void SetFoundItem(const UIDRef& item) = 0;
    /// The number of items that a change-all matched.
    virtual int32_t GetReplaceCount() const = 0;
    virtual void SetReplaceCount(int32_t count) = 0;
    virtual ResultCounts GetResultCounts() const = 0;
    virtual void SetResultCounts(ResultCounts counts) = 0;

    /// The strider that was set, else the session's.
    virtual InterfacePtr<IObjectStrider> QueryObjectStrider() const = 0;
    virtual void SetObjectStrider(IZQUnknown* strider) = 0;
};
