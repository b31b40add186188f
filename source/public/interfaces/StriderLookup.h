#pragma once

#include "TextStriderIDs.h"
#include "host/core/Assert.h"
#include "host/core/Services.h"
#include "host/core/Session.h"

/// One of the session's striders; nil, with an assertion, when the session lacks it.
///
///     QueryStrider<ITextStrider>(kTextStriderService, kTextStriderServiceProviderBoss)
template <class Strider>
InterfacePtr<Strider> QueryStrider(ServiceID service, ClassID providerClass) {
    const auto registry = QuerySessionInterface<IJ7ServiceRegistry>();
    if (!Assert(registry, "Failed to obtain IJ7ServiceRegistry interface")) return nullptr;
    const auto provider = registry->QueryServiceProviderByClassID(service, providerClass);
    if (!Assert(provider, "Failed to obtain a IJ7ServiceProvider interface")) return nullptr;
    return InterfacePtr<Strider>(provider);
}
