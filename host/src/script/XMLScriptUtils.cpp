#include "core/BossTable.h"
#include "host/core/Session.h"
#include "host/script/IXMLScriptUtils.h"
#include "xml/DocumentStructure.h"

namespace standin {
namespace {

class XMLScriptUtils final : public CZQUnknown<IXMLScriptUtils> {
public:
    using CZQUnknown::CZQUnknown;

    XMLReference GetXMLReference(IScript* object) const override {
        return GetClass(object) == kXMLElementBoss ? XMLReference(GetUIDRef(object)) : XMLReference();
    }
};

const BossTable kBosses{{kUtilsBoss, {Host<XMLScriptUtils>()}}};

}  // namespace
}  // namespace standin
