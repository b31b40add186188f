#pragma once

#include <memory>

#include "host/font/IZQFont.h"

inline constexpr ZQIID IID_IROSFONTGROUPSCACHE{0x841E};

/// The installed CID-keyed fonts of one character collection, and which of them supplies each CID.
class IROFontsGroup {
public:
    virtual ~IROFontsGroup() = default;

    virtual void AddFont(InterfacePtr<IZQFont> font) = 0;
    /// Once, after the last AddFont: sorts the fonts, the latest supplement first, and gives each CID to the first of
    /// them that holds it.
    virtual void Initialize() = 0;

    virtual int32_t GetFontCount() const = 0;
    virtual InterfacePtr<IZQFont> QueryFont(int32_t index) const = 0;
    /// Nil for an empty group.
    virtual InterfacePtr<IZQFont> QueryFirstFont() const = 0;

    /// Asserts unless Initialize has run, as the operations below do. Always 0.
    virtual int32_t CheckInitialized() const = 0;
    /// The table of the covered CIDs, an entry for each, ascending. A font's missing glyph is not in it.
    virtual int32_t GetRangeCount() const = 0;
    virtual int32_t GetRangeStart(int32_t index) const = 0;
    virtual IZQFont* GetRangeFont(int32_t index) const = 0;
    /// The index of the entry of `cid`, or -1.
    virtual int32_t FindRange(int32_t cid) const = 0;
};

/// On the session: a group for every character collection that is installed.
class IROSFontGroupsCache : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IROSFONTGROUPSCACHE;

    /// That of the font manager when the groups were made; -1 while there are none.
    virtual int32_t GetChangeCounter() const = 0;
    virtual void RebuildIfChanged() = 0;
    virtual void Clear() = 0;
    /// Nil when no font is of that collection. A group stays valid after the cache is rebuilt.
    virtual std::shared_ptr<const IROFontsGroup> QueryGroup(const ZQString& registry, const ZQString& ordering) = 0;
};
