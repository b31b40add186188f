/*
 * Loads a plug-in's library, looks up its two entry points, attaches it and only then asks for its
 * plug-in object.
 */
#include "core/LoadedModule.h"

#include <dlfcn.h>

#include <stdexcept>

namespace {

void* Checked(void* result) {
    if (!result) throw std::runtime_error(dlerror());
    return result;
}

}  // namespace

LoadedModule::LoadedModule(ZQString path) : file(std::move(path)) {
    // RTLD_NOW makes unresolved functions fail here, not at a later call.
    void* library = Checked(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
    const auto dllMain = reinterpret_cast<decltype(&DllMain)>(Checked(dlsym(library, "DllMain")));
    const auto getPlugIn = reinterpret_cast<decltype(&GetPlugIn)>(Checked(dlsym(library, "GetPlugIn")));
    // The file name is already set, so DllMain can ask for it through the handle.
    if (!dllMain(this, ModuleEvent::kProcessAttach, nullptr)) throw std::runtime_error(file + ": refused to attach");
    plugIn = getPlugIn();
}

ZQString GetModuleFileName(ModuleHandle module) {
    return module ? module->file : ZQString();
}
