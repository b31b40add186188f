/*
 * Holds the font to find and the font to change to, each as a family and a style, for the
 * find-font client to read. The setters store what they are given unchecked, and a style that was
 * never set reads back as an empty string.
 */
#include "IFindFontCmdData.h"
#include "TextStriderImplementationIDs.h"
#include "plugins/FactoryRecord.h"

namespace {

class FindFontCmdData final : public CZQUnknown<IFindFontCmdData> {
public:
    using CZQUnknown::CZQUnknown;

    void SetFindFontUID(const UIDRef& family) override { fFindFamily = family; }
    UIDRef GetFindFontUID() const override { return fFindFamily; }
    void SetChangeFontUID(const UIDRef& family) override { fChangeFamily = family; }
    UIDRef GetChangeFontUID() const override { return fChangeFamily; }
    void SetFindFontStyle(const ZQString& style) override { fFindStyle = style; }
    // Refers to the field itself, so a later set changes what the caller sees.
    const ZQString& GetFindFontStyle() const override { return fFindStyle; }
    void SetChangeFontStyle(const ZQString& style) override { fChangeStyle = style; }
    const ZQString& GetChangeFontStyle() const override { return fChangeStyle; }

private:
    UIDRef fFindFamily;
    ZQString fFindStyle;
    UIDRef fChangeFamily;
    ZQString fChangeStyle;
};

const Factory<FindFontCmdData> kFactory(kFindFontCmdDataImpl);

}  // namespace
