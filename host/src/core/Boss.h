#pragma once

#include <memory>
#include <span>

#include "core/BossTable.h"

namespace standin {

/// An object: the implementations of one boss definition under one reference count. Each is made when first asked for.
class Boss final : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IBOSS;

    /// Nil for an unknown class.
    static InterfacePtr<Boss> Create(ClassID boss);

    IZQUnknown* QueryInterface(ZQIID iid) const override;
    void AddRef() const override { ++fReferences; }
    void Release() const override;

    ClassID GetClass() const { return fDefinition.boss; }
    const UIDRef& GetHome() const { return fHome; }
    void SetHome(const UIDRef& home) { fHome = home; }

    /// The plug-in's ID for one of this boss's implementations; none for those of the host.
    ImplementationID GetImplementationID(const IZQUnknown* implementation) const;
    /// Expires with the boss.
    std::weak_ptr<const void> GetLifeToken() const;

private:
    explicit Boss(const BossDefinition& definition);
    ~Boss() override;

    IZQUnknown* GetImplementation(size_t index) const;
    /// Parallel to the definition's interfaces as they were when the boss was made, and stored right behind it, so
    /// that an object is one block of memory rather than two.
    std::span<IZQUnknown*> Implementations() const {
        return {reinterpret_cast<IZQUnknown**>(const_cast<Boss*>(this) + 1), fSlotCount};
    }

    const BossDefinition& fDefinition;
    size_t fSlotCount;
    mutable int32_t fReferences = 1;
    mutable std::shared_ptr<const void> fLifeToken;
    UIDRef fHome;
};

/// The factories that plug-ins have registered.
namespace factories {

void Add(ImplementationID id, const ImplementationFactory& factory);
const ImplementationFactory* Find(ImplementationID id);
/// In the order of their registration.
const std::vector<ImplementationID>& Registered();
void Clear();

}  // namespace factories

}  // namespace standin
