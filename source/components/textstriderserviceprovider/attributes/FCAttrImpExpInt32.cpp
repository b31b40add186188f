/*
 * Converts 32-bit whole number attributes of text and graphics to and from XML text, with one text
 * form for both.
 */
#include "TextStriderImplementationIDs.h"
#include "attributes/FCValueCodec.h"
#include "host/attribute/AttributeValueInterfaces.h"
#include "plugins/FactoryRecord.h"

namespace {

constexpr char kMissingInt32Data[] = "iInt32Data";

using Int32Text = WholeNumberText<int32_t, true>;

class FCAttrImpExpInt32 final : public FCValueCodec<ITextAttrInt32, Int32Text, kMissingInt32Data> {
public:
    using FCValueCodec::FCValueCodec;
};

class FCGraphicAttrImpExpInt32 final : public FCValueCodec<IGraphicAttrInt32, Int32Text, kMissingInt32Data> {
public:
    using FCValueCodec::FCValueCodec;
};

// Each codec has an implementation ID of its own, so text and graphic attributes name different
// ones.
const Factory<FCAttrImpExpInt32> kTextFactory(kFCAttrImpExpInt32Impl);
const Factory<FCGraphicAttrImpExpInt32> kGraphicFactory(kFCGraphicAttrImpExpInt32Impl);

}  // namespace
