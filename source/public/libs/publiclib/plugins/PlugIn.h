/*
 * Supplies default answers for a module's plug-in object, which reports itself enabled, refuses
 * early unloading and has nothing to purge.
 */
#pragma once

#include "host/core/IPlugIn.h"

/// The base of a module's one plug-in object.
class PlugIn : public IPlugIn {
public:
    bool Load(ISession* session) override;
    bool Unload() override { return true; }
    bool CanUnloadEarly() const override { return false; }
    bool IsEnabled() const override { return true; }
    void Purge() override {}
    PluginID GetPlugInID() const override { return fID; }
    void SetPlugInID(PluginID id) override { fID = id; }
    ZQString GetPlugInFile() const override;
    void LoadFactories(PluginID id, ISession* session) override;

private:
    // What SetPlugInID stored; LoadFactories registers under the ID it is passed instead.
    PluginID fID;
};
