/*
 * Carries a string attribute in "value", converting between the host's UTF-8 string and wide text.
 * FCValueCodec does the rest.
 */
#include "TextStriderImplementationIDs.h"
#include "attributes/FCValueCodec.h"
#include "host/attribute/AttributeValueInterfaces.h"
#include "host/core/StringUtils.h"
#include "plugins/FactoryRecord.h"

namespace {

constexpr char kMissingString[] = "iTextString";

/// As it stands; every text is accepted, the empty one too.
struct StringText {
    static WideString Write(const ZQString& value) { return ToWide(value); }
    // An empty optional would mean refusal, so empty text comes back as an optional that holds an
    // empty string.
    static std::optional<ZQString> Read(const WideString& text) { return ToUTF8(text); }
};

class FCAttrImpExpString final : public FCValueCodec<ITextAttrString, StringText, kMissingString> {
public:
    using FCValueCodec::FCValueCodec;
};

const Factory<FCAttrImpExpString> kFactory(kFCAttrImpExpStringImpl);

}  // namespace
