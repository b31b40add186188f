/*
 * Converts 16-bit whole number attributes of text and graphics to and from XML text, with one text
 * form for both.
 */
#include "TextStriderImplementationIDs.h"
#include "attributes/FCValueCodec.h"
#include "host/attribute/AttributeValueInterfaces.h"
#include "plugins/FactoryRecord.h"

namespace {

constexpr char kMissingInt16Data[] = "iInt16Data";

using Int16Text = WholeNumberText<int16_t, true>;

// Differs from the graphic codec below only in the interface that holds the value.
class FCAttrImpExpInt16 final : public FCValueCodec<ITextAttrInt16, Int16Text, kMissingInt16Data> {
public:
    using FCValueCodec::FCValueCodec;
};

class FCGraphicAttrImpExpInt16 final : public FCValueCodec<IGraphicAttrInt16, Int16Text, kMissingInt16Data> {
public:
    using FCValueCodec::FCValueCodec;
};

const Factory<FCAttrImpExpInt16> kTextFactory(kFCAttrImpExpInt16Impl);
const Factory<FCGraphicAttrImpExpInt16> kGraphicFactory(kFCGraphicAttrImpExpInt16Impl);

}  // namespace
