/*
 * Two codecs, one for a text attribute and one for a graphic attribute, that carry a single real
 * number in "value". FCValueCodec supplies Export and Import for both, and they differ only in the
 * value interface that they query.
 */
#include "TextStriderImplementationIDs.h"
#include "attributes/FCValueCodec.h"
#include "host/attribute/AttributeValueInterfaces.h"
#include "plugins/FactoryRecord.h"

namespace {

// A named array because a string literal cannot be a template argument.
constexpr char kMissingRealData[] = "iRNData";

struct RealText {
    static WideString Write(ZQReal value) { return FCAttrImpExpUtils::RealToText(value); }
    // An empty result, as for "1.5x", makes the codec's Import return false before it sets
    // anything.
    static std::optional<ZQReal> Read(const WideString& text) { return FCAttrImpExpUtils::ReadCheckedReal(text); }
};

class FCAttrImpExpRealNumber final : public FCValueCodec<ITextAttrRealNumber, RealText, kMissingRealData> {
public:
    using FCValueCodec::FCValueCodec;
};

class FCGraphicAttrImpExpRealNumber final : public FCValueCodec<IGraphicAttrRealNumber, RealText, kMissingRealData> {
public:
    using FCValueCodec::FCValueCodec;
};

const Factory<FCAttrImpExpRealNumber> kTextFactory(kFCAttrImpExpRealNumberImpl);
const Factory<FCGraphicAttrImpExpRealNumber> kGraphicFactory(kFCGraphicAttrImpExpRealNumberImpl);

}  // namespace
