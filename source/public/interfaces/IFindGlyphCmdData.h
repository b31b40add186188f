#pragma once

#include "IFindChangeOptions.h"

/// On the commands that set the whole find or change glyph at once.
class IFindGlyphCmdData : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x840A};

    virtual int32_t GetGlyphID() const = 0;
    virtual void SetGlyphID(int32_t glyph) = 0;
    /// The database of the font attributes. Set it before them.
    virtual IDataBase* GetTargetDB() const = 0;
    virtual void SetTargetDB(IDataBase* database) = 0;
    virtual const AttributeBossList* GetFontAttributes() const = 0;
    virtual void SetFontAttributes(const AttributeBossList* list) = 0;
    virtual bool GetROSFlag() const = 0;
    virtual void SetROSFlag(bool on) = 0;
    virtual const ROSNames& GetROSNames() const = 0;
    virtual void SetROSNames(const ROSNames& names) = 0;
};
