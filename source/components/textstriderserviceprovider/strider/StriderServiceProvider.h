/*
 * Fixes how a strider is offered as a service, one per session and on the main thread only, and
 * gives callers a lookup for the text strider.
 */
#pragma once

#include "ITextStrider.h"
#include "StriderLookup.h"
#include "host/core/Services.h"
#include "host/core/Session.h"

/// Makes the strider on its boss a service of the session:
///
///     using ObjectStriderServiceProvider = StriderServiceProvider<kObjectStriderService>;
template <const ServiceID& kService>
class StriderServiceProvider : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    // `kService` is a reference, so the ID is read at each call.
    ServiceID GetServiceID() const final { return kService; }
    Instantiation GetInstantiationPolicy() const final { return Instantiation::kPerSession; }
    Threading GetThreadingPolicy() const final { return Threading::kMainThreadOnly; }
};

inline InterfacePtr<ITextStrider> QueryTextStrider() {
    return QueryStrider<ITextStrider>(kTextStriderService, kTextStriderServiceProviderBoss);
}
