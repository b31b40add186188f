/*
 * Loads query files into options that already hold other values, and checks the returned code,
 * which options changed and what undo brings back. The fixture constructor sets the options,
 * QueryFile or a literal gives the text, and Write and Load, or LoadText for both, bring it in.
 * Many tests take AllOptions before a load and compare it afterwards. The tests expect
 * kQueryLoaded for a full load, kQueryIncomplete for a file read in part or not at all, and
 * kQueryRefused when the header, the edition or the user's answer turns the file away.
 */
#include <regex>

#include "SavedQueries.h"
#include "TextStriderIDs.h"
#include "command/UndoHistory.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/xml/XMLParser.h"
#include "queries/QueryTest.h"
#include "scripting/prefs/ScriptPreferencesTest.h"

namespace {

// Starts each test with known values in two modes, so that a load which clears, keeps or
// overwrites an option can be told from one that does nothing.
class QueryLoadTest : public QueryTest {
protected:
    // Tests below rely on these values: caseSensitive has to survive a text load that does not
    // name it, and masterPages has to be switched off by a grep load.
    QueryLoadTest() {
        Do(R"({"do": "options", "mode": "grep", "find": "kept", "masterPages": true,
               "findFormat": {"paragraphStyle": "[Normal]"}})");
        Do(R"({"do": "options", "mode": "text", "find": "kept too", "caseSensitive": true,
               "changeFormat": {"case": "lowercase"}})");
    }

    // Replaces q.xml on each call, so a loop can send many texts through one file name.
    Json LoadText(const std::string& text, bool askUser = false) {
        Write("q.xml", text);
        return Load("q.xml", askUser);
    }
};

// A count of zero or less gives an empty string; "ab" with a count of 3 gives "ababab".
std::string Repeat(const std::string& text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

TEST_F(QueryLoadTest, AFileThatIsRefusedOrUnreadableChangesNothing) {
    // Base text for the cases that differ from it in one place. The regex cases change or remove
    // one header attribute. substr(21) drops as many characters as an XML declaration with just
    // version 1.0 has, so that a declaration followed by a DOCTYPE can take its place.
    const std::string good = QueryFile(0, R"(<FindString value="new"/>)");
    // The limit cases go just past what the parser takes: the nested Description elements reach
    // kDeepestNesting by themselves and the root adds a level, and the kMostNodes small elements
    // come on top of the rest of the file.
    const struct {
        const char* what;
        std::string text;
        int code;
    } kCases[] = {
        {"not XML", "FindString=new", kQueryIncomplete},
        {"truncated", good.substr(0, good.size() - 20), kQueryIncomplete},
        {"deeply nested",
         QueryFile(0, Repeat("<Description>", IQXXMLParser::kDeepestNesting) +
                          Repeat("</Description>", IQXXMLParser::kDeepestNesting)),
         kQueryIncomplete},
        {"an entity",
         R"(<?xml version="1.0"?><!DOCTYPE Query [<!ENTITY e "new">]>)" +
             QueryFile(0, R"(<FindString value="&e;"/>)").substr(21),
         kQueryIncomplete},
        {"too large",
         QueryFile(0, R"(<FindString value=")" + std::string(IQXXMLParser::kLargestDocument, 'x') + R"("/>)"),
         kQueryIncomplete},
        {"too many elements", QueryFile(0, R"(<FindString value="new"/>)" + Repeat("<a/>", IQXXMLParser::kMostNodes)),
         kQueryIncomplete},
        {"an external entity", R"(<?xml version="1.0"?><!DOCTYPE Query SYSTEM "/etc/passwd">)" + good.substr(21),
         kQueryIncomplete},
        {"no header", R"(<Query><Description><FindString value="new"/></Description></Query>)", kQueryRefused},
        {"major 05", std::regex_replace(good, std::regex(R"(major="5")"), R"(major="05")"), kQueryRefused},
        {"major 5.0", std::regex_replace(good, std::regex(R"(major="5")"), R"(major="5.0")"), kQueryRefused},
        {"minor 2", std::regex_replace(good, std::regex(R"(minor="1")"), R"(minor="2")"), kQueryRefused},
        {"a version without minor", std::regex_replace(good, std::regex(R"( minor="1")"), ""), kQueryRefused},
        {"qid abc", std::regex_replace(good, std::regex(R"(qid="0")"), R"(qid="abc")"), kQueryRefused},
        {"qid 0x", std::regex_replace(good, std::regex(R"(qid="0")"), R"(qid="0x")"), kQueryRefused},
        {"qid 7", std::regex_replace(good, std::regex(R"(qid="0")"), R"(qid="7")"), kQueryRefused},
        {"qid -1", std::regex_replace(good, std::regex(R"(qid="0")"), R"(qid="-1")"), kQueryRefused},
        {"qid empty", std::regex_replace(good, std::regex(R"(qid="0")"), R"(qid="")"), kQueryRefused},
    };
    const Json before = AllOptions();
    for (const auto& each : kCases) {
        for (const bool askUser : {false, true}) {
            SCOPED_TRACE(std::string(each.what) + (askUser ? ", asking" : ""));
            // Cleared so that the count below covers this load alone.
            Recorded().alerts.clear();
            const Json answer = LoadText(each.text, askUser);
            EXPECT_EQ(answer["code"], each.code);
            EXPECT_NE(answer.value("problem", ""), "");
            // An alert goes with a refusal while asking: "qid 7" gives one alert with askUser and
            // none without, and "not XML" gives none either way.
            EXPECT_EQ(Recorded().alerts.size(), askUser && each.code == kQueryRefused ? 1U : 0U);
            EXPECT_EQ(AllOptions(), before);
        }
    }
    // Counted once after all the loads, so a single failed load that left an undo step is enough
    // to fail. The options set by the constructor must not leave a step either.
    EXPECT_EQ(standin::UndoHistory::CountUndoSteps(), 0);
}

TEST_F(QueryLoadTest, OnlyTheHeaderDecidesHowAFileIsRead) {
    // Any root, a description before the header, a type name that disagrees with the qid, a later QueryType, and a
    // complete Version after an incomplete one.
    const std::string text = R"(<?xml version="1.0"?><Saved><Description><FindString value="new">text</FindString>
        <Unknown value="1"/></Description><Header><Version major="5"/><Version major="5" minor="1"/>
        <QueryType value="Color" qid="3"/><QueryType value="Color" qid="0"/></Header></Saved>)";
    // The last QueryType wins: qid 3 comes first and qid 0 second, and the mode ends as text. The
    // type name Color has no effect.
    EXPECT_EQ(LoadText(text)["code"], kQueryLoaded);
    const Json text0 = Do(R"({"do": "options"})")["options"];
    EXPECT_EQ(text0["mode"], "text");
    EXPECT_EQ(text0["find"], "new");
    // The file does not name this option, so it keeps the value from the constructor.
    EXPECT_EQ(text0["caseSensitive"], true);
    // A format follows another rule than an option: the file has no replace format, and the
    // lowercase one from the constructor is emptied, not kept.
    EXPECT_EQ(text0["changeFormat"], Json::object());
}

TEST_F(QueryLoadTest, AModeTakesOnlyTheOptionsThatItSaves) {
    // Mode 1 is grep. The file also holds CaseSensitive, EntireWord and FindString, which must
    // leave no trace in the expected options.
    Write("q.xml",
          QueryFile(1, R"(<FindChangeOptions><CaseSensitive value="1"/><EntireWord value="1"/>)"
                       R"(<KanaSensitive value="0"/><IncludeMasterPages value="0"/></FindChangeOptions>)"
                       R"(<FindString value="text's"/><FindExpression value="a"/><FindExpression value="b"/>)"));
    Json expected = AllOptions();
    EXPECT_EQ(Load("q.xml")["code"], kQueryLoaded);
    // The last of the two FindExpression elements wins, so find goes from "kept" to "b". The
    // paragraph style set by the constructor disappears because the file brings no find format.
    expected["grep"].update(
        {{"kanaSensitive", false}, {"masterPages", false}, {"find", "b"}, {"findFormat", Json::object()}});
    EXPECT_EQ(AllOptions(), expected);
}

/// One element per mode that cannot be read, beside one that can.
const struct PartialCase {
    // Becomes the qid of the header, for example 0 for text and 1 for grep.
    int mode;
    // Has to change at least one option, or the partial result could not be told from the state
    // before.
    const char* good;
    // Makes the load incomplete without stopping the good element, and serves as the trace text of
    // the case.
    const char* bad;
} kPartialCases[] = {
    {0, R"(<FindString value="new"/>)",
     R"(<FindFormatSettings><TextAttribute type="cstyle" value="Missing"/></FindFormatSettings>)"},
    {0, R"(<FindString value="new"/>)",
     R"(<ReplaceFormatSettings><TextAttribute type="changecondmode" value="abc"/></ReplaceFormatSettings>)"},
    {0, R"(<FindString value="new"/>)", R"(<FindChangeOptions><CaseSensitive value="yes"/></FindChangeOptions>)"},
    {1, R"(<FindExpression value="new"/>)",
     R"(<FindFormatSettings><TextAttribute cls_id="font" value="x"/></FindFormatSettings>)"},
    {2, R"(<FindGlyph><GlyphAttribute type="glyphInfo" value="7"/></FindGlyph>)",
     R"(<ReplaceGlyph><GlyphAttribute type="glyphInfo" value="abc"/></ReplaceGlyph>)"},
    {2, R"(<FindGlyph><GlyphAttribute type="glyphInfo" value="7"/></FindGlyph>)",
     R"(<ReplaceGlyph><GlyphAttribute type="rosInfo" isRosFont="1" registry="R"/></ReplaceGlyph>)"},
    {2, R"(<FindGlyph><GlyphAttribute type="glyphInfo" value="7"/></FindGlyph>)",
     R"(<ReplaceGlyph><GlyphAttribute cls_id="6955" psname="Nowhere-Regular" technology="OpenType"/></ReplaceGlyph>)"},
    {3, R"(<ObjectType value="2"/>)",
     R"(<FindFormatSettings><GraphicsAttribute type="objectstyle" value="Missing"/></FindFormatSettings>)"},
    {4, R"(<FindCharType value="7"/>)", R"(<ReplaceCharType value="70000"/>)"},
    // Attributes that do not belong to the mode's lists: a frame's stroke, a colour criterion, a size of text.
    {0, R"(<FindString value="new"/>)",
     R"(<ReplaceFormatSettings><TextAttribute cls_id="28261" value="3"/></ReplaceFormatSettings>)"},
    {1, R"(<FindExpression value="new"/>)",
     R"(<FindFormatSettings><TextAttribute cls_id="18893" value="20"/></FindFormatSettings>)"},
    {2, R"(<FindGlyph><GlyphAttribute type="glyphInfo" value="7"/></FindGlyph>)",
     R"(<ReplaceGlyph><GlyphAttribute cls_id="18893" value="3"/></ReplaceGlyph>)"},
    {3, R"(<ObjectType value="2"/>)",
     R"(<ReplaceFormatSettings><GraphicsAttribute cls_id="6915" value="30"/></ReplaceFormatSettings>)"},
    {5, R"(<Scope value="2"/>)", R"(<FindFormatSettings><FindTintValue cls_id=""/></FindFormatSettings>)"},
};

// Plays each case three times: asked and declined, asked and accepted, and not asked. The last two
// must give the same options, and each is followed by an undo, so the next case starts from the
// same state.
TEST_F(QueryLoadTest, APartialLoadIsKeptUnlessTheUserDeclinesIt) {
    for (const PartialCase& each : kPartialCases) {
        SCOPED_TRACE(each.bad);
        const Json before = AllOptions();
        Write("q.xml", QueryFile(each.mode, std::string(each.good) + each.bad));

        // Answer 2 declines the partial query, which turns the code into kQueryRefused and leaves
        // the options as they were.
        Inject().alertAnswer = 2;
        EXPECT_EQ(Load("q.xml", true)["code"], kQueryRefused);
        EXPECT_EQ(AllOptions(), before);

        Inject().alertAnswer = 1;
        EXPECT_EQ(Load("q.xml", true)["code"], kQueryIncomplete);
        const Json partial = AllOptions();
        EXPECT_NE(partial, before);
        // One undo under one name has to bring back all options.
        EXPECT_EQ(Ask("undo")["name"], "Load Find Change Query");
        EXPECT_EQ(AllOptions(), before);

        // Nobody is asked here, so the good part stays, and the code and the problem text tell the
        // caller that something was left out.
        const Json kept = Load("q.xml");
        EXPECT_EQ(kept["code"], kQueryIncomplete);
        EXPECT_NE(kept.value("problem", ""), "");
        EXPECT_EQ(AllOptions(), partial);
        Ask("undo");
        EXPECT_EQ(AllOptions(), before);
    }
}

TEST_F(QueryLoadTest, AGlyphOfACIDFontGroupNeedsNoSingleFont) {
    // The same font name with technology OpenType makes a load partial in kPartialCases. With CID
    // and a rosInfo that gives both registry and ordering, the load is full and no font ends up in
    // findFormat.
    const std::string glyph = R"(<FindGlyph><GlyphAttribute cls_id="6955" psname="Nowhere-Regular" technology="CID"/>)"
                              R"(<GlyphAttribute type="rosInfo" isRosFont="1" registry="R" ordering="O"/>)"
                              R"(<GlyphAttribute type="glyphInfo" gtype="other" gindex="9" value="1200"/></FindGlyph>)";
    EXPECT_EQ(LoadText(QueryFile(2, glyph))["code"], kQueryLoaded);
    const Json options = Do(R"({"do": "options"})")["options"];
    // The glyph comes from value; gindex is 9 and is not what gets stored.
    EXPECT_EQ(options["findGlyph"], 1200);
    EXPECT_EQ(options["findFontGroup"], true);
    EXPECT_EQ(options["findRegistry"], "R");
    EXPECT_EQ(options["findFormat"], Json::object());
}

TEST_F(QueryLoadTest, MissingPiecesMakeALoadFailOrPartial) {
    Write("q.xml", QueryFile(0, R"(<FindString value="new"/><FindChangeOptions><EntireWord value="1"/>)"
                                R"(</FindChangeOptions><FindFormatSettings/>)"));
    const Json before = AllOptions();
    // Without the reader for the mode nothing is applied, yet the code is the same as for a
    // partial load. Only the comparison of the options tells the two apart.
    Inject().uncreatableClass = kFCTextPanelQueryXMLReaderBoss;
    EXPECT_EQ(Load("q.xml")["code"], kQueryIncomplete);
    EXPECT_EQ(AllOptions(), before);

    // When one command is missing, the rest of the query still has to arrive. The undo puts the
    // old find string back, so the second round proves the new one afresh.
    for (const ClassID missing : {kFindChangeFormatCmdBoss, kEntireWordCmdBoss}) {
        Inject().uncreatableClass = missing;
        EXPECT_EQ(Load("q.xml")["code"], kQueryIncomplete);
        EXPECT_EQ(Do(R"({"do": "options"})")["options"]["find"], "new");
        Ask("undo");
    }
    // The font's boss cannot be made, so the handler that stands in for its codec gives nothing either.
    Write("font.xml", QueryFile(0, R"(<FindString value="new"/><FindFormatSettings><TextAttribute cls_id="6955" )"
                                   R"(psname="EBGaramond12-Regular" technology="Type1"/></FindFormatSettings>)"));
    Inject().uncreatableClass = kTextAttrFontUIDBoss;
    EXPECT_EQ(Load("font.xml")["code"], kQueryIncomplete);
    // With the class available again the same file loads in full, which shows that the failure
    // came from the missing boss and not from the file.
    Inject().uncreatableClass = {};
    EXPECT_EQ(Load("font.xml")["code"], kQueryLoaded);

    // Not reset before the last load of this test, so that load is partial too.
    Inject().failCommandClass = kEntireWordCmdBoss;
    EXPECT_EQ(Load("q.xml")["code"], kQueryIncomplete);
    EXPECT_EQ(Do(R"({"do": "options"})")["options"]["find"], "new");

    // Without the question to ask, a partial query stays.
    Inject().uncreatableClass = kConfirmPartialQueryCmdBoss;
    // Answer 2 would decline and give kQueryRefused if the question were put.
    Inject().alertAnswer = 2;
    EXPECT_EQ(Load("q.xml", true)["code"], kQueryIncomplete);
}

TEST_F(QueryLoadTest, AColourLoadAnnouncesItsCriteriaOnceHoweverItWent) {
    const uint32_t colorChange = MessageOf(kFindChangeColorCmdBoss).Get();
    for (const char* description :
         {"", R"(<FindFormatSettings><FindColorValue cls_id="18883" value="Nowhere"/></FindFormatSettings>)"}) {
        SCOPED_TRACE(description);
        Write("q.xml", QueryFile(5, description));
        // Made inside the loop, just before the load, so it hears nothing of the round before.
        OptionsListener listener;
        EXPECT_EQ(Load("q.xml")["code"], *description ? kQueryIncomplete : kQueryLoaded);
        const std::vector<uint32_t> heard = listener.TakeHeard();
        EXPECT_EQ(std::ranges::count(heard, colorChange), 1);
    }
}

TEST_F(QueryLoadTest, SomeModesAreRefusedInSomeEditions) {
    const struct {
        LocaleSetting locale;
        // The refused modes as digits: "345" refuses modes 3, 4 and 5, and an empty string refuses
        // none.
        const char* refused;
    } kCases[] = {
        {{LocaleKind::kJapanese, 0x0100}, ""}, {{LocaleKind::kRoman, 0x0100}, "4"},
        {{LocaleKind::kRoman, 0x0400}, "4"},   {{LocaleKind::kMiddleEastern, 0x0400}, ""},
        {{LocaleKind::kRoman, 0x0200}, "345"}, {{LocaleKind::kJapanese, 0x0200}, "35"},
        {{LocaleKind::kRoman, 0xFF00}, "35"},
    };
    for (const auto& each : kCases) {
        Restart({.locale = each.locale});
        for (int mode = 0; mode < kSearchModeCount; ++mode) {
            // featureSet is printed in decimal, so 0x0200 shows as 512 in a failure.
            SCOPED_TRACE(std::to_string(mode) + " in " + std::to_string(each.locale.featureSet));
            // Turns the mode into its digit and looks it up: mode 4 is found in "345" and must be
            // refused, but not in "35", where it must load.
            const bool refused = std::string_view(each.refused).find(char('0' + mode)) != std::string_view::npos;
            EXPECT_EQ(LoadText(QueryFile(mode, ""))["code"], refused ? kQueryRefused : kQueryLoaded);
        }
    }
}

}  // namespace
