#pragma once

#include <optional>

#include "host/xml/XMLDOM.h"
#include "host/xml/XMLOutStream.h"

/// The text forms of the values in attribute elements, and the steps that every codec shares. Conversions ignore the
/// C locale; a checked one refuses trailing characters, overflow, inf and nan.
namespace FCAttrImpExpUtils {

/// Signed decimal.
WideString NumberToText(int32_t number);
/// The shortest text that reads back as the same number, in the fixed or the exponent form, whichever is shorter.
WideString RealToText(ZQReal real);

std::optional<int32_t> ReadCheckedNumber(const WideString& text);
/// What an unchecked conversion gives: 0 for text that is not a whole number.
int32_t ReadNumber(const WideString& text);
std::optional<ZQReal> ReadCheckedReal(const WideString& text);

/// The value of the attribute of that name; nil when the element has no attributes or not that one.
const WideString* FindDataAttribute(const IQXXMLDOMElement& element, const WideString& name);

/// "cls_id" with the attribute's class, followed by `data`.
XMLAttributeList WithClass(ClassID attrClass, XMLAttributeList data);
/// Opens an element with "cls_id" and `data` and closes it at once.
void WriteAttributeElement(IXMLOutStream& stream, const WideString& elementName, ClassID attrClass,
                           XMLAttributeList data);

/// The class that "cls_id" names, converted without a check; nothing when the element lacks it.
std::optional<ClassID> ReadClass(const IQXXMLDOMElement& element);

}  // namespace FCAttrImpExpUtils
