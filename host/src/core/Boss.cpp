/*
 * Creates objects from boss definitions and hands out their interfaces under a single reference
 * count. QueryInterface finds the slot of an interface, and GetImplementation fills it on first
 * use, through the host's function or the plug-in's factory. The last Release destroys the
 * implementations together with the boss. The registry of factories kept here is needed for
 * destruction as well as creation, so it has to outlive the objects.
 */
#include "core/Boss.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <unordered_map>

#include "core/Environment.h"
#include "host/core/Assert.h"

namespace standin {
namespace {

std::unordered_map<ImplementationID, ImplementationFactory> gFactories;
std::vector<ImplementationID> gRegistrationOrder;

}  // namespace

void factories::Add(ImplementationID id, const ImplementationFactory& factory) {
    // A second registration of an ID leaves the first factory in place and does not enter the
    // order again.
    if (Assert(gFactories.emplace(id, factory).second, "Implementation registered twice")) {
        gRegistrationOrder.push_back(id);
    }
}

const ImplementationFactory* factories::Find(ImplementationID id) {
    const auto found = gFactories.find(id);
    // The address holds until Clear, since growth of the map does not move its elements.
    return found == gFactories.end() ? nullptr : &found->second;
}

const std::vector<ImplementationID>& factories::Registered() {
    return gRegistrationOrder;
}

void factories::Clear() {
    gFactories.clear();
    gRegistrationOrder.clear();
}

InterfacePtr<Boss> Boss::Create(ClassID boss) {
    if (boss == TheEnvironment().faults.uncreatableClass) return nullptr;
    const BossDefinition* definition = FindBossDefinition(boss);
    if (!definition) return nullptr;
    // The slots begin right behind the Boss, so its size must be a multiple of their alignment.
    static_assert(sizeof(Boss) % alignof(IZQUnknown*) == 0);
    // With 8-byte pointers, a definition of three interfaces takes 24 bytes beyond the Boss
    // itself.
    void* memory = ::operator new(sizeof(Boss) + definition->interfaces.size() * sizeof(IZQUnknown*));
    // The count starts at 1, and Adopt takes over that reference instead of adding one.
    return InterfacePtr<Boss>::Adopt(new (memory) Boss(*definition));
}

Boss::Boss(const BossDefinition& definition) : fDefinition(definition), fSlotCount(definition.interfaces.size()) {
    // The slots are raw memory until now. Nil stands for an implementation not yet made, which
    // both GetImplementation and the destructor rely on.
    std::uninitialized_fill_n(Implementations().data(), Implementations().size(), nullptr);
}

Boss::~Boss() {
    // Expires the token first, so that holders of a weak reference see the object as gone before
    // its parts are destroyed.
    fLifeToken.reset();
    const std::span<IZQUnknown*> implementations = Implementations();
    // Runs from the last slot to the first: 2, 1, 0 for three slots, and not at all for none.
    for (size_t i = implementations.size(); i-- > 0;) {
        IZQUnknown* implementation = std::exchange(implementations[i], nullptr);
        if (!implementation) continue;
        // What a plug-in's factory made goes back to that factory; the host's own come from new.
        if (const ImplementationFactory* factory = factories::Find(fDefinition.interfaces[i].moduleImplementation)) {
            factory->destroy(implementation);
        } else {
            delete implementation;
        }
    }
}

IZQUnknown* Boss::QueryInterface(ZQIID iid) const {
    IZQUnknown* result = nullptr;
    if (iid == IID_IBOSS || iid == IID_IUNKNOWN) {
        result = const_cast<Boss*>(this);
    } else {
        const auto found = std::ranges::find(fDefinition.interfaces, iid, &InterfaceDefinition::iid);
        const auto index = static_cast<size_t>(found - fDefinition.interfaces.begin());
        // One test covers two cases. An unknown interface gives the size of the list, which is
        // never below the slot count, and an interface added to the definition after this boss was
        // made has an index but no slot.
        if (index < fSlotCount) result = GetImplementation(index);
    }
    // The reference is counted on the boss whichever interface was asked for.
    if (result) AddRef();
    return result;
}

IZQUnknown* Boss::GetImplementation(size_t index) const {
    IZQUnknown*& implementation = Implementations()[index];
    if (implementation) return implementation;

    const InterfaceDefinition& entry = fDefinition.interfaces[index];
    if (entry.createInHost) {
        implementation = entry.createInHost(const_cast<Boss*>(this));
    } else if (const ImplementationFactory* factory = factories::Find(entry.moduleImplementation)) {
        implementation = factory->create(const_cast<Boss*>(this));
    }
    // Nil if there is neither a host function nor a registered factory. The slot then stays empty,
    // and the next query tries again.
    return implementation;
}

void Boss::Release() const {
    if (--fReferences > 0) return;
    // A destructor may take and drop a reference to its own boss, which must not end it a second time.
    fReferences = std::numeric_limits<int32_t>::max() / 2;
    // The boss was placed in memory larger than its type, so destroying it and freeing the block
    // are separate steps.
    this->~Boss();
    ::operator delete(const_cast<Boss*>(this));
}

ImplementationID Boss::GetImplementationID(const IZQUnknown* implementation) const {
    const std::span<IZQUnknown*> implementations = Implementations();
    const auto found = std::ranges::find(implementations, implementation);
    if (found == implementations.end()) return {};
    // A host implementation has an empty ID in its row, so it gives the same answer as one not
    // found.
    return fDefinition.interfaces[found - implementations.begin()].moduleImplementation;
}

std::weak_ptr<const void> Boss::GetLifeToken() const {
    // Made on first request. What it points to does not matter, just how long it lives.
    if (!fLifeToken) fLifeToken = std::make_shared<char>();
    return fLifeToken;
}

}  // namespace standin

InterfacePtr<IZQUnknown> CreateBoss(ClassID boss) {
    return InterfacePtr<IZQUnknown>::Share(standin::Boss::Create(boss));
}

ClassID GetClass(const IZQUnknown* object) {
    // Any interface of the object will do, since the query leads back to its boss.
    const InterfacePtr<standin::Boss> boss(object);
    return boss ? boss->GetClass() : kInvalidClass;
}

UIDRef GetUIDRef(const IZQUnknown* object) {
    const InterfacePtr<standin::Boss> boss(object);
    return boss ? boss->GetHome() : kInvalidUIDRef;
}
