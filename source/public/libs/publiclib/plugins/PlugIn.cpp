/*
 * Connects a module to its host: DllMain stores the module's file name on process attach, and
 * LoadFactories later hands the registered factories to the object model.
 */
#include "plugins/PlugIn.h"

#include "files/WResourceAccess.h"
#include "host/core/Assert.h"
#include "host/core/Session.h"
#include "plugins/FactoryRecord.h"

bool PlugIn::Load(ISession* session) {
    Assert(session, "PlugIn::Load - theSession != nil");
    return true;
}

ZQString PlugIn::GetPlugInFile() const {
    // The name is copied into the result before the temporary access object lowers the open count
    // again.
    return WResourceAccess(GetGlobalResourceFileInfo()).GetResourceFile();
}

void PlugIn::LoadFactories(PluginID id, ISession* session) {
    Assert(session, "PlugIn::LoadFactories - theSession != nil");
    // Taken from the current session; `session` is only checked.
    const auto objectModel = QuerySessionInterface<IObjectModel>();
    if (!objectModel) return;
    for (const FactoryRecord* record = GetFactoryList(); record; record = record->next) {
        objectModel->RegisterFactory(id, record->id, record->factory);
    }
}

bool DllMain(ModuleHandle module, ModuleEvent reason, void*) {
    if (reason == ModuleEvent::kProcessAttach) SetResourceFile(GetModuleFileName(module));
    return true;
}
