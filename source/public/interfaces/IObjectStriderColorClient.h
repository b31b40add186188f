#pragma once

#include "IFindChangeColorData.h"

inline constexpr ZQIID IID_IOBJECTSTRIDERCOLORCLIENT{0x842F};

struct ObjectColorHit {
    UIDRef item;
    ClassID attribute;
};

/// On kObjectStriderColorClientBoss: finds and changes a swatch in the colour attributes of page items.
class IObjectStriderColorClient : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IOBJECTSTRIDERCOLORCLIENT;

    /// Walks the owner's object strider. An item is a hit once for each attribute that matches; no item at the end.
    virtual ObjectColorHit FindNext(const IColorSearchStrider& owner, const IFindChangeColorData& data) = 0;
    /// Applies the change swatch, and the change tint where the attribute has one. False if nothing was applied.
    virtual bool Replace(const ObjectColorHit& hit, const IFindChangeColorData& data) = 0;
    /// Forgets the attributes of the current item that are still to be tested.
    virtual void Reset() = 0;
    virtual bool IsDone() const = 0;
};
