#pragma once

#include "support/EngineTest.h"

/// Searches small documents through the requests.
class SearchTest : public EngineTest {
protected:
    void Open(const Json& document) { Do({{"do", "open"}, {"document", document}}); }
    /// A document with the one story "s". `content` is a string, or a list as in a document file.
    void OpenStory(const Json& content) {
        Open({{"characterStyles", {{"Strong", {{"fontStyle", "Bold"}}}}},
              {"paragraphStyles", {{"Heading", {{"size", 18}}}}},
              {"stories", {{{"id", "s"}, {"content", content.is_array() ? content : Json::array({content})}}}}});
    }

    void SetOptions(Json options) {
        options["do"] = "options";
        Do(options);
    }
    void Select(TextIndex start, TextIndex end) {
        Do({{"do", "select"}, {"story", "s"}, {"start", start}, {"end", end}});
    }
    Json Ask(const char* request) { return Do({{"do", request}}); }
    Json Dump() { return Ask("dump")["document"]; }

    /// All threads of the story, without the last U+000D.
    ZQString Text(const char* story = "s") {
        ZQString text = Do({{"do", "text"}, {"story", story}})["text"];
        text.pop_back();
        return text;
    }

    /// "0-3 8-11". It gives up on a search that does not end.
    ZQString FindAll() {
        ZQString hits;
        for (Json hit; hits.size() < 1000 && (hit = Ask("find"))["result"] == 1;) {
            hits += (hits.empty() ? "" : " ") + hit["start"].dump() + "-" + hit["end"].dump();
        }
        return hits;
    }

    void ChangeOneByOne() {
        for (int32_t left = 200; Ask("changeFind")["result"] == 1;) ASSERT_GT(--left, 0) << "it does not end";
    }
};
