/*
 * Drives the script method "Find", which sets options, searches and, in some cases, changes text
 * in a single call. The fixture's Find builds the request, and the answer's "value" is read as
 * start positions or as texts. Options persist between calls, so a later call in a test builds on
 * what an earlier one or SetOptions left behind. Whether a call also changes text depends on its
 * parameters, the change options and the script version.
 */
#include <gmock/gmock.h>

#include "FindChangeErrors.h"
#include "host/script/ScriptErrors.h"
#include "scripting/ScriptTest.h"

namespace {

using testing::ElementsAre;

class LegacyFind : public ScriptTest {
protected:
    LegacyFind() {
        OpenStory("a cat, a cat");
        SetOptions({{"mode", "text"}, {"find", ""}, {"change", ""}});
    }
    // Keys in `more` replace those of the request whole, so a "target" given there takes the place
    // of the default story instead of merging with it.
    Json Find(const Json& parameters, const Json& more = Json::object()) {
        Json request{{"method", "Find"}, {"target", {{"story", "s"}}}, {"parameters", parameters}};
        request.update(more);
        return Script(request);
    }
    static std::vector<int32_t> Starts(const Json& answer) {
        std::vector<int32_t> starts;
        for (const Json& text : answer["value"]) starts.push_back(text["start"]);
        return starts;
    }
};

// In "a cat, a cat" the hits start at 2 and 9, and a backward walk lists them as 9, 2. The change
// option is an empty string here, which does not count as a wish to change.
TEST_F(LegacyFind, ItsParametersSetTheOptionsOfTheCurrentModeBeforeTheScopeIsBuilt) {
    EXPECT_THAT(Starts(Find({{"for ", "cat"}})), ElementsAre(2, 9));
    EXPECT_THAT(Starts(Find({{"for ", "cat"}, {"FSSB", true}})), ElementsAre(9, 2)) << "a backward walk";
    EXPECT_EQ(Text(), "a cat, a cat");

    SetOptions({{"mode", "grep"}});
    EXPECT_THAT(Starts(Find({{"for ", "c\\w+"}, {"FSSB", false}})), ElementsAre(2, 9));
    EXPECT_EQ(Do({{"do", "options"}, {"mode", "text"}})["options"]["find"], "cat") << "GREP's own string was set";
}

// An empty "FRpT" that is given does delete, unlike an empty option, and each deleted hit is
// reported as the space before it.
TEST_F(LegacyFind, AChangeStringGivenOrLeftInTheOptionsChangesAll) {
    EXPECT_THAT(TextsOf(Find({{"for ", "cat"}, {"FRpT", ""}})), ElementsAre(" ", " "));
    EXPECT_EQ(Text(), "a , a ");
    SetOptions({{"change", "dog"}});
    for (const int32_t version : {2, 5}) {
        // Each round first takes back the previous change, so that "cat" is there to be found
        // again; the option "dog" outlasts the undo.
        Do({{"do", "undo"}});
        EXPECT_THAT(TextsOf(Find({{"for ", "cat"}}, {{"version", version}})), ElementsAre("dog", "dog")) << version;
    }
}

TEST_F(LegacyFind, InGrepModeItGivesTheWholeNewTexts) {
    SetOptions({{"mode", "grep"}});
    EXPECT_THAT(TextsOf(Find({{"for ", "(c)at"}, {"FRpT", "$1ow"}})), ElementsAre("cow", "cow"));
    EXPECT_EQ(Text(), "a cow, a cow");
}

TEST_F(LegacyFind, ItsRecordsSetThePreferenceObjectsAndAChangeRecordChangesAll) {
    EXPECT_THAT(Starts(Find({{"wFnd", {{"record", {{"FndT", "cat"}, {"FCsS", true}}}}}})), ElementsAre(2, 9));
    EXPECT_EQ(Do({{"do", "options"}})["options"]["caseSensitive"], true);
    EXPECT_THAT(TextsOf(Find({{"wChg", {{"record", {{"ChgT", "dog"}}}}}})), ElementsAre("dog", "dog"));

    Do({{"do", "undo"}});
    // The first pair is valid and the second has the wrong type, so the untouched text shows that
    // the good pair alone triggers no change.
    const Json refused = Find({{"wChg", {{"record", {{"ChgT", "cow"}, {"FCsS", "yes"}}}}}});
    EXPECT_EQ(refused["code"], kScriptDataTypeError);
    EXPECT_FALSE(refused.contains("value"));
    EXPECT_EQ(Text(), "a cat, a cat") << "a refused record changes nothing";
    EXPECT_EQ(Find({{"wFnd", "cat"}})["code"], kFailure) << "no record";
}

// Going by key order would put "FndT" before "Fsmd" and store the pattern in the text mode
// instead.
TEST_F(LegacyFind, ARecordSetsItsPairsInTheOrderGiven) {
    const Json grepFirst = ParseJson(R"({"wFnd": {"record": {"Fsmd": {"enum": "Fgrs"}, "FndT": "c.t"}}})");
    EXPECT_THAT(Starts(Find(grepFirst)), ElementsAre(2, 9)) << "the pattern went to the GREP mode";
    EXPECT_EQ(Do({{"do", "options"}})["options"]["find"], "c.t");
}

TEST_F(LegacyFind, AFormatAloneChangesOnlyForNewerScripts) {
    SetOptions({{"find", "cat"}, {"changeFormat", {{"attributes", {{"size", 20}}}}}});
    EXPECT_EQ(Find(Json::object(), {{"version", 2}})["value"].size(), 2U);
    EXPECT_EQ(Do({{"do", "text"}, {"story", "s"}})["runs"].size(), 1U) << "an old script only finds";
    EXPECT_EQ(Find(Json::object(), {{"version", 3}})["value"].size(), 2U);
    // The resized hits split the one run into five: the two hits and what lies before, between and
    // behind them.
    EXPECT_EQ(Do({{"do", "text"}, {"story", "s"}})["runs"].size(), 5U);
}

// The target is resolved before the parameters are stored, so a refused target leaves the options
// as the constructor set them.
TEST_F(LegacyFind, ATargetWithoutTextChangesNoOption) {
    EXPECT_EQ(Find({{"for ", "cat"}}, {{"target", {{"swatch", "Black"}}}})["code"], kScriptElementNotFoundError);
    const Json answer =
        Find({{"for ", "cat"}, {"FCsS", true}}, {{"target", {{"story", "s"}, {"start", 3}, {"end", 3}}}});
    EXPECT_EQ(answer["code"], kFindChangeNothingToFindError);
    const Json options = Do({{"do", "options"}})["options"];
    EXPECT_EQ(options["find"], "");
    EXPECT_EQ(options["caseSensitive"], false);
    // The find string is still empty, so the type error comes ahead of the one for having nothing
    // to find.
    EXPECT_EQ(Find({{"FCsS", "yes"}})["code"], kScriptDataTypeError);
}

}  // namespace
