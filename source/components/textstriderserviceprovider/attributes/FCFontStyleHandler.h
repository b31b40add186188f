#pragma once

#include "IFCQueryAttrImpExp.h"

/// Writes and reads the element of the font style codec for a boss without that codec.
class FCFontStyleHandler final : public IFCQueryAttrImpExp {
public:
    void Export(const IZQUnknown* attrBoss, ClassID attrClass, IXMLOutStream& stream,
                const WideString& elementName) override;
    /// Unlike the codec, it needs "cls_id" as well as "value".
    InterfacePtr<IZQUnknown> Import(const IQXXMLDOMElement& element) override;

    /// A design axis, as plain signed decimal.
    virtual void NumberToString(const int32_t* value, WideString* text) const;
};
