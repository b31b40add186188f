#pragma once

#include <span>
#include <vector>

#include "host/core/DataInterfaces.h"
#include "host/core/ObjectModel.h"

namespace standin {

/// One interface of a boss, and who implements it: a plug-in, through its factory, or the host.
struct InterfaceDefinition {
    ZQIID iid;
    ImplementationID moduleImplementation;
    IZQUnknown* (*createInHost)(IZQUnknown* boss) = nullptr;
};

template <class Interface>
constexpr InterfaceDefinition Module(ImplementationID implementation, ZQIID iid = Interface::kIID) {
    return {iid, implementation};
}

template <class Implementation>
constexpr InterfaceDefinition Host(ZQIID iid = Implementation::kIID) {
    return {iid, {}, [](IZQUnknown* boss) -> IZQUnknown* { return new Implementation(boss); }};
}

template <class DataInterface>
constexpr InterfaceDefinition Data(ZQIID iid = DataInterface::kIID) {
    return Host<DataHolder<DataInterface>>(iid);
}

struct BossDefinition {
    ClassID boss;
    std::vector<InterfaceDefinition> interfaces;
};

/// Defines bosses by being constructed, once, at start-up. Rows of one class add up, whichever table they stand in:
/// that is how an area of the host, or the module, adds its interfaces to another's boss.
///
///     const BossTable kBosses{
///         {kFindTextCmdBoss, {Module<ICommand>(kFindTextCmdImpl), Data<IIntData>()}},
///         {kUtilsBoss, {Host<TextUtils>()}},
///     };
struct BossTable {
    BossTable(std::initializer_list<BossDefinition> definitions);
    /// Gives each of `bosses` the same interfaces.
    BossTable(std::span<const ClassID> bosses, const std::vector<InterfaceDefinition>& interfaces);
};

void AddBossDefinition(const BossDefinition& definition);
/// Nil for an unknown class.
const BossDefinition* FindBossDefinition(ClassID boss);
/// Ordered by class.
std::vector<const BossDefinition*> AllBossDefinitions();
std::vector<ClassID> ClassesWithInterface(ZQIID iid);

}  // namespace standin
