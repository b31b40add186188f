/*
 * Saves a font style attribute as an XML element and restores it. FontStyleElement does the
 * reading and writing; this codec finds the attribute's interface and passes it on.
 */
#include "TextStriderImplementationIDs.h"
#include "attributes/CFCAttrImportExport.h"
#include "attributes/FCAttrImpExpUtils.h"
#include "attributes/FontStyleElement.h"
#include "host/core/Assert.h"
#include "plugins/FactoryRecord.h"

namespace {

/// The style of a font by its name, with its design axes as child elements.
class FCAttrImpExpFontStyle final : public CFCAttrImportExport {
public:
    using CFCAttrImportExport::CFCAttrImportExport;

    void Export(ClassID attrClass, IXMLOutStream& stream, const WideString& elementName) override {
        const InterfacePtr<ITextAttrFontStyle> style(this);
        if (!Assert(style, "fontStyle")) return;
        // The number formatter is passed in as a function, so the caller decides how numbers are
        // written.
        FontStyleElement::Write(stream, elementName, attrClass, *style, FCAttrImpExpUtils::NumberToText);
    }

    bool Import(const IQXXMLDOMElement& element) override {
        // Reads the whole element first, so one that cannot be read leaves the style unchanged.
        const auto content = FontStyleElement::Read(element);
        if (!content) return false;
        const InterfacePtr<ITextAttrFontStyle> style(this);
        if (!Assert(style, "newValue")) return false;
        FontStyleElement::Apply(*content, *style);
        return true;
    }
};

const Factory<FCAttrImpExpFontStyle> kFactory(kFCAttrImpExpFontStyleImpl);

}  // namespace
