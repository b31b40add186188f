#include "attribute/AttributeBoss.h"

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
    return {attribute.id, {Host<AttributeData>()}};
}

}  // namespace standin
