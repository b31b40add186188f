/*
 * Converts numbers to and from attribute text, and writes and reads the parts of an attribute
 * element that the codecs have in common. WriteAttributeElement puts the class in front through
 * WithClass, and ReadClass gets it back through FindDataAttribute.
 */
#include "attributes/FCAttrImpExpUtils.h"

#include <charconv>

#include "host/core/StringUtils.h"
#include "queries/SavedQueryXMLNames.h"

namespace FCAttrImpExpUtils {

WideString NumberToText(int32_t number) {
    return ToWide(std::to_string(number));
}

WideString RealToText(ZQReal real) {
    char digits[32];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), real);
    // std::to_chars writes no terminating zero, so the text is bounded by the end pointer that it
    // returned.
    return error == std::errc() ? ToWide({digits, end}) : WideString();
}

std::optional<int32_t> ReadCheckedNumber(const WideString& text) {
    return StringUtils::GetAsNumber(ToUTF8(text));
}

int32_t ReadNumber(const WideString& text) {
    return ReadCheckedNumber(text).value_or(0);
}

std::optional<ZQReal> ReadCheckedReal(const WideString& text) {
    return StringUtils::GetAsReal(ToUTF8(text));
}

const WideString* FindDataAttribute(const IQXXMLDOMElement& element, const WideString& name) {
    const IQXXMLDOMAttributes* attributes = element.GetAttributes();
    const IQXXMLDOMAttribute* attribute = attributes ? attributes->GetNamedItem(name) : nullptr;
    // This points at the DOM's own string, not at a copy, so it must not be used after the DOM has
    // gone.
    return attribute ? &attribute->GetValue() : nullptr;
}

XMLAttributeList WithClass(ClassID attrClass, XMLAttributeList data) {
    // A class with the top bit set is written as a negative number: 0x80000001 becomes
    // "-2147483647", and the cast in ReadClass restores the same bits.
    data.insert(data.begin(), {SavedQueryXMLNames::kClsId, NumberToText(static_cast<int32_t>(attrClass.Get()))});
    return data;
}

void WriteAttributeElement(IXMLOutStream& stream, const WideString& elementName, ClassID attrClass,
                           XMLAttributeList data) {
    stream.Push(elementName, WithClass(attrClass, std::move(data)), true);
    stream.Pop(true);
}

std::optional<ClassID> ReadClass(const IQXXMLDOMElement& element) {
    const WideString* text = FindDataAttribute(element, SavedQueryXMLNames::kClsId);
    if (!text) return std::nullopt;
    return ClassID(static_cast<uint32_t>(ReadNumber(*text)));
}

}  // namespace FCAttrImpExpUtils
