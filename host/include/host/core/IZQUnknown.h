#pragma once

#include "host/core/Types.h"

inline constexpr ZQIID IID_IUNKNOWN{0x101};
/// Asking any interface for this gives the boss that aggregates it.
inline constexpr ZQIID IID_IBOSS{0x132};

/// The base of every interface. An object is a boss: a set of interfaces that share one reference count. Each
/// interface names its usual ID as `kIID`. Use InterfacePtr instead of calling these operations.
class IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IUNKNOWN;

    /// Another interface of the same boss with a reference added, or nil.
    virtual IZQUnknown* QueryInterface(ZQIID iid) const = 0;
    virtual void AddRef() const = 0;
    virtual void Release() const = 0;

    IZQUnknown(const IZQUnknown&) = delete;
    IZQUnknown& operator=(const IZQUnknown&) = delete;
    virtual ~IZQUnknown() = default;

protected:
    IZQUnknown() = default;
};

/// The base of every implementation: it leaves queries and reference counting to its boss. An implementation is made
/// when its interface is first asked for, so its destructor must not query the boss.
template <class Interface>
class CZQUnknown : public Interface {
public:
    explicit CZQUnknown(IZQUnknown* boss) : fBoss(boss) {}

    IZQUnknown* QueryInterface(ZQIID iid) const final { return fBoss->QueryInterface(iid); }
    void AddRef() const final { fBoss->AddRef(); }
    void Release() const final { fBoss->Release(); }

private:
    IZQUnknown* fBoss;
};
