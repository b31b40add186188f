#pragma once

#include "IFCQueryAttrImpExp.h"

/// Writes and reads the element of the font codec for a boss without that codec. It makes no find-side test.
class FCFontUIDHandler final : public IFCQueryAttrImpExp {
public:
    /// Writes nothing for a family that is not there, and reports only one whose plain style has no font.
    void Export(const IZQUnknown* attrBoss, ClassID attrClass, IXMLOutStream& stream,
                const WideString& elementName) override;
    InterfacePtr<IZQUnknown> Import(const IQXXMLDOMElement& element) override;
};
