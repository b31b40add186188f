#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/attribute/AttributeValueInterfaces.h"
#include "host/xml/XMLDOM.h"
#include "host/xml/XMLOutStream.h"

/// The element of a font style, which the font style codec and its fallback handler share:
///
///     <TextAttribute cls_id="6914" value="Bold">
///       <axes value="700"/>
///       <axes value="100"/>
///     </TextAttribute>
///
/// with one "axes" child for each design axis, in axis order.
namespace FontStyleElement {

using AxisText = std::function<WideString(int32_t)>;

void Write(IXMLOutStream& stream, const WideString& elementName, ClassID attrClass, const ITextAttrFontStyle& style,
           const AxisText& axisText);

struct Content {
    ZQString name;
    std::vector<int32_t> axes;
};

/// Nothing when the element lacks "value". Only elements named "axes" exactly, with a "value", count as axes; their
/// values are converted without a check.
std::optional<Content> Read(const IQXXMLDOMElement& element);

/// Sets the name, and the axes when the element had any: without them the style keeps the axes that it has.
void Apply(const Content& content, ITextAttrFontStyle& style);

}  // namespace FontStyleElement
