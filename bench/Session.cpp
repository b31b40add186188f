/*
 * Opens one document in a fresh application, from a text cut up by layout or from a ready
 * document, so a session is usable as soon as its constructor returns.
 */
#include "Session.h"

#include "TextStriderIDs.h"
#include "core/LoadedModule.h"
#include "host/core/StringUtils.h"

namespace {

constexpr size_t kPassageLength = 500;

IPlugIn& GetModule() {
    // Loaded on the first call and kept until the process ends, so the reference handed out
    // outlasts each session.
    static const LoadedModule module(MODULE_FILE);
    return *module.plugIn;
}

}  // namespace

Session::Session(WideStringView text, Layout layout) : fApplication(GetModule(), kTextStriderPluginID) {
    Json request{{"do", "open"}};
    request["document"]["characterStyles"]["Strong"]["fontStyle"] = "Bold";
    Json& stories = request["document"]["stories"];
    const size_t length = layout == Layout::kOneStory ? text.size() : kPassageLength;
    // 1200 characters in passages of 500 give i = 0, 1 and 2, the last with 200; an empty text
    // gives no story.
    for (size_t i = 0; i * length < text.size(); ++i) {
        if (i == 0 || layout == Layout::kShortStories) stories.emplace_back()["id"] = std::to_string(i);
        Json& content = stories.back()["content"];
        const bool isFootnote = layout == Layout::kFootnotes && i % 2 == 1;
        (isFootnote ? content.emplace_back()["footnote"] : content).push_back(ToUTF8(text.substr(i * length, length)));
    }
    Do(request);
}

Session::Session(const Json& document) : fApplication(GetModule(), kTextStriderPluginID) {
    Do({{"do", "open"}, {"document", document}});
}

void Session::ChangeAll() {
    if (Do({{"do", "changeAll"}})["count"] == 0) throw std::runtime_error("a change-all changed nothing");
}
