/*
 * Writes a font style as an element with one child for each design axis, and reads it back in two
 * steps. Read gathers the element into a Content and touches no style; Apply then stores that
 * Content on one. A caller can thus find out that an element is unusable before it changes
 * anything.
 */
#include "attributes/FontStyleElement.h"

#include "attributes/FCAttrImpExpUtils.h"
#include "host/core/StringUtils.h"
#include "queries/SavedQueryXMLNames.h"

namespace FontStyleElement {
namespace {

namespace names = SavedQueryXMLNames;

/// The value of an "axes" child, if `node` is one.
const WideString* AxisValueOf(const IQXXMLDOMNode& node) {
    const IQXXMLDOMElement* child = node.AsElement();
    if (!child || child->GetNodeName() != names::kAxes) return nullptr;
    return FCAttrImpExpUtils::FindDataAttribute(*child, names::kValue);
}

}  // namespace

void Write(IXMLOutStream& stream, const WideString& elementName, ClassID attrClass, const ITextAttrFontStyle& style,
           const AxisText& axisText) {
    stream.Push(elementName,
                FCAttrImpExpUtils::WithClass(attrClass, {{names::kValue, ToWide(style.GetFontStyleName())}}), true);
    if (style.CountDesignAxes() >= 1) {
        for (const int32_t axis : style.GetDesignAxes())
            stream.WriteElement(names::kAxes, {{names::kValue, axisText(axis)}}, true);
    }
    stream.Pop(true);
}

std::optional<Content> Read(const IQXXMLDOMElement& element) {
    const WideString* name = FCAttrImpExpUtils::FindDataAttribute(element, names::kValue);
    if (!name) return std::nullopt;
    Content content{ToUTF8(*name)};
    for (int32_t i = 0; i < element.GetChildCount(); ++i) {
        // Children that give no value leave no gap: the values 700, none and 100 are read as the
        // two axes 700 and 100, so the last one moves up a place.
        if (const WideString* axis = AxisValueOf(*element.GetChild(i))) {
            content.axes.push_back(FCAttrImpExpUtils::ReadNumber(*axis));
        }
    }
    return content;
}

void Apply(const Content& content, ITextAttrFontStyle& style) {
    style.SetFontStyleName(content.name, 0);
    if (!content.axes.empty()) style.SetDesignAxes(content.axes);
}

}  // namespace FontStyleElement
