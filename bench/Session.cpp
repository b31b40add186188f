#include "Session.h"

#include "TextStriderIDs.h"
#include "core/LoadedModule.h"
#include "host/core/StringUtils.h"

namespace {

IPlugIn& GetModule() {
    static const LoadedModule module(MODULE_FILE);
    return *module.plugIn;
}

}  // namespace

Session::Session(WideStringView text, size_t storyCount) : fApplication(GetModule(), kTextStriderPluginID) {
    Json request{{"do", "open"}};
    Json& document = request["document"];
    document["characterStyles"]["Strong"]["fontStyle"] = "Bold";
    const size_t length = text.size() / storyCount;
    for (size_t i = 0; i < storyCount; ++i) {
        Json& story = document["stories"].emplace_back();
        story["id"] = std::to_string(i);
        story["content"].push_back(ToUTF8(text.substr(i * length, length)));
    }
    Do(request);
}

void Session::ChangeAll() {
    if (Do({{"do", "changeAll"}})["count"] == 0) throw std::runtime_error("a change-all changed nothing");
}
