/*
 * Converts boolean attributes of text and graphics to and from XML text. Both codecs share one
 * text form and differ in the interface that holds the value.
 */
#include "TextStriderImplementationIDs.h"
#include "attributes/FCValueCodec.h"
#include "host/attribute/AttributeValueInterfaces.h"
#include "plugins/FactoryRecord.h"

namespace {

// A named array, since a string literal cannot itself be a template argument.
constexpr char kMissingBoolData[] = "iBoolData";

/// "1" and "0". Any number but 0 reads as true; text that is not a number reads as false.
struct BooleanText {
    static WideString Write(bool value) { return value ? U"1" : U"0"; }
    // The optional is never empty: "7" gives true, "abc" gives false.
    static std::optional<bool> Read(const WideString& text) { return FCAttrImpExpUtils::ReadNumber(text) != 0; }
};

class FCAttrImExpBoolean final : public FCValueCodec<ITextAttrBoolean, BooleanText, kMissingBoolData> {
public:
    using FCValueCodec::FCValueCodec;
};

class FCGraphicAttrImpExpBoolean final : public FCValueCodec<IGraphicAttrBoolean, BooleanText, kMissingBoolData> {
public:
    using FCValueCodec::FCValueCodec;
};

const Factory<FCAttrImExpBoolean> kTextFactory(kFCAttrImExpBooleanImpl);
const Factory<FCGraphicAttrImpExpBoolean> kGraphicFactory(kFCGraphicAttrImpExpBooleanImpl);

}  // namespace
