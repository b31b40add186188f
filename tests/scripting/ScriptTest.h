#pragma once

#include <vector>

#include "support/SearchTest.h"

/// Calls scripts through the request `script`, as a script would.
class ScriptTest : public SearchTest {
protected:
    Json Script(Json request) {
        request["do"] = "script";
        return Do(request);
    }
    /// On the application when `target` is null.
    Json Method(const char* method, const Json& target = nullptr, const Json& parameters = nullptr) {
        Json request{{"method", method}};
        if (!target.is_null()) request["target"] = target;
        if (!parameters.is_null()) request["parameters"] = parameters;
        return Script(request);
    }

    /// What each text object of the answer covers now.
    std::vector<ZQString> TextsOf(const Json& answer, int32_t document = -1) {
        std::vector<ZQString> texts;
        for (const Json& text : answer["value"]) {
            Json request{{"do", "text"}, {"story", text["story"]}};
            if (document >= 0) request["document"] = document;
            const WideString story = ToWide(Do(request)["text"].get<ZQString>());
            const int32_t start = text["start"];
            texts.push_back(ToUTF8(story.substr(start, text["end"].get<int32_t>() - start)));
        }
        return texts;
    }
};
