#pragma once

#include <vector>

#include "core/Environment.h"
#include "host/core/IPlugIn.h"
#include "host/core/Services.h"
#include "host/core/Session.h"

namespace standin {

/// One run of the host with a plug-in in it: starts the session, and ends it with everything in it. There is at most
/// one at a time.
class Application {
public:
    Application(IPlugIn& plugIn, PluginID plugInID, Environment environment = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    IPlugIn& fPlugIn;
    InterfacePtr<ISession> fSession;
    std::vector<InterfacePtr<IStartupShutdownService>> fServices;
};

}  // namespace standin
