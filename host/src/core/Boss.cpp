#include "core/Boss.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "core/Environment.h"
#include "host/core/Assert.h"

namespace standin {
namespace {

std::unordered_map<ImplementationID, ImplementationFactory> gFactories;
std::vector<ImplementationID> gRegistrationOrder;

}  // namespace

void factories::Add(ImplementationID id, const ImplementationFactory& factory) {
    if (Assert(gFactories.emplace(id, factory).second, "Implementation registered twice")) {
        gRegistrationOrder.push_back(id);
    }
}

const ImplementationFactory* factories::Find(ImplementationID id) {
    const auto found = gFactories.find(id);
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
    return InterfacePtr<Boss>::Adopt(definition ? new Boss(*definition) : nullptr);
}

Boss::Boss(const BossDefinition& definition)
    : fDefinition(definition), fImplementations(definition.interfaces.size()) {}

Boss::~Boss() {
    fLifeToken.reset();
    for (size_t i = fImplementations.size(); i-- > 0;) {
        IZQUnknown* implementation = std::exchange(fImplementations[i], nullptr);
        if (!implementation) continue;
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
        if (found != fDefinition.interfaces.end()) result = GetImplementation(found - fDefinition.interfaces.begin());
    }
    if (result) AddRef();
    return result;
}

IZQUnknown* Boss::GetImplementation(size_t index) const {
    IZQUnknown*& implementation = fImplementations[index];
    if (implementation) return implementation;

    const InterfaceDefinition& entry = fDefinition.interfaces[index];
    if (entry.createInHost) {
        implementation = entry.createInHost(const_cast<Boss*>(this));
    } else if (const ImplementationFactory* factory = factories::Find(entry.moduleImplementation)) {
        implementation = factory->create(const_cast<Boss*>(this));
    }
    return implementation;
}

void Boss::Release() const {
    if (--fReferences > 0) return;
    // A destructor may take and drop a reference to its own boss, which must not end it a second time.
    fReferences = std::numeric_limits<int32_t>::max() / 2;
    delete this;
}

ImplementationID Boss::GetImplementationID(const IZQUnknown* implementation) const {
    const auto found = std::ranges::find(fImplementations, implementation);
    if (found == fImplementations.end()) return {};
    return fDefinition.interfaces[found - fImplementations.begin()].moduleImplementation;
}

std::weak_ptr<const void> Boss::GetLifeToken() const {
    if (!fLifeToken) fLifeToken = std::make_shared<char>();
    return fLifeToken;
}

}  // namespace standin

InterfacePtr<IZQUnknown> CreateBoss(ClassID boss) {
    return InterfacePtr<IZQUnknown>::Share(standin::Boss::Create(boss));
}

ClassID GetClass(const IZQUnknown* object) {
    const InterfacePtr<standin::Boss> boss(object);
    return boss ? boss->GetClass() : kInvalidClass;
}

UIDRef GetUIDRef(const IZQUnknown* object) {
    const InterfacePtr<standin::Boss> boss(object);
    return boss ? boss->GetHome() : kInvalidUIDRef;
}
