/*
 * Drives colour find and change through JSON requests to the test engine and checks what comes
 * back. A test opens documents, sets the search options, then steps through hits or changes them
 * all, comparing replies, document dumps, alerts or observer messages with literal expectations.
 * The engine keeps open documents, options and the current hit between requests, so the order of
 * calls within a test matters. Some tests also reach the strider service directly, because it
 * shares that state with the requests.
 */
#include <gmock/gmock.h>

#include <map>

#include "FindChangeTypes.h"
#include "IColorSearchStrider.h"
#include "StriderLookup.h"
#include "TextStriderIDs.h"
#include "host/core/ISubject.h"
#include "host/selection/ISelection.h"
#include "support/EngineTest.h"
#include "support/MessageRecorder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Hits = std::vector<ZQString>;

// Red and Scarlet have identical values, so a search for Red that returned the run "c" would be
// matching by value and not by swatch. Expected positions follow from the content: the table is
// anchored at 4, the return is 5, "d" is 6-7, and the cell text comes after the closing return, at
// 8. The bullet gets Red only through the Marker style. Several tests rely on the totals: eight
// unlocked hits for Red, plus one in "legal" and one in "pinned".
constexpr const char* kDocument = R"({
  "swatches": {"Red": [0, 100, 100, 0], "Blue": [100, 60, 0, 0], "Scarlet": [0, 100, 100, 0]},
  "characterStyles": {"Marker": {"strokeColor": "Red"}},
  "stories": [
    {"id": "s", "content": [
      {"text": "a", "attributes": {"strokeColor": "Red", "strokeTint": 40}},
      {"text": "bb", "attributes": {"fillColor": "Red"}}, {"text": "c", "attributes": {"fillColor": "Scarlet"}},
      {"table": [[{"attributes": {"cellFillColor": "Red", "cellFillTint": 30}}, ["x"]]],
       "tableAttributes": {"tableTopBorderColor": "Red"}},
      "\r", {"text": "d", "attributes": {"bulletCharacterStyle": "Marker"}}]},
    {"id": "legal", "locked": true, "content": [{"text": "z", "attributes": {"fillColor": "Red"}}]}],
  "spreads": [{"items": [
    {"id": "box", "attributes": {"fillColor": "Red", "fillTint": 100, "strokeColor": "Red", "strokeTint": 40}},
    {"id": "pinned", "locked": true, "attributes": {"fillColor": "Red"}},
    {"id": "logo", "graphic": {"format": "pdf", "link": "logo.pdf", "colors": ["Red"]}}]}]})";

class ColorSearchTest : public EngineTest {
protected:
    // Runs before every test body, so a test that calls Open again has two documents: this one at
    // index 0, and the newer one in front.
    ColorSearchTest() { Open(kDocument); }

    void Open(const char* document) { Do({{"do", "open"}, {"document", ParseJson(document)}}); }
    Json Ask(const char* request) { return Do({{"do", request}}); }

    // Options that are not named keep their earlier values, which is why "{}" repeats the previous
    // search. The mode is merged in last, so a caller cannot override it.
    void SetOptions(const char* fields) {
        Json request = ParseJson(fields);
        request.update({{"do", "options"}, {"mode", "color"}});
        Do(request);
    }

    // Page item hits carry "item", while text and table hits carry "story", "start" and "end", so
    // the key has to be tested before it is read. Results look like "box Object: Fill" or "s0-1
    // Text: Stroke".
    static ZQString Describe(const Json& hit) {
        const ZQString place = hit.contains("item")
                                   ? hit["item"].get<ZQString>()
                                   : hit["story"].get<ZQString>() + hit["start"].dump() + "-" + hit["end"].dump();
        return place + " " + hit["description"].get<ZQString>();
    }

    Hits FindAll(const char* options) {
        SetOptions(options);
        Hits hits;
        // Stops at the first reply that is not a hit, so it ends only if the search moves on and
        // does not wrap around.
        for (Json hit; (hit = Ask("find"))["result"] == kFindChangeFound;) hits.push_back(Describe(hit));
        return hits;
    }
};

TEST_F(ColorSearchTest, FindsEveryUseAttributeByAttributeAndAlwaysForward) {
    // Position 1-3 comes before 0-1 because all text fills are reported before text strokes.
    // Asking for backwards does not reverse this order, and the locked story and locked item are
    // absent by default.
    EXPECT_THAT(FindAll(R"({"findFormat": {"color": "Red"}, "backwards": true})"),
                ElementsAre("s1-3 Text: Fill", "s0-1 Text: Stroke", "s8-8 Table: Stroke", "s8-8 Table Cell: Fill",
                            "s6-7 Bullets and Numbering: Bullet Stroke", "box Object: Stroke", "box Object: Fill",
                            "logo logo.pdf"));
    EXPECT_EQ(Recorded().usageEvents.back().name, "FoundLinkedAssetCount");
    SetOptions(R"({"findFormat": {"color": "Blue"}})");
    EXPECT_EQ(Ask("find")["result"], kFindChangeNotFound);
}

TEST_F(ColorSearchTest, TintsNarrowTheSearch) {
    // Both bounds are inclusive: the cell has tint 30 and the two strokes have 40. Uses without a
    // tint drop out, but the linked graphic is reported whatever the tint.
    EXPECT_THAT(
        FindAll(R"({"findFormat": {"color": "Red", "tintFrom": 30, "tintTo": 40}})"),
        UnorderedElementsAre("s0-1 Text: Stroke", "s8-8 Table Cell: Fill", "box Object: Stroke", "logo logo.pdf"));
    // "pinned" sets no tint and still matches 100, while the stroke of "box" at 40 does not.
    EXPECT_THAT(FindAll(R"({"findFormat": {"color": "Red", "tint": 100}, "lockedLayers": true, "objectType": 3})"),
                ElementsAre("box Object: Fill", "pinned Object: Fill"));
}

TEST_F(ColorSearchTest, ChangeAllLeavesWhatIsProtectedCountsTruthfullyAndIsOneStep) {
    const Json before = Ask("dump");
    SetOptions(R"({"findFormat": {"color": "Red"}, "changeFormat": {"color": "Blue"},
                   "lockedLayers": true, "lockedStories": true})");
    // Makes a command fail partway through the change, so the equal dump below shows that the
    // changes already made were rolled back.
    Inject().failCommandCountdown = 3;
    EXPECT_NE(ErrorOf({{"do", "changeAll"}}), "");
    EXPECT_EQ(Ask("dump"), before);

    // The ten found are the eight unlocked hits plus "legal" and "pinned". Four stay as they are:
    // those two, the bullet coloured by its style, and the linked graphic. That leaves six
    // changed.
    EXPECT_EQ(Ask("changeAll"),
              Json({{"result", 4}, {"found", 10}, {"changed", 6}, {"skipped", 0}, {"links", {"logo.pdf"}}}));
    EXPECT_THAT(FindAll("{}"), UnorderedElementsAre("s6-7 Bullets and Numbering: Bullet Stroke", "legal0-1 Text: Fill",
                                                    "pinned Object: Fill", "logo logo.pdf"));
    EXPECT_EQ(FindAll(R"({"findFormat": {"color": "Blue"}})").size(), 6U);
    // A single undo must restore the whole document, so all six changes have to form one step.
    Ask("undo");
    EXPECT_EQ(Ask("dump"), before);
}

TEST_F(ColorSearchTest, AHitThatALockedStoryHoldsIsFoundAsLocked) {
    Open(R"({"swatches": {"Red": [0, 100, 100, 0]},
             "stories": [{"id": "open", "content": [{"text": "a", "attributes": {"fillColor": "Red"}}]},
                         {"id": "legal", "locked": true, "content": [{"text": "z", "attributes": {"fillColor": "Red"}},
                             {"anchored": {"id": "g", "kind": "group", "items": [
                                 {"id": "seal", "kind": "unassigned", "attributes": {"fillColor": "Red"}}]}}]}]})");
    // Both lock cases need lockedStories, or the hits in "legal" would not be found at all.
    SetOptions(R"({"findFormat": {"color": "Red"}, "lockedStories": true, "scope": "document"})");
    const auto listener = CreateObject<MessageRecorder>(kMessageRecorderBoss);
    const InterfacePtr<ISubject> subject(
        QueryStrider<IColorSearchStrider>(kColorSearchStriderService, kColorSearchStriderServiceProviderBoss));
    // The requests must use this same strider for the listener to hear about their hits.
    subject->AttachObserver(listener, IID_ICOLORSEARCHEVENTS);
    std::map<ZQString, MessageID> heard;
    for (Json hit; (hit = Ask("find"))["result"] == kFindChangeFound;) {
        // Takes the last message sent during this find. Clearing the list afterwards keeps a
        // message from an earlier hit from being credited to the next one.
        heard[Describe(hit)] = listener->heard.back();
        listener->heard.clear();
    }
    subject->DetachObserver(listener, IID_ICOLORSEARCHEVENTS);
    // "seal" is not locked itself; it counts as locked because it is anchored in a locked story.
    EXPECT_EQ(heard, (std::map<ZQString, MessageID>{{"open0-1 Text: Fill", kColorFoundNormalMsg},
                                                    {"legal0-1 Text: Fill", kColorFoundLockedMsg},
                                                    {"seal Object: Fill", kColorFoundLockedMsg}}));
}

TEST_F(ColorSearchTest, ChangeFindRepeatedWithATintAloneKeepsTheSwatches) {
    SetOptions(R"({"findFormat": {"color": "Red"}, "changeFormat": {"tint": 7}})");
    // A changed hit is still Red and would match again, so the loop ends only because the search
    // continues past it.
    while (Ask("changeFind")["result"] == kFindChangeFound) {
    }
    EXPECT_EQ(Ask("change")["result"], kFindChangeNotFound);
    // Six uses now have tint 7, and the linked graphic matches regardless of tint, giving seven.
    // The bullet keeps its style's colour without that tint.
    EXPECT_EQ(FindAll(R"({"findFormat": {"color": "Red", "tint": 7}})").size(), 7U);
}

TEST_F(ColorSearchTest, TheScopeIsThatOfColourModeAndSwatchesAreImported) {
    SetOptions(R"({"findFormat": {"color": "Red"}, "changeFormat": {"color": "Blue"}, "scope": "document"})");
    // Must be taken before the second Open, because a dump without an index describes the document
    // in front.
    const Json before = Ask("dump");
    Open(R"({"swatches": {"Red": [0, 100, 100, 0]},
             "stories": [{"id": "t", "content": [{"text": "a", "attributes": {"fillColor": "Red"}}]}]})");
    // Blue is defined only in the first document, so the change succeeds only if the swatch is
    // brought into the second.
    EXPECT_EQ(Ask("changeAll")["changed"], 1);
    EXPECT_THAT(FindAll(R"({"findFormat": {"color": "Blue"}})"), ElementsAre("t0-1 Text: Fill"));
    EXPECT_EQ(Do({{"do", "dump"}, {"document", 0}}), before);
}

TEST_F(ColorSearchTest, TheUserIsAskedBeforeAFootnoteRuleChanges) {
    Open(R"({"swatches": {"Red": [0, 100, 100, 0]}, "stories": [{"id": "t", "content": ["a", {"footnote": ["n"]}]}],
             "spreads": [{"items": [{"id": "f", "story": "t", "attributes": {"footnoteRuleColor": "Red"}}]}]})");
    SetOptions(R"({"findFormat": {"color": "Red"}, "changeFormat": {"color": "Paper"}, "scope": "document"})");
    EXPECT_EQ(Describe(Ask("find")), "f Text: Footnote Rule");
    // Answer 2 declines the change but keeps the hit current, so the next change can ask again
    // without another find.
    Inject().alertAnswer = 2;
    EXPECT_EQ(Ask("change")["result"], kFindChangeNotFound);
    Inject().alertAnswer = 1;
    EXPECT_EQ(Ask("change")["result"], kFindChangeFound);
    EXPECT_EQ(Recorded().alerts.size(), 2U);
    EXPECT_THAT(FindAll("{}"), IsEmpty());
}

TEST_F(ColorSearchTest, AChangeAllAsksNothingAndLeavesTheRuleOfALockedFrame) {
    Open(R"({"swatches": {"Red": [0, 100, 100, 0]}, "stories": [{"id": "t", "content": ["a", {"footnote": ["n"]}]}],
             "spreads": [{"items": [{"id": "f", "story": "t", "locked": true, "attributes": {"footnoteRuleColor": "Red"}}]}]})");
    SetOptions(R"({"findFormat": {"color": "Red"}, "changeFormat": {"color": "Paper"}, "scope": "document",
                   "lockedLayers": true})");
    // The whole reply is compared, so "links" must be missing when no linked graphic was found.
    // The locked frame's rule counts as found, but not as changed or skipped.
    EXPECT_EQ(Ask("changeAll"), Json({{"result", 4}, {"found", 1}, {"changed", 0}, {"skipped", 0}}));
    EXPECT_THAT(Recorded().alerts, IsEmpty());
    EXPECT_THAT(FindAll("{}"), ElementsAre("f Text: Footnote Rule"));
}

TEST_F(ColorSearchTest, ATableHitThatWaitsBehindAPageItemStaysATableHit) {
    // The item anchored in the first story comes before the second story, whose table is then still to come.
    Open(R"({"swatches": {"Red": [0, 100, 100, 0]},
             "stories": [{"id": "s", "content": ["a", {"anchored": {"id": "icon", "attributes": {"fillColor": "Red"}}}]},
                         {"id": "t", "content": [{"table": [[{"attributes": {"cellFillColor": "Red"}}]]}]}],
             "spreads": [{"items": [{"id": "fs", "story": "s"}, {"id": "ft", "story": "t"}]}]})");
    SetOptions(R"({"findFormat": {"color": "Red"}, "scope": "document"})");
    EXPECT_EQ(Describe(Ask("find")), "icon Object: Fill");
    const Json table = Ask("find");
    EXPECT_EQ(Describe(table), "t2-2 Table Cell: Fill");
    // Checks that the hit kept its cell area while it waited, not just its text position.
    EXPECT_EQ(table["cells"], Json({0, 0, 1, 1}));
}

TEST_F(ColorSearchTest, TheCellsOfAHitAreSelectedUnlessTheirStoryIsLocked) {
    for (const bool locked : {false, true}) {
        Json document = ParseJson(R"({"swatches": {"Red": [0, 100, 100, 0]},
            "stories": [{"id": "t", "content": [{"table": [[{"attributes": {"cellFillColor": "Red"}}]]}]}],
            "spreads": [{"items": [{"id": "ft", "story": "t"}]}]})");
        document["stories"][0]["locked"] = locked;
        Open(document.dump().c_str());
        SetOptions(R"({"findFormat": {"color": "Red"}, "scope": "document", "lockedStories": true})");
        // Names nothing to select, so whatever is selected afterwards comes from the find.
        Do({{"do", "select"}});

        EXPECT_EQ(Describe(Ask("find")), "t2-2 Table Cell: Fill") << locked;
        const auto selection = UtilsBoss::QueryUtils<ISelectionUtils>()->QueryActiveSelection();
        EXPECT_EQ(selection->GetKind(), locked ? SelectionKind::kNothing : SelectionKind::kTableCells) << locked;
    }
}

TEST_F(ColorSearchTest, AColorSearchCanBeKeptToADocumentThatIsNotInFront) {
    SetOptions(R"({"findFormat": {"color": "Red"}, "changeFormat": {"color": "Blue"}, "scope": "all"})");
    const Json before = Ask("dump");
    Open(R"({"swatches": {"Red": [0, 100, 100, 0]},
             "stories": [{"id": "t", "content": [{"text": "a", "attributes": {"fillColor": "Red"}}]}],
             "spreads": [{"items": [{"id": "front", "attributes": {"fillColor": "Red"}}]}]})");
    const auto strider =
        QueryStrider<IColorSearchStrider>(kColorSearchStriderService, kColorSearchStriderServiceProviderBoss);
    // Narrows the search to the first document although the scope is "all" and another document is
    // in front. The six changes are the same ones as in a full change of that document.
    strider->SetTargetDocument(fWorkbench.documents[0]);
    EXPECT_EQ(Ask("changeAll")["changed"], 6);
    EXPECT_NE(Do({{"do", "dump"}, {"document", 0}}), before);
    // An invalid reference lifts the restriction. Both documents are then searched, giving the two
    // untouched fills of the front one and the two hits in the first that cannot be changed.
    strider->SetTargetDocument(kInvalidUIDRef);
    EXPECT_THAT(FindAll("{}"), UnorderedElementsAre("t0-1 Text: Fill", "front Object: Fill", "logo logo.pdf",
                                                    "s6-7 Bullets and Numbering: Bullet Stroke"));
}

}  // namespace
