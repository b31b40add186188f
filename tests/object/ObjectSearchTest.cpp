/*
 * Drives the object search of find and change, mostly through JSON requests as a user would, and
 * in two tests through the strider that walks the page items. A test opens a document described in
 * JSON, sets options, and then asks for finds and changes whose results, counts, messages and
 * resulting documents it compares. The walk, the current hit and the options live in the session,
 * so the order of requests matters: a change acts on the hit of the find before it, and options
 * stay until they are set again. Much of the checking is about protection: locked or hidden items
 * may be found when the options allow it, but a change must leave them alone.
 */
#include <gmock/gmock.h>

#include "Names.h"
#include "TextStriderIDs.h"
#include "host/core/ISubject.h"
#include "host/core/Session.h"
#include "host/layout/IDocument.h"
#include "host/layout/PageItems.h"
#include "host/ui/UsageLogging.h"
#include "object/ObjectWalk.h"
#include "support/EngineTest.h"
#include "support/MessageRecorder.h"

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

// A search for weight 2 hits "a" and "c" and has to step over "b" between them.
constexpr const char* kBoxes = R"({"spreads": [{"items": [
    {"id": "a", "kind": "unassigned", "attributes": {"strokeWeight": 2}},
    {"id": "b", "kind": "unassigned", "attributes": {"strokeWeight": 3}},
    {"id": "c", "kind": "unassigned", "attributes": {"strokeWeight": 2}}]}]})";

class ObjectSearchTest : public EngineTest {
protected:
    // The document opened last is the front one, where a walk over several documents starts.
    void Open(const char* document) { Do({{"do", "open"}, {"document", ParseJson(document)}}); }
    Json Ask(const char* request) { return Do({{"do", request}}); }

    // Fields that are not named keep the value of an earlier call, so tests can set formats first
    // and the scope later. To get rid of a format it must be given again, if only as an empty
    // object.
    void SetOptions(const char* fields) {
        Json request = ParseJson(fields);
        request.update({{"do", "options"}, {"mode", "object"}});
        Do(request);
    }

    // Collects hits until a find reports something other than a hit, so no match gives an empty
    // list. That last find also ends the walk, and in the scope of documents the next call starts
    // over from the beginning.
    Names FindAll() {
        Names names;
        for (Json hit = Ask("find"); hit["result"] == kFindChangeFound; hit = Ask("find")) names.push_back(hit["item"]);
        return names;
    }

    // A changed item has weight 5 and no longer matches, so a later search for 2 shows exactly
    // what was left unchanged.
    static constexpr const char* kTwoToFive =
        R"({"findFormat": {"attributes": {"strokeWeight": 2}}, "changeFormat": {"attributes": {"strokeWeight": 5}}})";
};

TEST_F(ObjectSearchTest, OptionsDecideWhichItemsAreWalked) {
    // The expected order is part of the test. What is anchored in a text comes before the frame
    // that shows it, as "icon" and "inNote" before "first", and a group is not reported itself,
    // only its members. The object type leaves the anchored items in: both appear for type 1 and
    // for type 2. "small" is missing without lockedStories because the story in it is locked, and
    // "pinned" comes with lockedLayers though only the item itself is locked.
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
        // Options outlive a document, so without a restart each case would inherit those of the
        // case before.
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
    // Gives the status as a number with the item's name behind it. A number alone means that the
    // step gave no item.
    const auto next = [&strider] {
        UIDRef item;
        const ObjectStriderStatus status = strider->Next(&item);
        return std::to_string(status) + GetName(item);
    };
    // Three documents are open, but a strider that has been given no options has nothing to walk.
    EXPECT_EQ(next(), "1");
    EXPECT_FALSE(strider->GetCurrentSpread());

    strider->SetOptions({.fObjectType = kObjectTypeUnassignedFrames, .fScope = kObjectStriderAllDocuments});
    EXPECT_THAT((Names{next(), next()}), ElementsAre("2folio", "4icon"));
    Ask("close");
    // The document in which the strider stands is gone, so it must no longer hand out the item it
    // had there.
    EXPECT_FALSE(strider->GetCurrentItem());
    // The first step after the close gives no item, the second enters the next document at "a".
    // The strider gets past a closed document without being set up again.
    EXPECT_THAT((Names{next(), next(), next()}), ElementsAre("5", "5a", "2b"));
    // The strider stands on "b" now. The walk under way still has "c" to give; after that the
    // appended round runs from "b" over "c" to "a", and only then is the walk done.
    EXPECT_TRUE(strider->AppendWrapFrom(strider->GetCurrentItem()));
    EXPECT_THAT((Names{next(), next(), next(), next(), next()}), ElementsAre("2c", "2b", "2c", "2a", "1"));
}

TEST_F(ObjectSearchTest, ASpreadMarkedVisitedIsPassedOver) {
    Open(R"({"spreads": [{"items": [{"id": "a", "kind": "unassigned"}]}, {"items": [{"id": "b", "kind": "unassigned"}]},
                         {"items": [{"id": "c", "kind": "unassigned"}]}]})");
    const InterfacePtr<IObjectStrider> strider = LookUpObjectStrider();
    const auto spreadOf = [](const char* id) {
        const UIDRef item = FindItem(QuerySessionInterface<IDocumentList>()->GetFrontDocument(), JsonView(Json(id)));
        // A UID is unique only within its database, so a spread is named by both together.
        return UIDRef(item.GetDataBase(), InterfacePtr<IHierarchy>(item)->GetSpreadUID());
    };
    // Default options are enough, but they have to be set before the first step, or the strider
    // has no walk.
    strider->SetOptions({});
    UIDRef item;
    EXPECT_EQ(strider->Next(&item), kObjectStriderNextItem);
    EXPECT_EQ(strider->GetCurrentSpread(), spreadOf("a"));
    // True is returned only when the mark is new. The second call for the same spread gives false,
    // and so does the spread of "a", which counts as visited because the walk is in it.
    EXPECT_TRUE(strider->MarkSpreadVisited(spreadOf("b")));
    EXPECT_FALSE(strider->MarkSpreadVisited(spreadOf("b")));
    EXPECT_FALSE(strider->MarkSpreadVisited(spreadOf("a")));
    // Passing over the spread of "b" shows only in the item: the status is the ordinary one for a
    // new spread.
    EXPECT_EQ(strider->Next(&item), kObjectStriderNextSpread);
    EXPECT_EQ(GetName(item), "c");
    EXPECT_EQ(strider->GetCurrentSpread(), spreadOf("c"));
    EXPECT_EQ(strider->Next(&item), kObjectStriderDone);
}

TEST_F(ObjectSearchTest, ChangeAllCountsOverDocumentsAndIsOneStep) {
    Open(kBoxes);
    Open(kBook);
    const Json before = Ask("dump");
    // Only text frames have columns; "fixed" and "seal" are protected.
    SetOptions(R"({"lockedLayers": true, "lockedStories": true, "changeFormat": {"attributes": {"columnCount": 2}}})");
    // The 11 are made up of three parts: 3 changed ("first", "rest", "small"), 6 skipped because
    // they have no columns ("a", "b", "c", "icon", "inNote", "photo"), and the 2 protected ones,
    // which count as found and nothing else. "pinned", locked itself, is not counted at all.
    EXPECT_EQ(Ask("changeAll"), Json({{"result", 4}, {"found", 11}, {"changed", 3}, {"skipped", 6}}));
    EXPECT_NE(Ask("dump"), before);
    Ask("undo");
    EXPECT_EQ(Ask("dump"), before);

    SetOptions(kTwoToFive);
    // Two frames match, "a" and "c". When a command fails partway, none may be reported as
    // changed: both move to the skipped ones.
    Inject().failCommandCountdown = 2;
    EXPECT_EQ(Ask("changeAll"), Json({{"result", 4}, {"found", 2}, {"changed", 0}, {"skipped", 2}}));
}

TEST_F(ObjectSearchTest, AChangeAllThatStoresNothingChangesNothing) {
    // No change to make, a colour of linked files (which are never changed), and values that the host reads as
    // "leave it as it is".
    const char* const kChanges[] = {
        "{}",
        R"({"attributes": {"linkedImageColor": "Black"}})",
        R"({"attributes": {"columnCount": -1}})",
        R"({"attributes": {"columnWidth": -1}})",
        R"({"attributes": {"columnGutter": -1}})",
        R"({"attributes": {"wrapTopOffset": 65535}})",
    };
    Open(R"({"stories": [{"id": "s", "content": ["text"]}], "spreads": [{"items": [
        {"id": "t", "story": "s", "attributes": {"strokeWeight": 2}},
        {"id": "u", "kind": "unassigned", "attributes": {"strokeWeight": 2}}]}]})");
    for (const char* change : kChanges) {
        Json options = ParseJson(R"({"findFormat": {"attributes": {"strokeWeight": 2}}})");
        // Given in every round, also when it is empty, since the change of the round before would
        // otherwise stay in force.
        options["changeFormat"] = ParseJson(change);
        SetOptions(options.dump().c_str());
        EXPECT_EQ(Ask("changeAll"), Json({{"result", 4}, {"found", 2}, {"changed", 0}, {"skipped", 2}})) << change;
        // Nor does a change of one hit, or a script's change-all, report an item that took nothing.
        EXPECT_EQ(Ask("find")["item"], "t") << change;
        // The hit is "t", a text frame that does have columns, so the column settings are refused
        // for their value and not for the kind of frame.
        EXPECT_EQ(Ask("change")["result"], kFindChangeNoResult) << change;
        EXPECT_EQ(Do({{"do", "script"}, {"method", "FCOt"}})["value"], Json::array()) << change;
        // Three attempts came before this, and none of them may leave an empty step behind for the
        // user to undo.
        EXPECT_EQ(ErrorOf(Json({{"do", "undo"}})), "there is nothing to undo") << change;
    }
}

// The lock belongs to the story, while the items sit one and two levels below the anchored group.
// "deep" lies in a frame inside that group, so a look at the direct parent alone would miss the
// lock.
TEST_F(ObjectSearchTest, ALockedStoryProtectsWhatItsAnchoredGroupsHold) {
    Open(R"({"swatches": {"Red": [0, 100, 100, 0], "Blue": [100, 60, 0, 0]},
             "stories": [{"id": "legal", "locked": true, "content": ["x", {"anchored": {"id": "pair", "kind": "group",
                 "items": [{"id": "inGroup", "kind": "unassigned", "attributes": {"strokeWeight": 2, "fillColor": "Red"}},
                           {"id": "frame", "kind": "graphic", "items": [
                               {"id": "deep", "kind": "unassigned", "attributes": {"strokeWeight": 2}}]}]}}]}],
             "spreads": [{"items": [{"id": "loose", "kind": "unassigned",
                                     "attributes": {"strokeWeight": 2, "fillColor": "Red"}}]}]})");
    Json options = ParseJson(kTwoToFive);
    options.update({{"lockedStories", true}});
    SetOptions(options.dump().c_str());
    // Each is found as locked, and a change leaves it alone.
    const auto listener = CreateObject<MessageRecorder>(kMessageRecorderBoss);
    const InterfacePtr<ISubject> subject(LookUpObjectStrider());
    subject->AttachObserver(listener, IID_IOBJECTSTRIDEREVENTS);
    // "legal" has no frame on a spread here, and its anchored items come after "loose". "frame"
    // has no weight of 2 and is therefore no hit.
    const std::pair<const char*, MessageID> kHits[] = {
        {"loose", kObjectFoundNormalMsg}, {"inGroup", kObjectFoundLockedMsg}, {"deep", kObjectFoundLockedMsg}};
    for (const auto& [item, message] : kHits) {
        EXPECT_EQ(Ask("find")["item"], item);
        // Taking the list and leaving an empty one makes each round see only the messages of its
        // own find.
        EXPECT_THAT(std::exchange(listener->heard, {}), ElementsAre(kObjectFoundMsg, message)) << item;
        if (message == kObjectFoundLockedMsg) {
            EXPECT_EQ(Ask("change")["result"], kFindChangeNoResult) << item;
        }
    }
    subject->DetachObserver(listener, IID_IOBJECTSTRIDEREVENTS);

    SetOptions("{}");
    // The formats and lockedStories are still those set above. Only "loose" changes; the two
    // protected items are found but do not count as skipped, a number kept for items that could be
    // changed and took nothing or not all.
    EXPECT_EQ(Ask("changeAll"), Json({{"result", 4}, {"found", 3}, {"changed", 1}, {"skipped", 0}}));
    SetOptions(R"({"findFormat": {"attributes": {"strokeWeight": 2}}})");
    // "loose" has weight 5 by now, so what is left at 2 is just what the lock has protected.
    EXPECT_THAT(FindAll(), ElementsAre("inGroup", "deep"));

    Do(ParseJson(R"({"do": "options", "mode": "color", "lockedStories": true, "findFormat": {"color": "Red"},
                     "changeFormat": {"color": "Blue"}})"));
    Ask("changeAll");
    Do(ParseJson(R"({"do": "options", "mode": "color", "findFormat": {"color": "Red"}})"));
    // The same protection holds in a search for colours. "loose" comes first in the walk, so it
    // would be the hit here if it were still red.
    EXPECT_EQ(Ask("find")["item"], "inGroup");

    // A selection lets them through only as a walk of the document would.
    for (const bool lockedStories : {false, true}) {
        Do(R"({"do": "select", "items": ["inGroup", "loose", "deep"]})");
        // The empty findFormat replaces the search for weight 2, which would leave out "loose".
        // Everything selected now matches, and only the lock decides.
        Json selection = ParseJson(R"({"scope": "selection", "objectType": 3, "findFormat": {}})");
        selection.update({{"lockedStories", lockedStories}});
        SetOptions(selection.dump().c_str());
        // The hits come in the order in which the items were selected, not in that of the
        // document.
        const Names expected = lockedStories ? Names{"inGroup", "loose", "deep"} : Names{"loose"};
        EXPECT_EQ(FindAll(), expected) << lockedStories;
    }
}

TEST_F(ObjectSearchTest, TheFrameOfALockedStoryChangesButTheStoryKeepsItsSettings) {
    Open(R"({"stories": [{"id": "legal", "locked": true, "content": ["x"]}, {"id": "free", "content": ["y"]}],
             "spreads": [{"items": [{"id": "lf", "story": "legal", "attributes": {"strokeWeight": 2}},
                                    {"id": "ff", "story": "free", "attributes": {"strokeWeight": 2}}]}]})");
    SetOptions(R"({"objectType": 1, "lockedStories": true, "findFormat": {"attributes": {"strokeWeight": 2}},
                   "changeFormat": {"attributes": {"opticalMargin": true, "storyDirection": 1, "strokeWeight": 3}}})");
    // "lf" takes the new weight but not the two settings that belong to its locked story. An item
    // that takes only a part of the change counts as skipped, so one changed and one skipped is
    // right although both frames end up with weight 3.
    EXPECT_EQ(Ask("changeAll"), Json({{"result", 4}, {"found", 2}, {"changed", 1}, {"skipped", 1}}));
    SetOptions(R"({"findFormat": {"attributes": {"opticalMargin": true}}})");
    EXPECT_THAT(FindAll(), ElementsAre("ff"));
    SetOptions(R"({"findFormat": {"attributes": {"strokeWeight": 3}}})");
    EXPECT_THAT(FindAll(), ElementsAre("lf", "ff"));
}

TEST_F(ObjectSearchTest, OnlyTheCurrentUnprotectedHitIsChanged) {
    Open(kBoxes);
    SetOptions(kTwoToFive);
    // No find has been made yet, so there is no current hit to change.
    EXPECT_EQ(Ask("change")["result"], kFindChangeNoResult);
    EXPECT_EQ(Ask("find")["item"], "a");
    // Changes "a", then goes on to the next match, which is "c" because "b" has weight 3.
    EXPECT_EQ(Ask("changeFind")["item"], "c");
    EXPECT_EQ(Ask("find")["result"], kFindChangeNotFound);
    // A find without a result also gives up the current hit, so "c" is not changed by mistake.
    EXPECT_EQ(Ask("change")["result"], kFindChangeNoResult);
    EXPECT_THAT(FindAll(), ElementsAre("c"));

    Open(R"({"layers": [{"name": "L", "locked": true}],
             "spreads": [{"items": [{"id": "d", "kind": "unassigned", "layer": "L", "attributes": {"strokeWeight": 2}}]}]})");
    const Json before = Ask("dump");
    // The document scope keeps the walk out of kBoxes, which is still open and where "c" would
    // match. The formats are still those from the start of the test.
    SetOptions(R"({"scope": "document", "lockedLayers": true})");
    EXPECT_EQ(Ask("find")["item"], "d");
    EXPECT_EQ(Ask("change")["result"], kFindChangeNoResult);
    // The locked hit is left alone, and the search for the next one goes on all the same and finds
    // nothing more.
    EXPECT_EQ(Ask("changeFind")["result"], kFindChangeNotFound);
    EXPECT_EQ(Ask("dump"), before);
}

TEST_F(ObjectSearchTest, ASelectionIsWalkedOnce) {
    // In the first case "photo" is selected twice, by itself and through its group, and is
    // reported once; "pinned" is left out as locked. A mere insertion point stands for the frames
    // of its story. The range from 1 to 3 holds "b" and the anchor of "icon" at index 2, while the
    // footnote with "inNote" sits at 3, just outside.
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
        // Unlike a walk of a document, that of a selection does not start over when it is
        // finished.
        EXPECT_EQ(FindAll(), Names()) << selection;
    }
}

TEST_F(ObjectSearchTest, AHitThatCannotBeSelectedDoesNotEndTheWalkOfASelection) {
    // Showing "y", on a locked layer, leaves nothing selected.
    Open(R"({"layers": [{"name": "L", "locked": true}], "spreads": [{"items": [
        {"id": "x", "kind": "unassigned"}, {"id": "y", "kind": "unassigned", "layer": "L"},
        {"id": "z", "kind": "unassigned"}, {"id": "w", "kind": "unassigned"}]}]})");
    Do(R"({"do": "select", "items": ["x", "y", "z"]})");
    SetOptions(R"({"scope": "selection", "lockedLayers": true})");
    // "z" is found although the selection is gone by then, so the walk must go by the items it
    // took at the start and not by what is selected now. "w" was never selected: finding it would
    // mean that the walk had spilled over into the document.
    EXPECT_THAT(FindAll(), ElementsAre("x", "y", "z"));

    Do(R"({"do": "select", "items": ["x", "y", "z"]})");
    SetOptions(R"({"changeFormat": {"attributes": {"strokeWeight": 5}}})");
    EXPECT_EQ(Ask("find")["item"], "x");
    EXPECT_EQ(Ask("find")["item"], "y");
    // Goes on with the walk under way instead of starting over: "x" and "y" have been passed
    // already, which leaves "z" as the one item found and changed.
    EXPECT_EQ(Ask("changeAll"), Json({{"result", 4}, {"found", 1}, {"changed", 1}, {"skipped", 0}}));
}

TEST_F(ObjectSearchTest, EachCommandAnnouncesItsOutcomeOnTheStrider) {
    Open(R"({"layers": [{"name": "L", "locked": true}], "spreads": [{"items": [
        {"id": "a", "kind": "unassigned", "attributes": {"strokeWeight": 2}},
        {"id": "h", "kind": "unassigned", "hidden": true, "attributes": {"strokeWeight": 2}},
        {"id": "l", "kind": "unassigned", "layer": "L", "attributes": {"strokeWeight": 2}}]}]})");
    SetOptions(kTwoToFive);
    // Adds to the options of the line above; the two formats stay as they are.
    SetOptions(R"({"scope": "document", "hiddenLayers": true, "lockedLayers": true})");
    const auto listener = CreateObject<MessageRecorder>(kMessageRecorderBoss);
    const InterfacePtr<ISubject> subject(LookUpObjectStrider());
    subject->AttachObserver(listener, IID_IOBJECTSTRIDEREVENTS);
    const auto heard = [&listener] { return std::exchange(listener->heard, {}); };

    // The steps build on each other. The first three finds hit "a", "h" and "l", the fourth finds
    // nothing, and the fifth starts over at "a", which is then changed. From there the next hit
    // for changeFind is "l", and after it comes the end of the walk.
    const std::pair<const char*, std::vector<MessageID>> kSteps[] = {
        {"find", {kObjectFoundMsg, kObjectFoundNormalMsg}},
        {"find", {kObjectFoundMsg, kObjectFoundHiddenMsg}},
        {"find", {kObjectFoundMsg, kObjectFoundLockedMsg}},
        {"find", {kObjectNotFoundMsg}},
        {"find", {kObjectFoundMsg, kObjectFoundNormalMsg}},
        {"change", {kObjectReplacedMsg}},
        // Passes over the hidden item, whatever the options say.
        {"changeFind", {kObjectReplacedFoundMsg}},
        // The locked hit is left alone and announces nothing.
        {"change", {}},
        {"changeFind", {kObjectReplacedNotFoundMsg}},
        {"changeAll", {kObjectReplaceAllDoneMsg}},
    };
    // Leaves only the requests of the steps below in the record.
    Recorded().statistics.clear();
    for (const auto& [request, messages] : kSteps) {
        Ask(request);
        EXPECT_EQ(heard(), messages) << request;
    }
    subject->DetachObserver(listener, IID_IOBJECTSTRIDEREVENTS);

    // Every command is counted, the one that changed nothing too.
    using enum IUsageStatistics::FindChangeRequest;
    std::vector<IUsageStatistics::FindChangeRequest> counted;
    for (const standin::FindChangeStatistic& each : Recorded().statistics) {
        EXPECT_EQ(each.searchMode, kObjectSearchMode);
        counted.push_back(each.request);
    }
    // Ten steps give ten entries in the same order, so a request that is counted twice or left out
    // shows up.
    EXPECT_THAT(counted,
                ElementsAre(kFind, kFind, kFind, kFind, kFind, kChange, kChangeFind, kChange, kChangeFind, kChangeAll));
}

}  // namespace
