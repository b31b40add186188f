/*
 * Carries a point between the boss of a page item's attribute and one XML element. Export queries
 * the point interface on its own boss and writes both coordinates as real numbers in text. Import
 * parses both texts before it queries that interface, so an element that is refused leaves the
 * point as it was.
 */
#include "TextStriderImplementationIDs.h"
#include "attributes/CFCAttrImportExport.h"
#include "attributes/FCAttrImpExpUtils.h"
#include "host/attribute/AttributeValueInterfaces.h"
#include "host/core/Assert.h"
#include "plugins/FactoryRecord.h"
#include "queries/SavedQueryXMLNames.h"

namespace {

using namespace FCAttrImpExpUtils;
namespace names = SavedQueryXMLNames;

/// A point of a page item, as "XValue" and "YValue".
class FCGraphicAttrImpExpPoint final : public CFCAttrImportExport {
public:
    using CFCAttrImportExport::CFCAttrImportExport;

    void Export(ClassID attrClass, IXMLOutStream& stream, const WideString& elementName) override {
        const InterfacePtr<IGraphicAttrPoint> point(this);
        if (!Assert(point, "iPointData")) return;
        const ZQPoint value = point->Get();
        WriteAttributeElement(stream, elementName, attrClass,
                              {{names::kXValue, RealToText(value.x)}, {names::kYValue, RealToText(value.y)}});
    }

    bool Import(const IQXXMLDOMElement& element) override {
        const WideString* xText = FindDataAttribute(element, names::kXValue);
        const WideString* yText = FindDataAttribute(element, names::kYValue);
        // Half a point is refused too: a coordinate that is left out does not count as 0.
        if (!xText || !yText) return false;
        const auto x = ReadCheckedReal(*xText);
        // The y text is parsed only once x has converted. With "12.5" and "abc", x holds 12.5, y
        // is empty, and the next test returns false.
        const auto y = x ? ReadCheckedReal(*yText) : std::nullopt;
        if (!x || !y) return false;
        const InterfacePtr<IGraphicAttrPoint> point(this);
        if (!Assert(point, "newValue")) return false;
        point->Set({*x, *y});
        return true;
    }
};

const Factory<FCGraphicAttrImpExpPoint> kFactory(kFCGraphicAttrImpExpPointImpl);

}  // namespace
