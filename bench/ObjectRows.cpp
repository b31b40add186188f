#include <stdexcept>

#include "Comparisons.h"
#include "Session.h"

namespace {

/// Four times the page items may cost this many times the time.
constexpr double kScalingLimit = 5;
constexpr size_t kFewerItems = 5'000;
constexpr size_t kMoreItems = 4 * kFewerItems;

/// Each spread has a frame of the one story that runs through them all, a graphic anchored in its text, and boxes.
constexpr size_t kItemsPerSpread = 10;
constexpr size_t kBoxesPerSpread = kItemsPerSpread - 2;
/// "ab", the anchor, the footnote's reference and "cd".
constexpr int32_t kCharactersPerFrame = 6;

Json MakeDocument(size_t items) {
    const Json marked{{"strokeWeight", 2}};
    // Built apart and put in at the end: a reference into an object that grows may move.
    Json content = Json::array();
    Json spreads = Json::array();
    for (size_t spread = 0; spread < items / kItemsPerSpread; ++spread) {
        const std::string id = std::to_string(spread);
        content.push_back("ab");
        content.push_back({{"anchored", {{"id", "icon" + id}, {"kind", "graphic"}, {"attributes", marked}}}});
        content.push_back({{"footnote", {"n"}}});
        content.push_back("cd");
        Json& frames = spreads.emplace_back()["items"];
        frames.push_back({{"id", "frame" + id}, {"kind", "text"}, {"story", "body"}, {"length", kCharactersPerFrame}});
        for (size_t box = 0; box < kBoxesPerSpread; ++box) {
            frames.push_back(
                {{"id", "box" + id + "." + std::to_string(box)}, {"kind", "unassigned"}, {"attributes", marked}});
        }
    }
    Json document;
    document["stories"][0] = {{"id", "body"}, {"content", std::move(content)}};
    document["spreads"] = std::move(spreads);
    return document;
}

Json MakeOptions() {
    return {{"do", "options"},
            {"mode", "object"},
            {"scope", "document"},
            {"findFormat", {{"attributes", {{"strokeWeight", 2}}}}},
            {"changeFormat", {{"attributes", {{"strokeWeight", 5}}}}}};
}

double TimeChangeAll(size_t items) {
    Session session(MakeDocument(items));
    session.Do(MakeOptions());
    double seconds = 0;
    const Json answer = [&] {
        Json result;
        seconds = Time([&] { result = session.Do({{"do", "changeAll"}}); });
        return result;
    }();
    if (answer.value("changed", 0) == 0) throw std::runtime_error("an object change-all changed nothing");
    return seconds;
}

double TimeFindingEach(size_t items) {
    Session session(MakeDocument(items));
    session.Do(MakeOptions());
    const Json find{{"do", "find"}};
    return Time([&] {
        while (session.Do(find).contains("item")) {
        }
    });
}

const ComparisonTable kRows({
    {"four-times/object-change-all", [] { return TimeChangeAll(kMoreItems); },
     [] { return TimeChangeAll(kFewerItems); }, kScalingLimit},
    {"four-times/object-find-each", [] { return TimeFindingEach(kMoreItems); },
     [] { return TimeFindingEach(kFewerItems); }, kScalingLimit},
});

}  // namespace
