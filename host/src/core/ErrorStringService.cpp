/*
 * Keeps the wordings of all error codes in one table, filled by ErrorStringResource constructors
 * and searched by services that each see only their own plug-in and resource.
 */
#include "host/core/ErrorStringService.h"

#include <map>
#include <tuple>

#include "core/BossTable.h"
#include "core/ErrorStringResource.h"

namespace {

auto& Wordings() {
    static std::map<std::tuple<PluginID, int32_t, ErrorCode>, std::string_view> wordings;
    return wordings;
}

}  // namespace

standin::ErrorStringResource::ErrorStringResource(
    PluginID plugIn, int32_t resource, std::initializer_list<std::pair<ErrorCode, std::string_view>> entries) {
    // Only views are stored, so the texts must outlive the table; a repeated key takes the later
    // wording.
    for (const auto& [code, wording] : entries) Wordings()[{plugIn, resource, code}] = wording;
}

ZQString CErrorStringService::GetErrorString(ErrorCode code) const {
    const auto found = Wordings().find({fPlugIn, fResource, code});
    return found == Wordings().end() ? ZQString() : ZQString(found->second);
}

ZQString ErrorUtils::ZQGetErrorString(ErrorCode code) {
    for (const ClassID boss : standin::ClassesWithInterface(IErrorStringService::kIID)) {
        const auto service = CreateObject<IErrorStringService>(boss);
        // The first service with a non-empty wording wins.
        if (ZQString wording = service ? service->GetErrorString(code) : ZQString(); !wording.empty()) return wording;
    }
    return {};
}
