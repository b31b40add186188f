/*
 * Runs the script methods that find and change text, GREP matches, glyphs, objects and colours on
 * small documents, and checks the answer's code and value, the resulting content and what stays
 * behind in options and markers. A typical test opens stories, sets options, calls a method and
 * compares. The target narrows the search, for instance to a document, a story, a range, a cell or
 * a page item; without one the call goes to the application. A change-all on text keeps track of
 * its new texts with index markers, which have to be gone when the method returns.
 */
#include <gmock/gmock.h>

#include "FindChangeErrors.h"
#include "IReplacedRangesData.h"
#include "Names.h"
#include "OptionCommands.h"
#include "TextStriderIDs.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/core/FeatureState.h"
#include "host/core/Session.h"
#include "host/script/IScriptEngine.h"
#include "host/script/IScriptUtils.h"
#include "host/script/ScriptErrors.h"
#include "host/text/ITextIndexMarkers.h"
#include "layout/Layout.h"
#include "scripting/FindChangeScriptingUtils.h"
#include "scripting/ScriptTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScriptMethods : public ScriptTest {
protected:
    // Looks in the document opened last, so a story of the same name in an earlier document is not
    // the one returned.
    UIDRef Story(const char* story) { return FindStory(fWorkbench.documents.back(), JsonView(Json(story))); }
    int32_t CountMarkers(const char* story = "s") {
        return InterfacePtr<ITextIndexMarkers>(Story(story))->CountMarkers();
    }
};

// Each row gives the texts that a change-all must return and the story it must leave. A deletion
// is reported as the character before the hit: the first "ab" stands at the start and gives an
// empty string, the other two follow a space and give that space. In "aX" both the X and the empty
// hit at the end are replaced, which makes "a----". The last row walks backwards, yet its texts
// are listed in text order.
TEST_F(ScriptMethods, AChangeAllGivesExactlyTheNewTexts) {
    struct Row {
        const char* label;
        Json options;
        const char* method;
        std::vector<ZQString> texts;
        const char* result;
        const char* content = "ab c@dd ab eee@f ab";
    };
    const Row rows[] = {
        {"longer text",
         {{"mode", "text"}, {"find", "ab"}, {"change", "xyz"}},
         "ChgT",
         {"xyz", "xyz", "xyz"},
         "xyz c@dd xyz eee@f xyz"},
        {"GREP groups of differing length",
         {{"mode", "grep"}, {"find", "(\\w+)@(\\w+)"}, {"change", "$2.$1"}},
         "FCGp",
         {"dd.c", "f.eee"},
         "ab dd.c ab f.eee ab"},
        {"a deletion gives the character before it",
         {{"mode", "text"}, {"find", "ab"}, {"change", ""}},
         "ChgT",
         {"", " ", " "},
         " c@dd  eee@f "},
        {"an escape for a tab",
         {{"mode", "grep"}, {"find", "@"}, {"change", "\\t"}},
         "FCGp",
         {"\t", "\t"},
         "ab c\tdd ab eee\tf ab"},
        {"a group that stays in place",
         {{"mode", "grep"}, {"find", "(\\w+)ing"}, {"change", "$1ed"}},
         "FCGp",
         {"walked", "talked"},
         "walked talked",
         "walking talking"},
        {"an empty hit right behind another",
         {{"mode", "grep"}, {"find", "X|$"}, {"change", "--"}},
         "FCGp",
         {"--", "--"},
         "a----",
         "aX"},
        {"a backward walk, and text around the group that reads the same",
         {{"mode", "grep"}, {"find", "<(\\w*)>"}, {"change", "<$1/>"}, {"backwards", true}},
         "FCGp",
         {"<a/>", "</>"},
         "<a/></>",
         "<a><>"},
    };
    for (const Row& row : rows) {
        // A fresh start keeps the options and documents of one row from leaking into the next.
        Restart();
        OpenStory(row.content);
        SetOptions(row.options);
        const Json answer = Method(row.method, {{"story", "s"}});
        EXPECT_EQ(answer["code"], kSuccess) << row.label;
        EXPECT_EQ(TextsOf(answer), row.texts) << row.label;
        EXPECT_EQ(Text(), row.result) << row.label;
        EXPECT_EQ(CountMarkers(), 0) << row.label;
    }
}

TEST_F(ScriptMethods, RecordsOfAStoryThatIsGoneGiveNothingAndLeaveNoMarkerBehind) {
    Open({{"stories", {{{"id", "s"}, {"content", {"abc"}}}, {{"id", "t"}, {"content", {"def"}}}}}});
    const UIDRef s = Story("s");
    const UIDRef t = Story("t");
    const InterfacePtr<ITextIndexMarkers> markers(s);
    // Each record has one marker at the end of its new text, in the same order as the records:
    // start 0 with length 1 ends at 1, start 1 with length 1 ends at 2.
    const std::vector<TextIndexID> ends{markers->AddMarker(1), InterfacePtr<ITextIndexMarkers>(t)->AddMarker(1),
                                        markers->AddMarker(2)};
    const auto client = CreateObject<ITextStriderClient>(kScriptChangeAllClientBoss);
    InterfacePtr<IReplacedRangesData>(client)->Set({{s, 0, 1}, {t, 0, 1}, {s, 1, 1}});
    InterfacePtr<ITextIndexIDListData>(client)->Set(ends);
    // From here on the second record and its marker refer to a story that no longer exists, while
    // both lists still hold them.
    standin::DeleteStory(t);

    const auto request = QuerySessionInterface<IScriptEngine>()->CreateScriptRequest();
    request->SetRequestID("ChgT");
    const auto application = UtilsBoss::QueryUtils<IScriptUtils>()->QueryApplicationObject();
    // One record without its story fails the whole collection, so the texts of s are not returned
    // either. The clean-up still has to run: the markers in s are removed and both lists of the
    // client emptied.
    EXPECT_EQ(FindChangeScripting::CollectChangedTextObjects(application, request, client), kFailure);
    EXPECT_THAT(request->GetReturnData(), IsEmpty());
    EXPECT_EQ(markers->CountMarkers(), 0);
    EXPECT_THAT(InterfacePtr<IReplacedRangesData>(client)->Get(), IsEmpty());
    EXPECT_THAT(InterfacePtr<ITextIndexIDListData>(client)->Get(), IsEmpty());
}

// The hits grow by different amounts, "a1" by 2 characters and "a333" by 4, so positions noted
// before the change would no longer fit afterwards. "Rrvr" reverses the list across stories, which
// puts the text of t first.
TEST_F(ScriptMethods, TheNewTextsFollowEachStoryAndCanBeReversed) {
    Open({{"stories", {{{"id", "s"}, {"content", {"a1 a22 a333"}}}, {{"id", "t"}, {"content", {"a4444"}}}}}});
    SetOptions({{"mode", "grep"}, {"find", "a(\\d+)"}, {"change", "<$1$1>"}, {"scope", "document"}});
    const Json answer = Method("FCGp", nullptr, {{"Rrvr", true}});
    EXPECT_THAT(TextsOf(answer), ElementsAre("<44444444>", "<333333>", "<2222>", "<11>"));
    EXPECT_EQ(Text("t"), "<44444444>");
}

TEST_F(ScriptMethods, AFindAllGivesEveryHitAndChangesNothing) {
    OpenStory("one two one");
    SetOptions({{"mode", "text"}, {"find", "one"}, {"change", "three"}});
    // The range from 1 to 11 cuts off the start of the first "one", so only the one at 8 lies
    // wholly inside it.
    const Json answer = Method("FndT", {{"story", "s"}, {"start", 1}, {"end", 11}});
    EXPECT_THAT(TextsOf(answer), ElementsAre("one"));
    EXPECT_EQ(answer["value"][0], Json({{"story", "s"}, {"start", 8}, {"end", 11}}));
    EXPECT_EQ(Text(), "one two one");
    // The mark of a running script search must be cleared again once the method has returned.
    EXPECT_FALSE(QuerySessionInterface<IFindChangeState>()->IsScriptSearchActive());
}

// The letters a and b are at 0 and 1, the footnote marker at 2 and e at 3, so the hit runs from 1
// to 4. A search that split the main text at the marker would miss it. The marker is written "^F"
// in text mode and "~F" in GREP mode.
TEST_F(ScriptMethods, AScriptSearchForAFootnoteMarkerSeesTheMainTextInOnePiece) {
    OpenStory({"ab", {{"footnote", {"note"}}}, "ef"});
    SetOptions({{"mode", "text"}, {"find", "b^Fe"}});
    EXPECT_EQ(Method("FndT", {{"story", "s"}})["value"], Json({{{"story", "s"}, {"start", 1}, {"end", 4}}}));
    SetOptions({{"mode", "grep"}, {"find", "b~Fe"}});
    EXPECT_EQ(Method("FGrp", {{"story", "s"}})["value"].size(), 1U);
}

// The 2400 characters have to keep the change busy for at least two polls; if the second poll were
// never reached, the change would go through and that round would fail.
TEST_F(ScriptMethods, ACancelledChangeAllChangesNothingAndGivesAnEmptyList) {
    ZQString text;
    for (int32_t i = 0; i < 400; ++i) text += "a cat ";
    OpenStory(text);
    SetOptions({{"mode", "text"}, {"find", "cat"}, {"change", "dog"}});
    for (const int32_t poll : {1, 2}) {
        const Json answer = Script({{"method", "ChgT"}, {"cancelAtPoll", poll}});
        // A cancel is not an error: the code is success, and the list is empty because the story
        // is left as it was.
        EXPECT_EQ(answer["code"], kSuccess) << poll;
        EXPECT_THAT(answer["value"], IsEmpty()) << poll;
        EXPECT_EQ(Text(), text) << poll;
        EXPECT_EQ(CountMarkers(), 0) << poll;
    }
    // Without a cancel the same options change all 400 hits, so the empty lists above were due to
    // the cancel alone.
    EXPECT_EQ(Method("ChgT")["value"].size(), 400U);
}

TEST_F(ScriptMethods, AMethodOnABackgroundDocumentTouchesThatDocumentAlone) {
    const Json document = {
        {"swatches", {{"Red", {0, 100, 100, 0}}, {"Blue", {100, 60, 0, 0}}}},
        {"stories", {{{"id", "s"}, {"content", {{{"text", "cat"}, {"attributes", {{"fillColor", "Red"}}}}}}}}},
        {"spreads", {{{"items", {{{"id", "box"}, {"kind", "unassigned"}, {"attributes", {{"fillColor", "Red"}}}}}}}}}};
    struct Row {
        Json options;
        const char* method;
    };
    const Row rows[] = {
        {{{"mode", "text"}, {"find", "cat"}, {"change", "dog"}}, "ChgT"},
        {{{"mode", "object"},
          {"findFormat", {{"attributes", {{"fillColor", "Red"}}}}},
          {"changeFormat", {{"attributes", {{"fillColor", "Blue"}}}}}},
         "FCOt"},
        {{{"mode", "color"}, {"findFormat", {{"color", "Red"}}}, {"changeFormat", {{"color", "Blue"}}}}, "FCCl"},
    };
    for (const Row& row : rows) {
        Restart();
        Open(document);
        // Opening the same description twice gives two like documents with the second in front.
        // Its dump is taken before the change, to be compared with both documents afterwards.
        Open(document);
        const Json front = Dump();
        SetOptions(row.options);
        const Json answer = Method(row.method, {{"document", 0}});
        EXPECT_EQ(answer["code"], kSuccess) << row.method;
        EXPECT_EQ(Dump(), front) << row.method;
        EXPECT_NE(Do({{"do", "dump"}, {"document", 0}})["document"], front) << row.method;
    }
}

// The text and GREP methods run in their own modes, and the object mode must be back even when
// they end early with an error. A text change without criteria answers with the general failure,
// not with the code for having nothing to find.
TEST_F(ScriptMethods, WithoutCriteriaAFindHasNothingToFindAndTheModeStays) {
    OpenStory("text");
    SetOptions({{"mode", "object"}});
    EXPECT_EQ(Method("FndT")["code"], kFindChangeNothingToFindError);
    EXPECT_EQ(Method("ChgT")["code"], kFailure);
    EXPECT_EQ(Method("FGrp")["code"], kFindChangeNothingToFindError);
    EXPECT_EQ(Do({{"do", "options"}})["options"]["mode"], "object");
    EXPECT_EQ(Method("FTlt")["code"], kSuccess) << "transliteration always has something to look for";
}

// The main text fills 0 to 14: "cat " from 0, a tag at 4, "cat" from 5, a tag at 8, two places for
// the table's rows and " cat" from 11, with the story's end at 15. The cells follow from 16, each
// with one place for its own end, so "cat a" starts at 16, "b cat" at 22, the next "cat" at 28 and
// "dog" at 32.
TEST_F(ScriptMethods, TheTargetGivesTheScope) {
    Open(ParseJson(R"({"stories": [{"id": "s", "content": ["cat ", {"startTag": "p", "id": "e"}, "cat",
        {"marker": "endTag"}, {"id": "t", "table": [[["cat a"], ["b cat"]], [["cat"], ["dog"]]]}, " cat"]}],
        "spreads": [{"items": [{"id": "frame", "kind": "text", "story": "s"}]}]})"));
    SetOptions({{"mode", "text"}, {"find", "cat"}});
    const auto starts = [&](const Json& target) {
        ZQString found;
        const Json answer = Method("FndT", target);
        for (const Json& text : answer["value"]) found += text["start"].dump() + " ";
        return found;
    };
    // The cells are searched where the table stands in the text, so their hits come before the one
    // at 12 although their positions are higher.
    EXPECT_EQ(starts({{"item", "frame"}}), "0 5 16 24 28 12 ");
    EXPECT_EQ(starts({{"element", "e"}}), "5 ");
    EXPECT_EQ(starts({{"table", "t"}}), "16 24 28 ");
    // The four numbers are top, left, bottom and right, the last two exclusive: 0, 1, 1, 2 is the
    // second cell of the first row, and 0, 0, 2, 1 the first column.
    EXPECT_EQ(starts({{"table", "t"}, {"cells", {0, 1, 1, 2}}}), "24 ") << "a cell";
    EXPECT_EQ(starts({{"table", "t"}, {"cells", {0, 0, 2, 1}}}), "16 28 ") << "a column";
    EXPECT_EQ(Method("FndT", {{"story", "s"}, {"start", 2}, {"end", 2}})["code"], kFindChangeNothingToFindError);
    const Json swatch = Method("FndT", {{"swatch", "Black"}});
    EXPECT_EQ(swatch["code"], kScriptElementNotFoundError) << "a swatch offers no text methods";
    Do({{"do", "close"}});
    // With no document open, a call to the application succeeds with an empty list, whereas the
    // empty range above is an error.
    EXPECT_EQ(Method("FndT"), Json({{"code", kSuccess}, {"value", Json::array()}}));
}

// The frame shows the first 4 characters of "cat cat" and the path the rest, so a search on the
// path finds the second "cat" at 4 and not the first. On empty stories the two kinds of item
// differ: the path gives an error, the frame a success without hits.
TEST_F(ScriptMethods, ATextPathScopesWhatItShowsBarTheEndOfItsThread) {
    Open(ParseJson(R"({"stories": [{"id": "s", "content": ["cat cat"]}, {"id": "e", "content": []},
        {"id": "f", "content": []}], "spreads": [{"items": [{"id": "frame", "kind": "text", "story": "s", "length": 4},
        {"id": "path", "kind": "textPath", "story": "s"}, {"id": "emptyPath", "kind": "textPath", "story": "e"},
        {"id": "emptyFrame", "kind": "text", "story": "f"}]}]})"));
    SetOptions({{"mode", "text"}, {"find", "cat"}});
    const Json found = Method("FndT", {{"item", "path"}});
    EXPECT_EQ(found["code"], kSuccess);
    EXPECT_EQ(TextsOf(found), std::vector<ZQString>{"cat"});
    EXPECT_EQ(found["value"][0]["start"], 4);

    EXPECT_EQ(Method("FndT", {{"item", "emptyPath"}})["code"], kFindChangeNothingToFindError)
        << "a path that shows only the end of its thread is empty";
    EXPECT_EQ(Method("FndT", {{"item", "emptyFrame"}}), Json({{"code", kSuccess}, {"value", Json::array()}}))
        << "a frame keeps the end of its thread";
    EXPECT_EQ(Method("FOjt", {{"item", "path"}})["value"].size(), 1U) << "a text path is a page item too";
}

TEST_F(ScriptMethods, AFailingCommandIsReportedAndNothingIsReturned) {
    OpenStory("cat cat");
    Open({{"stories", {{{"id", "s"}, {"content", {"text"}}}}},
          {"spreads", {{{"items", {{{"id", "box"}, {"kind", "unassigned"}}}}}}}});
    SetOptions({{"mode", "text"}, {"find", "cat"}});
    // By the time the third command fails, one hit has already been found, and the answer must not
    // hand out that partial list.
    Inject().failCommandCountdown = 3;  // the mode, then the first and the second find
    const Json find = Method("FndT", {{"document", 0}});
    EXPECT_EQ(find["code"], kFailure);
    EXPECT_FALSE(find.contains("value"));

    // Now the very first command fails, before anything has been listed.
    Inject().failCommandCountdown = 1;
    const Json object = Method("FOjt", {{"document", 1}});
    EXPECT_EQ(object["code"], kFailure);
    EXPECT_FALSE(object.contains("value"));
}

// The search includes locked layers, so it lists c, but a change cannot touch c and its list names
// only what was changed. The current mode is set to text beforehand to show that the object
// methods restore it.
TEST_F(ScriptMethods, ObjectMethodsListWhatTheyFoundOrChangedAndKeepTheMode) {
    Open({{"swatches", {{"Red", {0, 100, 100, 0}}}},
          {"layers", {{{"name", "Fixed"}, {"locked", true}}}},
          {"spreads",
           {{{"items",
              {{{"id", "a"}, {"kind", "unassigned"}, {"attributes", {{"fillColor", "Red"}}}},
               {{"id", "b"}, {"kind", "unassigned"}, {"attributes", {{"fillColor", "Red"}}}},
               {{"id", "c"}, {"kind", "unassigned"}, {"layer", "Fixed"}, {"attributes", {{"fillColor", "Red"}}}}}}}}}});
    SetOptions({{"mode", "object"},
                {"findFormat", {{"attributes", {{"fillColor", "Red"}}}}},
                {"changeFormat", {{"attributes", {{"fillTint", 50}}}}},
                {"lockedLayers", true}});
    SetOptions({{"mode", "text"}});
    EXPECT_EQ(Method("FOjt", nullptr, {{"Rrvr", true}})["value"],
              Json({{{"item", "c"}}, {{"item", "b"}}, {{"item", "a"}}}));
    // A "Rrvr" that is not a boolean is not refused but treated as not set, so the list starts
    // with a.
    EXPECT_EQ(Method("FOjt", nullptr, {{"Rrvr", "yes"}})["value"][0], Json({{"item", "a"}}));
    EXPECT_EQ(Method("FCOt")["value"], Json({{{"item", "a"}}, {{"item", "b"}}})) << "c is on a locked layer";
    EXPECT_EQ(Do({{"do", "options"}})["options"]["mode"], "text");
}

TEST_F(ScriptMethods, ColourMethodsCountAndCheckTheTints) {
    Open({{"swatches", {{"Red", {0, 100, 100, 0}}, {"Blue", {100, 60, 0, 0}}}},
          {"stories",
           {{{"id", "s"},
             {"content",
              {{{"text", "a"}, {"attributes", {{"fillColor", "Red"}}}},
               "b",
               {{"text", "c"}, {"attributes", {{"fillColor", "Red"}}}}}}}}},
          {"spreads",
           {{{"items", {{{"id", "box"}, {"kind", "unassigned"}, {"attributes", {{"fillColor", "Red"}}}}}}}}}});
    SetOptions({{"mode", "color"}, {"findFormat", {{"color", "Red"}}}, {"changeFormat", {{"color", "Blue"}}}});
    // The value is a number here, not a list: the two red letters and the box make 3.
    EXPECT_EQ(Method("FClr", {{"document", 0}})["value"], 3);
    // The scope taken from the target stays in the colour options after the call, and the next
    // call without a target sets it to "all".
    EXPECT_EQ(Do({{"do", "options"}, {"mode", "color"}})["options"]["scope"], "document");
    EXPECT_EQ(Method("FClr")["value"], 3);
    EXPECT_EQ(Do({{"do", "options"}, {"mode", "color"}})["options"]["scope"], "all");

    // None of the red items has a tint from 10 to 20, so a valid range simply counts 0.
    SetOptions({{"findFormat", {{"color", "Red"}, {"tintFrom", 10}, {"tintTo", 20}}}});
    EXPECT_EQ(Method("FClr")["value"], 0);
    // Removes the upper bound alone, which leaves a range open at one end. The answer then holds
    // an error code and no count.
    ASSERT_EQ(OptionCommands::SendRemoveColorAttributes(kFindSide, {kColorQueryTintToBoss}), kSuccess);
    EXPECT_EQ(Method("FClr"), Json({{"code", kFindChangeInvalidTintError}})) << "a range needs both bounds";
    // An exact tint of 100 makes the criteria valid again although no upper bound was put back,
    // and the items without a tint of their own count as 100.
    ASSERT_EQ(OptionCommands::SendColorAttributes(kFindSide, {{kColorQueryTintBoss, 100.0}}, nullptr), kSuccess);
    EXPECT_EQ(Method("FClr")["value"], 3) << "unless an exact tint takes its place";
}

// With no font in the find format, the call at the default version succeeds, while version 3 gets
// an error and raises an assertion.
TEST_F(ScriptMethods, GlyphsAreCheckedAgainstTheirFontsByVersion) {
    OpenStory("text");
    SetOptions({{"mode", "glyph"}, {"findGlyph", -2}});
    EXPECT_EQ(Method("FGph")["code"], kSuccess);
    EXPECT_EQ(Script({{"method", "FGph"}, {"version", 3}})["code"], kFindGlyphFontNotFoundError);
    ExpectAssertion("FindChangeStriderUtils::QueryFont - font attribute is not valid.");

    const Json font = {{"attributes", {{"font", "EB Garamond"}, {"fontStyle", "Regular"}}}};
    // This is 1,048,576, beyond the 65,535 that a 16-bit glyph index of an OpenType font can
    // reach, so the font cannot contain it.
    const int32_t absent = 1 << 20;
    SetOptions({{"findGlyph", 80}, {"findFormat", font}, {"changeGlyph", absent}, {"changeFormat", font}});
    // A find ignores the change glyph, so the absent one matters only to the change that follows.
    EXPECT_EQ(Method("FGph")["code"], kSuccess);
    EXPECT_EQ(Method("FCGh")["code"], kChangeGlyphNotInFontError);
    SetOptions({{"findGlyph", absent}, {"changeGlyph", 70}});
    EXPECT_EQ(Method("FCGh")["code"], kFindGlyphNotInFontError) << "the find glyph is checked first";
    // Both refused changes ended before the story was touched.
    EXPECT_EQ(Text(), "text");
}

}  // namespace
