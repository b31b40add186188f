/*
 * Converts attributes whose value is a class ID to and from XML text. Four codecs share the
 * conversion and differ in the interface they work on; the stroke type codec also supplies a test
 * that limits which classes count as stroke types.
 */
#include <algorithm>

#include "TextStriderImplementationIDs.h"
#include "attributes/FCValueCodec.h"
#include "host/attribute/AttributeValueInterfaces.h"
#include "host/layout/ItemSettings.h"
#include "plugins/FactoryRecord.h"

namespace {

constexpr char kMissingClassData[] = "iclsIDData";

/// The host's stroke types that a saved query may name.
constexpr ClassID kStrokeTypes[] = {
    ClassID(0x1040C), kSolidStrokeBoss, ClassID(0xB007), ClassID(0xB004), ClassID(0xB006),
    ClassID(0xB005),  ClassID(0xB009),  ClassID(0xB008), ClassID(0xB01A), ClassID(0x5A3A),
    ClassID(0x5A39),  ClassID(0x5A2A),  ClassID(0x5A37), ClassID(0x5A38), ClassID(0x5A3B),
    ClassID(0x5A3C),  ClassID(0x5A3D),  ClassID(0x5A3E), ClassID(0x5A3F),
};

bool IsStrokeType(ClassID stroke) {
    // An exact match against the list; an ID that is not in it is no stroke type, however close
    // its number.
    return std::ranges::find(kStrokeTypes, stroke) != std::end(kStrokeTypes);
}

class FCAttrImpExpClassID final : public FCValueCodec<ITextAttrClassID, ClassText<>, kMissingClassData> {
public:
    using FCValueCodec::FCValueCodec;
};

class FCAttrImpExpNumberingStyle final : public FCValueCodec<ITextAttrNumberingStyle, ClassText<>, kMissingClassData> {
public:
    using FCValueCodec::FCValueCodec;
};

// The one codec here that passes a predicate to ClassText; the others use its default. A new
// stroke type has to be added to kStrokeTypes to satisfy it.
class FCAttrImpExpStrokeType final
    : public FCValueCodec<ITextAttrStrokeType, ClassText<IsStrokeType>, kMissingClassData> {
public:
    using FCValueCodec::FCValueCodec;
};

class FCGraphicAttrImpExpClassID final : public FCValueCodec<IGraphicAttrClassID, ClassText<>, kMissingClassData> {
public:
    using FCValueCodec::FCValueCodec;
};

const Factory<FCAttrImpExpClassID> kClassFactory(kFCAttrImpExpClassIDImpl);
const Factory<FCAttrImpExpNumberingStyle> kNumberingStyleFactory(kFCAttrImpExpNumberingStyleImpl);
const Factory<FCAttrImpExpStrokeType> kStrokeTypeFactory(kFCAttrImpExpStrokeTypeImpl);
const Factory<FCGraphicAttrImpExpClassID> kGraphicClassFactory(kFCGraphicAttrImpExpClassIDImpl);

}  // namespace
