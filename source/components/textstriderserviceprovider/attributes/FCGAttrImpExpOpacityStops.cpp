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

struct ReadStop {
    ZQReal opacity;
    ZQReal position;
    ZQReal midpoint;
    ZQReal midpointRelativeLocation;
};

/// The midpoint's relative location, 0 when the child leaves it out or it does not convert: it is part of what a stop
/// is compared by, so a query must bring back the one that it was saved with.
ZQReal ReadRelativeLocation(const IQXXMLDOMElement& element) {
    const WideString* text = FindDataAttribute(element, names::kMidpointRelLoc);
    return text ? ReadCheckedReal(*text).value_or(0) : 0;
}

/// A stop is read from an "opacitygradientstops" child with an opacity, a position and a midpoint that convert.
std::optional<ReadStop> ReadStopElement(const IQXXMLDOMNode& node) {
    const IQXXMLDOMElement* element = node.AsElement();
    if (!element || element->GetNodeName() != names::kOpacityGradientStops) return std::nullopt;
    const WideString* texts[] = {
        FindDataAttribute(*element, names::kOpacity),
        FindDataAttribute(*element, names::kPosition),
        FindDataAttribute(*element, names::kMidpoint),
    };
    ZQReal reals[std::size(texts)] = {};
    for (size_t i = 0; i < std::size(texts); ++i) {
        const auto real = texts[i] ? ReadCheckedReal(*texts[i]) : std::nullopt;
        if (!real) return std::nullopt;
        reals[i] = *real;
    }
    return ReadStop{reals[0], reals[1], reals[2], ReadRelativeLocation(*element)};
}

/// The opacity stops of a gradient feather, one child element each; "value" tells their number, for the reader.
class FCGraphicAttrImpExpOpacityStops final : public CFCAttrImportExport {
public:
    using CFCAttrImportExport::CFCAttrImportExport;

    void Export(ClassID attrClass, IXMLOutStream& stream, const WideString& elementName) override {
        const InterfacePtr<IOpacityGradientStops> stops(this);
        if (!Assert(stops, "iOpacityGradientStops")) return;
        const int32_t count = stops->CountStops();
        stream.Push(elementName, WithClass(attrClass, {{names::kValue, NumberToText(count)}}), true);
        for (int32_t i = 0; i < count; ++i) {
            stream.WriteElement(names::kOpacityGradientStops,
                                {{names::kOpacity, RealToText(stops->GetOpacity(i))},
                                 {names::kPosition, RealToText(stops->GetPosition(i))},
                                 {names::kMidpoint, RealToText(stops->GetMidpoint(i))},
                                 {names::kMidpointRelLoc, RealToText(stops->GetMidpointRelativeLocation(i))}},
                                true);
        }
        stream.Pop(true);
    }

    /// The stops read are added to those that the boss holds. A child that is no complete stop is skipped.
    bool Import(const IQXXMLDOMElement& element) override {
        if (element.GetChildCount() == 0) return false;
        const InterfacePtr<IOpacityGradientStops> stops(this);
        if (!Assert(stops, "newValue")) return false;
        for (int32_t i = 0; i < element.GetChildCount(); ++i) {
            const auto read = ReadStopElement(*element.GetChild(i));
            if (!read) continue;
            const int32_t stop = stops->AddStop(IOpacityGradientStops::kAtTheEnd);
            stops->SetOpacity(stop, read->opacity);
            stops->SetPosition(stop, read->position, true);
            stops->SetMidpoint(stop, read->midpoint);
            stops->SetMidpointRelativeLocation(stop, read->midpointRelativeLocation);
        }
        return stops->CountStops() > 0;
    }
};

const Factory<FCGraphicAttrImpExpOpacityStops> kFactory(kFCGraphicAttrImpExpOpacityStopsImpl);

}  // namespace
