#pragma once

#include "host/core/Types.h"

class ISession;

/// What a module's exported `GetPlugIn` returns. The host calls SetPlugInID, Load and LoadFactories, in this order.
class IPlugIn {
public:
    virtual bool Load(ISession* session) = 0;
    virtual bool Unload() = 0;
    virtual bool CanUnloadEarly() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Purge() = 0;
    virtual PluginID GetPlugInID() const = 0;
    virtual void SetPlugInID(PluginID id) = 0;
    /// The path of the module's own file.
    virtual ZQString GetPlugInFile() const = 0;
    virtual void LoadFactories(PluginID id, ISession* session) = 0;
    virtual ~IPlugIn() = default;
};

/// Why the loader calls a module's `DllMain`.
enum class ModuleEvent : uint32_t { kProcessDetach, kProcessAttach, kThreadAttach, kThreadDetach };

/// The loader's handle of a module.
using ModuleHandle = const struct LoadedModule*;

ZQString GetModuleFileName(ModuleHandle module);

extern "C" {
IPlugIn* GetPlugIn();
bool DllMain(ModuleHandle module, ModuleEvent reason, void* reserved);
}
