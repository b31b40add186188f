/*
 * Writes and reads a font style element from outside the boss. Export queries the style on the
 * boss that it is given and lends NumberToString to FontStyleElement to format the axes. Import
 * creates a new boss of the class named in the element, fills it and returns it.
 */
#include "attributes/FCFontStyleHandler.h"

#include <locale>
#include <sstream>

#include "attributes/FCAttrImpExpUtils.h"
#include "attributes/FontStyleElement.h"
#include "host/core/ObjectModel.h"

void FCFontStyleHandler::Export(const IZQUnknown* attrBoss, ClassID attrClass, IXMLOutStream& stream,
                                const WideString& elementName) {
    const InterfacePtr<ITextAttrFontStyle> style(attrBoss);
    if (!style) return;
    FontStyleElement::Write(stream, elementName, attrClass, *style, [this](int32_t axis) {
        WideString text;
        NumberToString(&axis, &text);
        return text;
    });
}

InterfacePtr<IZQUnknown> FCFontStyleHandler::Import(const IQXXMLDOMElement& element) {
    const auto attrClass = FCAttrImpExpUtils::ReadClass(element);
    const auto content = FontStyleElement::Read(element);
    // Both are tested before the object is created, so a refused element creates nothing.
    if (!attrClass || !content) return nullptr;
    const auto style = CreateObject<ITextAttrFontStyle>(*attrClass);
    if (!style) return nullptr;
    FontStyleElement::Apply(*content, *style);
    return InterfacePtr<IZQUnknown>(style);
}

void FCFontStyleHandler::NumberToString(const int32_t* value, WideString* text) const {
    // The application's global locale may group digits; a query must read the same everywhere.
    std::wostringstream stream;
    // This must precede the output: under a grouping locale, 1200 could come out as "1,200".
    stream.imbue(std::locale::classic());
    stream << *value;
    const std::wstring digits = stream.str();
    text->assign(digits.begin(), digits.end());
}
