#pragma once

#include "host/core/InterfacePtr.h"

/// On kFindFontClientBoss: the font to find and the one to change it to. A family comes with its database, so that it
/// can be recognised by name in the other documents of a scope.
class IFindFontCmdData : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x8407};

    virtual void SetFindFontUID(const UIDRef& family) = 0;
    virtual UIDRef GetFindFontUID() const = 0;
    virtual void SetChangeFontUID(const UIDRef& family) = 0;
    virtual UIDRef GetChangeFontUID() const = 0;
    virtual void SetFindFontStyle(const ZQString& style) = 0;
    virtual const ZQString& GetFindFontStyle() const = 0;
    virtual void SetChangeFontStyle(const ZQString& style) = 0;
    virtual const ZQString& GetChangeFontStyle() const = 0;
};
