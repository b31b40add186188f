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
        const ClassID boss = GetClass(object);
        const bool isElement = boss == kXMLElementBoss || boss == kXMLStartTagBoss;
        return isElement ? XMLReference(GetUIDRef(object)) : XMLReference();
    }
};

const BossTable kBosses{{kUtilsBoss, {Host<XMLScriptUtils>()}}};

}  // namespace
}  // namespace standin
