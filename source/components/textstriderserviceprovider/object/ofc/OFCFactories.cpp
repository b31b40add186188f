#include "object/ofc/OFCFactories.h"

#include "TextStriderIDs.h"
#include "host/layout/Links.h"
#include "object/ofc/AnchoredRoutes.h"
#include "object/ofc/ContentRoutes.h"
#include "object/ofc/EffectRoutes.h"
#include "object/ofc/ExportRoutes.h"
#include "object/ofc/FootnoteRuleRoutes.h"
#include "object/ofc/ItemRoutes.h"
#include "object/ofc/StoryRoutes.h"
#include "object/ofc/TextFrameRoutes.h"
#include "object/ofc/ValueTypes.h"
#include "object/ofc/WrapRoutes.h"

// AttributeTable.def is read five times: for the leaf classes, for the routes, and for each of the three factories.

namespace {

// clang-format off
#define LEAF(Leaf, Base) struct Leaf final : Base { using Inherited = Base; using Inherited::Inherited; };
#define FIND(attribute, Name, Type, ...) LEAF(OFC##Name##Comparer, leafbases::Type::Comparer)
#define ODD(attribute, ChangerName, ComparerName, Type, ...) \
    LEAF(OFC##ChangerName##Changer, leafbases::Type::Changer) \
    LEAF(OFC##ComparerName##Comparer, leafbases::Type::Comparer)
#define BOTH(attribute, Name, ...) ODD(attribute, Name, Name, __VA_ARGS__)
#define RANGE(attribute, Name) LEAF(OFC##Name##Comparer, OFCZQRealRangeComparer)
#include "object/ofc/AttributeTable.def"
// clang-format on

// NOLINTNEXTLINE(readability-function-size): a generated switch, one short case for each row of the table.
const AttributeRoute* FindRoute(ClassID sought) {
    switch (sought.Get()) {
#define BOTH(attribute, Name, Type, Kind, ...)                                     \
    case attribute.Get(): {                                                        \
        static constexpr Kind##Route kRoute(attribute __VA_OPT__(, ) __VA_ARGS__); \
        return &kRoute;                                                            \
    }
#define ALSO BOTH
#define FIND BOTH
#define ODD(attribute, ChangerName, ...) BOTH(attribute, __VA_ARGS__)
#include "object/ofc/AttributeTable.def"
        default:
            return nullptr;
    }
}

/// Not make_unique: a unique_ptr type for each of a thousand leaves takes several times as long to compile.
template <class Leaf, class Base, class... Arguments>
std::unique_ptr<Base> Make(const Arguments&... arguments) {
    return std::unique_ptr<Base>(static_cast<Base*>(new Leaf(arguments...)));
}

}  // namespace

std::unique_ptr<ObjectFCAttributeComparer> CreateComparer(ClassID attribute, const OFCValueRecord& value) {
    const AttributeRoute* route = FindRoute(attribute);
    switch (attribute.Get()) {
// Rows served by the leaves of an earlier row repeat its case: a case for each row keeps the table the one source.
#define BOTH(attribute, Name, ...)                            \
    case attribute.Get(): /* NOLINT(bugprone-branch-clone) */ \
        return Make<OFC##Name##Comparer, ObjectFCAttributeComparer>(*route, value);
#define ALSO BOTH
#define FIND BOTH
#define ODD(attribute, ChangerName, ...) BOTH(attribute, __VA_ARGS__)
#include "object/ofc/AttributeTable.def"
        default:
            return nullptr;
    }
}

std::unique_ptr<ObjectFCAttributeChanger> CreateChanger(ClassID attribute, const OFCValueRecord& value) {
    const AttributeRoute* route = FindRoute(attribute);
    switch (attribute.Get()) {
#define BOTH(attribute, Name, ...)                            \
    case attribute.Get(): /* NOLINT(bugprone-branch-clone) */ \
        return Make<OFC##Name##Changer, ObjectFCAttributeChanger>(*route, value);
#define ALSO BOTH
#define ODD BOTH
#include "object/ofc/AttributeTable.def"
        default:
            return nullptr;
    }
}

std::unique_ptr<ObjectFCAttributeComparer> CreateRangeComparer(ClassID attribute, ZQReal minimum, ZQReal maximum) {
    switch (attribute.Get()) {
#define RANGE(attribute, Name) \
    case attribute.Get():      \
        return Make<OFC##Name##Comparer, ObjectFCAttributeComparer>(*FindRoute(attribute), minimum, maximum);
#include "object/ofc/AttributeTable.def"
        default:
            return nullptr;
    }
}
