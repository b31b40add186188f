#include <gmock/gmock.h>

#include "Names.h"
#include "object/ObjectWalk.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using Names = std::vector<ZQString>;

// "rest" goes on from "first" on another spread.
constexpr const char* kBook = R"({
  "layers": [{"name": "Art"}, {"name": "Hidden", "visible": false}, {"name": "Locked", "locked": true}],
  "stories": [
    {"id": "body", "content": ["ab", {"anchored": {"id": "icon", "kind": "graphic"}},
                               {"footnote": ["n", {"anchored": {"id": "inNote", "kind": "unassigned"}}]}, "cdefgh"]},
    {"id": "legal", "locked": true, "content": ["x", {"anchored": {"id": "seal", "kind": "graphic"}}]}],
  "spreads": [
    {"master": true, "items": [{"id": "folio", "kind": "unassigned"}]},
    {"items": [{"id": "first", "kind": "text", "story": "body", "length": 6},
               {"id": "pair", "kind": "group", "items": [{"id": "photo", "kind": "graphic"},
                                                         {"id": "pinned", "kind": "unassigned", "locked": true}]},
               {"id": "unseen", "kind": "unassigned", "layer": "Hidden"},
               {"id": "fixed", "kind": "unassigned", "layer": "Locked"}]},
    {"items": []},
    {"items": [{"id": "rest", "kind": "text", "story": "body"}, {"id": "small", "kind": "text", "story": "legal"}]}]})";

constexpr const char* kBoxes = R"({"spreads": [{"items": [
    {"id": "a", "kind": "unassigned", "attributes": {"strokeWeight": 2}},
    {"id": "b", "kind": "unassigned", "attributes": {"strokeWeight": 3}},
    {"id": "c", "kind": "unassigned", "attributes": {"strokeWeight": 2}}]}]})";

class ObjectSearchTest : public EngineTest {
protected:
    void Open(const char* document) { Do({{"do", "open"}, {"document", ParseJson(document)}}); }
    Json Ask(const char* request) { return Do({{"do", request}}); }

    void SetOptions(const char* fields) {
        Json request = ParseJson(fields);
        request.update({{"do", "options"}, {"mode", "object"}});
        Do(request);
    }

    Names FindAll() {
        Names names;
        for (Json hit = Ask("find"); hit["result"] == kFindChangeFound; hit = Ask("find")) names.push_back(hit["item"]);
        return names;
    }

    static constexpr const char* kTwoToFive =
        R"({"findFormat": {"attributes": {"strokeWeight": 2}}, "changeFormat": {"attributes": {"strokeWeight": 5}}})";
};

TEST_F(ObjectSearchTest, OptionsDecideWhichItemsAreWalked) {
    const std::pair<const char*, Names> kCases[] = {
        {"{}", {"icon", "inNote", "first", "photo", "rest"}},
        {R"({"footnotes": false, "masterPages": true})", {"folio", "icon", "first", "photo", "rest"}},
        {R"({"hiddenLayers": true})", {"icon", "inNote", "first", "photo", "unseen", "rest"}},
        {R"({"lockedLayers": true})", {"icon", "inNote", "first", "photo", "pinned", "fixed", "rest"}},
        {R"({"lockedStories": true})", {"icon", "inNote", "first", "photo", "rest", "seal", "small"}},
        {R"({"objectType": 1})", {"icon", "inNote", "first", "rest"}},
        {R"({"objectType": 2})", {"icon", "inNote", "photo"}},
    };
    for (const auto& [options, expected] : kCases) {
        Restart();
        Open(kBook);
        SetOptions(options);
        EXPECT_EQ(FindAll(), expected) << options;
        EXPECT_EQ(FindAll(), expected) << "wrapped, " << options;
    }
}

TEST_F(ObjectSearchTest, TheStriderTellsSpreadsAndDocumentsApartAndOutlivesThem) {
    Open("{}");
    Open(kBoxes);
    Open(kBook);
    const InterfacePtr<IObjectStrider> strider = LookUpObjectStrider();
    const auto next = [&strider] {
        UIDRef item;
        const ObjectStriderStatus status = strider->Next(&item);
        return std::to_string(status) + GetName(item);
    };
    EXPECT_EQ(next(), "1");
    EXPECT_FALSE(strider->GetCurrentSpread());

    strider->SetOptions({.fObjectType = kObjectTypeUnassignedFrames, .fScope = kObjectStriderAllDocuments});
    EXPECT_THAT((Names{next(), next()}), ElementsAre("2folio", "4icon"));
    Ask("close");
    EXPECT_FALSE(strider->GetCurrentItem());
    EXPECT_THAT((Names{next(), next(), next()}), ElementsAre("5", "5a", "2b"));
    EXPECT_TRUE(strider->AppendWrapFrom(strider->GetCurrentItem()));
    EXPECT_THAT((Names{next(), next(), next(), next(), next()}), ElementsAre("2c", "2b", "2c", "2a", "1"));
}

TEST_F(ObjectSearchTest, ChangeAllCountsOverDocumentsAndIsOneStep) {
    Open(kBoxes);
    Open(kBook);
    const Json before = Ask("dump");
    // Only text frames have columns; "fixed" and "seal" are protected.
    SetOptions(R"({"lockedLayers": true, "lockedStories": true, "changeFormat": {"attributes": {"columnCount": 2}}})");
    EXPECT_EQ(Ask("changeAll"), Json({{"result", 4}, {"found", 11}, {"changed", 3}, {"skipped", 6}}));
    EXPECT_NE(Ask("dump"), before);
    Ask("undo");
    EXPECT_EQ(Ask("dump"), before);

    SetOptions(kTwoToFive);
    Inject().failCommandCountdown = 2;
    EXPECT_EQ(Ask("changeAll"), Json({{"result", 4}, {"found", 2}, {"changed", 0}, {"skipped", 2}}));
}

TEST_F(ObjectSearchTest, OnlyTheCurrentUnprotectedHitIsChanged) {
    Open(kBoxes);
    SetOptions(kTwoToFive);
    EXPECT_EQ(Ask("change")["result"], kFindChangeNoResult);
    EXPECT_EQ(Ask("find")["item"], "a");
    EXPECT_EQ(Ask("changeFind")["item"], "c");
    EXPECT_EQ(Ask("find")["result"], kFindChangeNotFound);
    EXPECT_EQ(Ask("change")["result"], kFindChangeNoResult);
    EXPECT_THAT(FindAll(), ElementsAre("c"));

    Open(R"({"layers": [{"name": "L", "locked": true}],
             "spreads": [{"items": [{"id": "d", "kind": "unassigned", "layer": "L", "attributes": {"strokeWeight": 2}}]}]})");
    const Json before = Ask("dump");
    SetOptions(R"({"scope": "document", "lockedLayers": true})");
    EXPECT_EQ(Ask("find")["item"], "d");
    EXPECT_EQ(Ask("change")["result"], kFindChangeNoResult);
    EXPECT_EQ(Ask("changeFind")["result"], kFindChangeNotFound);
    EXPECT_EQ(Ask("dump"), before);
}

TEST_F(ObjectSearchTest, ASelectionIsWalkedOnce) {
    const std::pair<const char*, Names> kCases[] = {
        {R"({"do": "select", "items": ["rest", "pair", "photo"]})", {"rest", "photo"}},
        {R"({"do": "select", "story": "body", "start": 1, "end": 1})", {"first", "rest"}},
        {R"({"do": "select", "story": "body", "start": 1, "end": 3})", {"icon"}},
        {R"({"do": "select"})", {}},
    };
    Open(kBook);
    for (const auto& [selection, expected] : kCases) {
        Do(selection);
        SetOptions(R"({"scope": "selection"})");
        EXPECT_EQ(FindAll(), expected) << selection;
        EXPECT_EQ(FindAll(), Names()) << selection;
    }
}

}  // namespace
