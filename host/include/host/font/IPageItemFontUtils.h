#pragma once

#include <optional>

#include "host/core/InterfacePtr.h"

/// A font as a document names it.
struct FontChoice {
    UIDRef family;
    ZQString style;

    bool operator==(const FontChoice&) const = default;
};

/// The font that a page item has apart from any text in it, such as the one that gives a frame grid its cells.
class IPageItemFontUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x14532};

    /// Nothing for an item that was never given a font.
    virtual std::optional<FontChoice> GetFont(const UIDRef& item) const = 0;

    /// Each processes one command. The name is the PostScript name of the face.
    virtual ErrorCode SetFontFamily(const UIDList& items, UID family) const = 0;
    virtual ErrorCode SetFontStyle(const UIDList& items, const ZQString& style) const = 0;
    virtual ErrorCode SetFontName(const UIDList& items, const ZQString& name) const = 0;
};
