#include "attribute/AttributeBoss.h"

#include "attribute/AttributeValueInterfaces.h"

namespace standin {
namespace {

class AttributeData final : public DataHolder<IAttributeData> {
public:
    explicit AttributeData(IZQUnknown* boss) : DataHolder(boss) {
        DataHolder::Set(AttributeCatalogue::GetZeroValue(AttributeCatalogue::Find(GetClass(boss))->type.kind));
    }
};

}  // namespace

BossDefinition DefineAttributeBoss(const AttributeInfo& attribute) {
    BossDefinition definition{attribute.id, {Host<AttributeData>()}};
    std::ranges::copy(DefineValueInterfaces(attribute.type), std::back_inserter(definition.interfaces));
    if (const auto codec = DefineAttributeCodec(attribute)) definition.interfaces.push_back(*codec);
    return definition;
}

}  // namespace standin
