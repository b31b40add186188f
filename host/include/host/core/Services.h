#pragma once

#include <vector>

#include "host/core/InterfacePtr.h"

inline constexpr ZQIID IID_IJ7SERVICEREGISTRY{0x120};

/// Marks a boss as the provider of a service. The registry keeps one boss of each such class.
class IJ7ServiceProvider : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x121};

    enum class Instantiation { kNever, kOnDemand, kPerSession };
    enum class Threading { kAnyThread, kPerThread, kMainThreadOnly };

    virtual ServiceID GetServiceID() const = 0;
    virtual bool IsDefaultServiceProvider() const = 0;
    virtual Instantiation GetInstantiationPolicy() const = 0;
    virtual Threading GetThreadingPolicy() const = 0;
};

class CServiceProvider : public CZQUnknown<IJ7ServiceProvider> {
public:
    using CZQUnknown::CZQUnknown;

    bool IsDefaultServiceProvider() const override { return false; }
};

/// On the session.
class IJ7ServiceRegistry : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IJ7SERVICEREGISTRY;

    virtual InterfacePtr<IJ7ServiceProvider> QueryServiceProviderByClassID(ServiceID service, ClassID provider) = 0;
    /// The provider that calls itself the default, else the first, else nil.
    virtual InterfacePtr<IJ7ServiceProvider> QueryDefaultServiceProvider(ServiceID service) = 0;
};

/// Every boss class with this interface is made once and called when the session begins and ends.
class IStartupShutdownService : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x122};

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
};
