#pragma once

#include <span>

#include "host/attribute/AttributeBossList.h"

/// One kind of value of an attribute boss. Every attribute boss has the interfaces of its kind beside its
/// IAttributeData, and both hold the same value: what one sets, the other gives. Text and graphic variants of a kind
/// differ only in their ID, and a boss has both.
template <class T, uint32_t kNumber>
class IAttrValue : public IZQUnknown {
public:
    using Value = T;
    static constexpr ZQIID kIID{kNumber};

    virtual T Get() const = 0;
    virtual void Set(const T& value) = 0;
};

using ITextAttrBoolean = IAttrValue<bool, 0x1B02>;
using IGraphicAttrBoolean = IAttrValue<bool, 0x6E0F>;
/// An int16 attribute keeps its low 16 bits.
using ITextAttrInt16 = IAttrValue<int16_t, 0x1B07>;
using IGraphicAttrInt16 = IAttrValue<int16_t, 0x6E10>;
using ITextAttrInt32 = IAttrValue<int32_t, 0x1B04>;
using IGraphicAttrInt32 = IAttrValue<int32_t, 0x6E11>;
using ITextAttrRealNumber = IAttrValue<ZQReal, 0x1B06>;
using IGraphicAttrRealNumber = IAttrValue<ZQReal, 0x6E12>;
using IGraphicAttrPoint = IAttrValue<ZQPoint, 0x6E1A>;
using ITextAttrString = IAttrValue<ZQString, 0x1B08>;
/// Also on stroke types, corner effects and line ends, as the class of their built-in kind; setting one drops a
/// custom stroke style.
using ITextAttrClassID = IAttrValue<ClassID, 0x1B03>;
using IGraphicAttrClassID = IAttrValue<ClassID, 0x6E0E>;
using ITextAttrNumberingStyle = IAttrValue<ClassID, 0x1A400>;
using ITextAttrStrokeType = IAttrValue<ClassID, 0x1B6E>;
/// A reference, in the database of whoever holds the value.
using ITextAttrUID = IAttrValue<UID, 0x1B01>;
using IGraphicAttrUID = IAttrValue<UID, 0x133>;
using ITextAttrUIDList = IAttrValue<std::vector<UID>, 0x1B1B>;
using ITextAttrBulletChar = IAttrValue<BulletCharValue, 0x1A403>;
using ITextAttrRestartPolicy = IAttrValue<RestartPolicyValue, 0x1A409>;

/// The style of a font. Design axes are whole numbers here; the value keeps them as reals.
class ITextAttrFontStyle : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x1B0D};

    virtual ZQString GetFontStyleName() const = 0;
    virtual int32_t CountDesignAxes() const = 0;
    /// Rounded to the nearest whole number.
    virtual std::vector<int32_t> GetDesignAxes() const = 0;
    /// `flags` is for future use and must be 0.
    virtual void SetFontStyleName(const ZQString& name, int32_t flags) = 0;
    virtual void SetDesignAxes(std::span<const int32_t> axes) = 0;
};

/// The opacity stops of a gradient feather, in the order of their index. Opacities and positions are percentages.
class IOpacityGradientStops : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x1081C};
    static constexpr int32_t kAtTheEnd = -1;

    virtual int32_t CountStops() const = 0;
    // A stop that does not exist gives 0.
    virtual ZQReal GetOpacity(int32_t stop) const = 0;
    virtual ZQReal GetPosition(int32_t stop) const = 0;
    virtual ZQReal GetMidpoint(int32_t stop) const = 0;
    virtual ZQReal GetMidpointRelativeLocation(int32_t stop) const = 0;

    /// Adds a stop of full opacity at position 0 with its midpoint at 50 before `index`, or at the end for kAtTheEnd or
    /// an index beyond the end, and answers its index.
    virtual int32_t AddStop(int32_t index) = 0;
    // These ignore a stop that does not exist.
    virtual void SetOpacity(int32_t stop, ZQReal opacity) = 0;
    /// With `limitToRange`, a position outside 0 to 100 is moved to the nearer end.
    virtual void SetPosition(int32_t stop, ZQReal position, bool limitToRange) = 0;
    virtual void SetMidpoint(int32_t stop, ZQReal midpoint) = 0;
    virtual void SetMidpointRelativeLocation(int32_t stop, ZQReal location) = 0;
};
