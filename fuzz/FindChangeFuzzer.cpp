// Find and change strings with options from outside, over a document with footnotes and a table: every find ends,
// a change-all ends, and undoing it restores the document exactly.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "FuzzSession.h"

namespace {

const char* const kDocument = R"({
  "characterStyles": {"Strong": {"fontStyle": "Bold"}},
  "stories": [
    {"id": "body", "content": [
      "Alpha  beta, gamma. The  thing's \"end\" -- 12-19 ...",
      {"footnote": ["A note  with   spaces."]},
      "\rSecond paragraph\r\r",
      {"text": "bold words", "characterStyle": "Strong"},
      {"table": [[["cell one"], ["cell  two"]], [["three"], ["Four."]]]},
      " after the table."]},
    {"id": "aside", "content": ["An aside, in its own story."]}]
})";

constexpr const char* kModes[] = {"text", "grep", "transliterate"};
constexpr const char* kFlags[] = {"caseSensitive", "wholeWord",   "kanaSensitive", "widthSensitive",
                                  "backwards",     "footnotes",   "lockedStories", "diacriticSensitive",
                                  "masterPages",   "hiddenLayers"};
constexpr const char* kScopes[] = {"all", "document", "story", "toEnd"};

Json OptionsFrom(FuzzedDataProvider& input) {
    Json options{
        {"do", "options"}, {"mode", input.PickValueInArray(kModes)}, {"scope", input.PickValueInArray(kScopes)}};
    for (const char* flag : kFlags) options[flag] = input.ConsumeBool();
    options["findType"] = input.ConsumeIntegralInRange<int32_t>(0, 10);
    options["changeType"] = input.ConsumeIntegralInRange<int32_t>(0, 10);
    options["find"] = input.ConsumeRandomLengthString(64);
    options["change"] = input.ConsumeRandomLengthString(64);
    return options;
}

/// Find next until the walk ends, with a bound that no honest walk over this document reaches.
void FindEveryHit(FuzzSession& session) {
    constexpr int kMostHits = 2000;
    for (int hit = 0; hit < kMostHits; ++hit) {
        const std::optional<Json> answer = session.Do({{"do", "find"}});
        if (!answer || answer->at("result") != 1) return;
    }
    session.Expect(false, "find next does not come to an end");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    FuzzSession session;
    session.Require({{"do", "open"}, {"document", Json::parse(kDocument)}});
    session.Require({{"do", "select"}, {"story", "body"}, {"start", 3}, {"end", 3}});
    const Json before = session.Require({{"do", "dump"}});
    if (!session.Do(OptionsFrom(input))) return 0;

    FindEveryHit(session);
    if (!session.Do({{"do", "changeAll"}})) return 0;
    // Hits whose text already fits are counted, yet change nothing and leave no step to undo.
    if (session.Require({{"do", "dump"}}).at("document") == before.at("document")) return 0;
    session.Require({{"do", "undo"}});
    session.Expect(session.Require({{"do", "dump"}}).at("document") == before.at("document"),
                   "undo does not restore the document");
    return 0;
}
