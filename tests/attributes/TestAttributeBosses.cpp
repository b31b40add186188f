/*
 * Defines the test bosses while static objects are initialised, so that tests can create them by
 * class ID. The named ones get a value and perhaps a codec through Interfaces; the numbered ones
 * get a codec and nothing else.
 */
#include "attributes/TestAttributeBosses.h"

#include "IFCAttrImportExport.h"
#include "TextStriderImplementationIDs.h"
#include "attribute/AttributeValueInterfaces.h"
#include "attributes/CodecImpls.h"
#include "host/attribute/EnumAttributes.h"

namespace {

using namespace standin;

// Without a codec ID the last interface is left out, which is how the two codec-less bosses arise.
std::vector<InterfaceDefinition> Interfaces(const ValueType& type, ImplementationID codec = {}) {
    std::vector<InterfaceDefinition> interfaces{Data<IAttributeData>()};
    std::ranges::copy(DefineValueInterfaces(type), std::back_inserter(interfaces));
    if (codec) interfaces.push_back(Module<IFCAttrImportExport>(codec));
    return interfaces;
}

const BossTable kBosses{
    {kTestBulletCharBoss, Interfaces({ValueKind::kBulletChar}, kFCAttrImpExpBulletCharImpl)},
    {kTestRestartPolicyBoss, Interfaces({ValueKind::kRestartPolicy}, kFCAttrImpExpRestartPolicyImpl)},
    {kTestClassBoss, Interfaces({ValueKind::kClass}, kFCAttrImpExpClassIDImpl)},
    {kTestNumberingStyleBoss, Interfaces({ValueKind::kClass}, kFCAttrImpExpNumberingStyleImpl)},
    {kTestKashidaBoss,
     Interfaces({.kind = ValueKind::kEnum, .enumInterface = IKashidaAttr::kIID}, kFCAttrImpExpEnumKashidaAttrImpl)},
    {kTestFontStyleWithoutCodecBoss, Interfaces({ValueKind::kFontStyle})},
    {kTestFontWithoutCodecBoss, Interfaces({ValueKind::kReference, ResourceKind::kFontFamily})},
};

/// Defines a boss without a value interface for each codec.
struct BossesWithoutValue {
    // Row i of kCodecImpls gets class 0x7F0300 + i, the numbering that CodecImportTest.cpp
    // repeats. The table is constexpr, so it is ready before this constructor runs.
    BossesWithoutValue() {
        uint32_t boss = kFirstTestBossWithoutValue;
        for (const CodecImpl& codec : kCodecImpls)
            AddBossDefinition({ClassID(boss++), {Module<IFCAttrImportExport>(codec.impl)}});
    }
} const kBossesWithoutValue;

}  // namespace
