/*
 * Hands the host one static plug-in object that adds nothing to PlugIn.
 */
#include "plugins/PlugIn.h"

namespace {

class VQServiceProviderPlugin final : public PlugIn {};

VQServiceProviderPlugin gPlugIn;

}  // namespace

IPlugIn* GetPlugIn() {
    return &gPlugIn;
}
