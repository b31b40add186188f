/*
 * Saves the find and change options of each mode as a query file, loads the file again and expects
 * the same options and the same hits. The main tests collect the options and hits of one session,
 * restart, open the same document and load the file, so that what they compare can only have come
 * from it. Other tests hold the save to its failures: a criterion that can't be written must fail
 * it, and the file already there must survive. The rest cover undo, the exactness of numbers and
 * characters, and the example queries.
 */
#include <filesystem>

#include "FindChangeErrors.h"
#include "FindChangeTypes.h"
#include "SavedQueries.h"
#include "queries/QueryTest.h"

namespace {

/// A mode with every option that its query holds away from the default, and a document with hits for it.
struct ModeCase {
    const char* mode;
    const char* options;
    // Stays null in kDocumentNames, whose cases share kDefiningDocument. Only the loop over kModes
    // parses this field, so each entry there has to supply it.
    const char* document = nullptr;
};

// The documents are made so that a lost option changes the hits. In the text case the search is
// for "one", a tab and "t", which also hits the start of "one", tab, "two"; if wholeWord came back
// true, that hit would go, and without caseSensitive "One", tab, "t" would be added. The grep
// pattern begins with an optional U+0001, a character that XML 1.0 can't hold as it stands, so it
// also tests how the file encodes it.
const ModeCase kModes[] = {
    {"text",
     R"({"find": "one\tt", "change": "1", "caseSensitive": true, "wholeWord": false, "kanaSensitive": false,
         "widthSensitive": false, "diacriticSensitive": false, "kashidaSensitive": true, "footnotes": false,
         "masterPages": true, "hiddenLayers": true, "lockedLayers": true, "lockedStories": true,
         "findFormat": {"paragraphStyle": "[Normal]", "attributes": {"size": 12, "fillColor": "Black"}},
         "changeFormat": {"attributes": {"size": 14}, "case": "lowercase", "xmlTag": "b", "conditionMode": "add"}})",
     R"({"xmlTags": ["b"], "stories": [{"id": "s", "content": [
           {"text": "one\ttwo one\tt ", "paragraphStyle": "[Normal]", "attributes": {"size": 12}},
           {"text": "one\tthree One\tt\r", "paragraphStyle": "[Normal]", "attributes": {"size": 12}}, "one\tt"]}]})"},
    {"grep",
     R"({"find": "\u0001?o(n)e\\t", "change": "$1\r", "kanaSensitive": false, "widthSensitive": false,
         "masterPages": true, "lockedStories": true,
         "findFormat": {"characterStyle": "[No character style]", "attributes": {"fillColor": "Black"}},
         "changeFormat": {"paragraphStyle": "[Normal]", "case": "UPPERCASE"}})",
     R"({"stories": [{"id": "s", "content": ["one\ttwo ", {"text": "one\tthree", "attributes": {"size": 30}}]}]})"},
    {"glyph",
     R"({"findGlyph": 68, "changeGlyph": 69, "findRegistry": "R", "findOrdering": "O",
         "changeFontGroup": true, "changeRegistry": "R", "changeOrdering": "P", "hiddenLayers": true,
         "findFormat": {"attributes": {"font": "EB Garamond", "fontStyle": "Regular"}},
         "changeFormat": {"attributes": {"font": "EB Garamond", "fontStyle": "Italic"}}})",
     R"({"stories": [{"id": "s", "content": [{"text": "abc a", "attributes": {"font": "EB Garamond",
                                                                              "fontStyle": "Regular"}}]}]})"},
    {"object",
     R"({"objectType": 3, "lockedLayers": true, "masterPages": true,
         "findFormat": {"attributes": {"strokeWeight": 2, "fillColor": "Black"}},
         "changeFormat": {"objectStyle": "[No object style]", "attributes": {"strokeWeight": 5}}})",
     R"({"spreads": [{"master": true, "items": [{"id": "folio", "kind": "unassigned",
                                                 "attributes": {"strokeWeight": 2, "fillColor": "Black"}}]},
                     {"items": [{"id": "a", "kind": "unassigned", "attributes": {"strokeWeight": 2, "fillColor": "Black"}},
                                {"id": "b", "kind": "text", "attributes": {"strokeWeight": 2, "fillColor": "Black"}},
                                {"id": "c", "kind": "unassigned", "attributes": {"strokeWeight": 2}}]}]})"},
    {"transliterate",
     R"({"findType": 7, "changeType": 8, "footnotes": false, "lockedStories": true,
         "findFormat": {"attributes": {"size": 12}}, "changeFormat": {"paragraphStyle": "[Normal]"}})",
     R"({"stories": [{"id": "s", "content": ["12 ", {"text": "345", "attributes": {"size": 12}}]}]})"},
    {"color",
     R"({"scope": "document", "objectType": 1, "hiddenLayers": true, "lockedLayers": true,
         "findFormat": {"color": "Black", "tintFrom": 10, "tintTo": 50}, "changeFormat": {"color": "Paper", "tint": 40}})",
     R"({"stories": [{"id": "s", "content": [{"text": "ab", "attributes": {"fillColor": "Black", "fillTint": 30}}]}],
         "spreads": [{"items": [{"id": "frame", "kind": "text", "story": "s"},
                                {"id": "box", "kind": "unassigned", "attributes": {"fillColor": "Black", "fillTint": 20}},
                                {"id": "dark", "kind": "unassigned", "attributes": {"fillColor": "Black"}}]}]})"},
};

class QueryRoundTripTest : public QueryTest {
protected:
    /// Every hit of the current options, in the order found.
    Json FindEverything() {
        Json hits = Json::array();
        // The size is tested first, so the loop stops at 100 hits without asking again; a search
        // that never ran out would otherwise hang the test. A result other than 1 ends the list.
        for (Json hit; hits.size() < 100 && (hit = Ask("find"))["result"] == 1;) {
            // The time taken differs from run to run and would make equal hits compare as
            // different. The result goes too, as it is 1 for every hit kept.
            hit.erase("seconds");
            hit.erase("result");
            hits.push_back(hit);
        }
        return hits;
    }
};

TEST_F(QueryRoundTripTest, EachModeComesBackWhole) {
    for (const ModeCase& each : kModes) {
        SCOPED_TRACE(each.mode);
        const std::string file = fFolder.Path(std::string(each.mode) + ".xml");
        Restart();
        Open(ParseJson(each.document));
        Json options = ParseJson(each.options);
        // Adds the command and the mode to the options of the case, which makes one request of
        // them.
        options.update({{"do", "options"}, {"mode", each.mode}});
        // Keeps the options as the program reports them, not as the case wrote them, because the
        // same report is asked for after the load.
        const Json saved = Do(options)["options"];
        const Json hits = FindEverything();
        ASSERT_EQ(Do({{"do", "saveQuery"}, {"file", file}})["code"], 0);
        EXPECT_TRUE(IsWellFormed(file));

        // Without the restart the options would still be in force, and a load that did nothing
        // would pass.
        Restart();
        Open(ParseJson(each.document));
        const Json loaded = Do({{"do", "loadQuery"}, {"file", file}});
        EXPECT_EQ(loaded["code"], 0) << loaded.value("problem", "");
        EXPECT_EQ(Do(R"({"do": "options"})")["options"], saved);
        // Two empty lists would be equal, so a case whose document has no hits would prove nothing
        // about the search.
        EXPECT_NE(hits, Json::array());
        EXPECT_EQ(FindEverything(), hits);
    }
}

/// A document that defines every kind of object that a query names, with hits for each case below.
constexpr const char* kDefiningDocument = R"({
    "swatches": {"Red": [0, 100, 100, 0]},
    "characterStyles": {"Strong": {"fontStyle": "Bold"}},
    "paragraphStyles": {"Notes:Aside": {"size": 9}},
    "objectStyles": {"Boxed": {"strokeWeight": 2}},
    "conditions": ["Draft", "Print"],
    "stories": [{"id": "s", "content": [
        "x1 ", {"text": "x2", "characterStyle": "Strong",
                "attributes": {"fillColor": "Red", "conditions": ["Draft", "Print"]}},
        " x3\r", {"text": "x4 12", "paragraphStyle": "Notes:Aside", "attributes": {"bulletCharacterStyle": "Strong"}}]}],
    "spreads": [{"items": [
        {"id": "frame", "kind": "text", "story": "s"},
        {"id": "plain", "kind": "unassigned", "attributes": {"fillColor": "Red"}},
        {"id": "boxed", "kind": "unassigned", "objectStyle": "Boxed", "attributes": {"fillColor": "Red"}}]}]})";

/// Options that name what only kDefiningDocument defines.
const ModeCase kDocumentNames[] = {
    {"text",
     R"({"find": "x", "findFormat": {"characterStyle": "Strong",
                                     "attributes": {"fillColor": "Red", "conditions": ["Draft", "Print"]}},
         "changeFormat": {"paragraphStyle": "Notes:Aside", "attributes": {"strikethroughColor": "Red"}}})"},
    {"grep",
     R"({"find": "x\\d", "findFormat": {"paragraphStyle": "Notes:Aside",
                                       "attributes": {"bulletCharacterStyle": "Strong"}},
         "changeFormat": {"characterStyle": "Strong", "attributes": {"conditions": ["Print"]}}})"},
    {"object",
     R"({"findFormat": {"objectStyle": "Boxed", "attributes": {"fillColor": "Red"}},
         "changeFormat": {"attributes": {"strokeColor": "Red"}}})"},
    {"transliterate", R"({"findType": 7, "changeType": 8, "findFormat": {"paragraphStyle": "Notes:Aside"}})"},
    {"color", R"({"findFormat": {"color": "Red"}, "changeFormat": {"color": "Black"}})"},
};

TEST_F(QueryRoundTripTest, WhatTheDocumentDefinesIsFoundAgainInALaterSession) {
    // The session's workspace is new in every run: the load takes what it lacks from the front document.
    for (const ModeCase& each : kDocumentNames) {
        SCOPED_TRACE(each.mode);
        Restart();
        Open(ParseJson(kDefiningDocument));
        Json options = ParseJson(each.options);
        options.update({{"do", "options"}, {"mode", each.mode}});
        const Json saved = Do(options)["options"];
        // For the text case this is the x of "x2" alone, at index 3 after the three characters of
        // "x1 ": the other x's have neither the style Strong nor the fill and conditions asked
        // for.
        const Json hits = FindEverything();
        ASSERT_EQ(Save("q.xml")["code"], 0);

        Restart();
        Open(ParseJson(kDefiningDocument));
        const Json loaded = Load("q.xml");
        EXPECT_EQ(loaded["code"], 0) << loaded.value("problem", "");
        EXPECT_EQ(Do(R"({"do": "options"})")["options"], saved);
        EXPECT_NE(hits, Json::array());
        EXPECT_EQ(FindEverything(), hits);

        // Elsewhere the names are missing, and the load says so.
        Restart();
        // This document defines none of the styles, swatches or conditions of kDefiningDocument,
        // and each case names at least one of them.
        OpenStory("x1");
        EXPECT_EQ(Load("q.xml")["code"], kQueryIncomplete);
    }
}

TEST_F(QueryRoundTripTest, ALanguageLoadsWithoutADocument) {
    Do(R"({"do": "options", "mode": "text", "find": "x", "findFormat": {"attributes": {"language": "Deutsch"}},
           "changeFormat": {"attributes": {"language": "Suomi"}}})");
    const Json saved = Do(R"({"do": "options"})")["options"];
    ASSERT_EQ(Save("q.xml")["code"], 0);
    // Nothing is opened before the load that follows, so both languages must be found without a
    // document's help.
    Restart();
    const Json loaded = Load("q.xml");
    EXPECT_EQ(loaded["code"], 0) << loaded.value("problem", "");
    EXPECT_EQ(Do(R"({"do": "options"})")["options"], saved);
    Restart();
    // Both characters are x, but only the first is in Deutsch. The single hit 0-1 shows that the
    // loaded language really limits the search, not merely that it is reported.
    OpenStory({{{"text", "x"}, {"attributes", {{"language", "Deutsch"}}}}, "x"});
    ASSERT_EQ(Load("q.xml")["code"], 0);
    EXPECT_EQ(FindAll(), "0-1");
}

TEST_F(QueryRoundTripTest, ARealComesBackAsItWasWritten) {
    // Eight digits would make this size 12.123457, which is other text.
    OpenStory({{{"text", "a"}, {"attributes", {{"size", 12.123456789}}}},
               {{"text", "b"}, {"attributes", {{"size", 12.123457}}}}});
    Do(R"({"do": "options", "mode": "text", "find": "", "findFormat": {"attributes": {"size": 12.123456789}}})");
    const ZQString hits = FindAll();
    ASSERT_EQ(hits, "0-1");
    const Json saved = Do(R"({"do": "options"})")["options"];
    ASSERT_EQ(Save("q.xml")["code"], 0);
    // The session goes on without a restart here, so the format is emptied first; otherwise the
    // old size would still be there and a load that did nothing would pass.
    Do(R"({"do": "options", "findFormat": {}})");
    ASSERT_EQ(Load("q.xml")["code"], 0);
    EXPECT_EQ(Do(R"({"do": "options"})")["options"], saved);
    // The b has exactly the rounded size, so a query that lost digits would now find 1-2 instead
    // of 0-1.
    EXPECT_EQ(FindAll(), hits);
}

TEST_F(QueryRoundTripTest, ALoadIsOneUndoStepAndOnlyItsModeChanges) {
    Do(R"({"do": "options", "mode": "grep", "find": "x+", "masterPages": true})");
    Save("grep.xml");
    Do(R"({"do": "options", "mode": "text", "find": "plain", "caseSensitive": true})");
    Do(R"({"do": "options", "mode": "grep", "find": "y", "masterPages": false})");
    // At this point grep has "y" with master pages off, and text has "plain" with case sensitivity
    // on. The file grep.xml holds the earlier "x+" with master pages on.
    const Json before = AllOptions();

    // The load is made from the other mode, so the query has to reach the options of grep, and
    // those of text must come through untouched.
    Do(R"({"do": "options", "mode": "text"})");
    EXPECT_EQ(Load("grep.xml")["code"], 0);
    Json expected = before;
    expected["grep"]["find"] = "x+";
    expected["grep"]["masterPages"] = true;
    EXPECT_EQ(AllOptions(), expected);
    // One undo has to take back both the search string and masterPages; were they separate steps,
    // one of them would remain.
    EXPECT_EQ(Ask("undo")["name"], "Load Find Change Query");
    // The options in `before` were taken in grep but the load was made from text, so the mode is
    // set again before the comparison.
    Do(R"({"do": "options", "mode": "grep"})");
    EXPECT_EQ(AllOptions(), before);
}

TEST_F(QueryRoundTripTest, AFailedSaveKeepsTheQueryThatWasThere) {
    Do(R"({"do": "options", "mode": "text", "find": "first"})");
    ASSERT_EQ(Save("q.xml")["code"], 0);
    const std::string first = ReadFile(fFolder.Path("q.xml"));
    Do(R"({"do": "options", "find": "second"})");
    Inject().failWrites = true;
    EXPECT_NE(Save("q.xml")["code"], 0);
    EXPECT_NE(Save("missing/folder/q.xml")["code"], 0);
    // The error code isn't enough: a save that emptied the file before writing could report its
    // failure properly and still have destroyed the first query.
    EXPECT_EQ(ReadFile(fFolder.Path("q.xml")), first);
}

TEST_F(QueryRoundTripTest, ACriterionThatCannotBeNamedFailsTheSave) {
    // No face of the family is installed, so no PostScript name can stand for it: left out, the query would find
    // text in every font.
    Do(R"({"do": "options", "mode": "text", "find": "first"})");
    ASSERT_EQ(Save("q.xml")["code"], 0);
    // The yardstick for the failures that follow: after each one checked against it, the file must
    // still hold this text, byte for byte.
    const std::string first = ReadFile(fFolder.Path("q.xml"));
    for (const char* side : {"findFormat", "changeFormat"}) {
        SCOPED_TRACE(side);
        // The size could be written on its own, but the save must fail as a whole and not leave
        // the font out and keep the rest.
        Do({{"do", "options"}, {"mode", "text"}, {side, {{"attributes", {{"font", "Missing Sans"}, {"size", 12}}}}}});
        EXPECT_EQ(Save("q.xml")["code"], kFindChangeQueryWriteError);
        ExpectAssertion("font");
        EXPECT_EQ(ReadFile(fFolder.Path("q.xml")), first);
        // Empties this side before the next pass. A Missing Sans left in findFormat would fail the
        // save by itself, and changeFormat would go untested.
        Do({{"do", "options"}, {side, Json::object()}});
    }
    // Nor has a swatch that is known only by its colour, or a page item's want of a swatch: written as an empty
    // name, either would read back as nothing. A special glyph has no way to be written at all.
    const char* const kUnnamedSwatches[] = {
        R"({"mode": "text", "findFormat": {"attributes": {"fillColor": [0, 50, 0, 0]}}})",
        R"({"mode": "object", "findFormat": {"attributes": {"fillColor": [0, 50, 0, 0]}}})",
        R"({"mode": "object", "findFormat": {}, "changeFormat": {"attributes": {"fillColor": null}}})",
        R"({"mode": "color", "findFormat": {"color": [0, 50, 0, 0]}})",
        R"({"mode": "text", "findFormat": {"attributes": {"glyph": {"id": 5, "name": "a"}}}})",
        R"({"mode": "grep", "findFormat": {}, "changeFormat": {"attributes": {"glyph": 5}}})",
    };
    // The cases run in one session and the options of a mode stay in force between them. The third
    // therefore empties the findFormat set by the second, or the failure could come from that one.
    for (const char* options : kUnnamedSwatches) {
        SCOPED_TRACE(options);
        SetOptions(ParseJson(options));
        EXPECT_EQ(Save("q.xml")["code"], kFindChangeQueryWriteError);
        EXPECT_EQ(ReadFile(fFolder.Path("q.xml")), first);
    }
    // A stroke type is written by its class alone, which would read back without the document's stroke style.
    Open(ParseJson(R"({"strokeStyles": ["Dots"], "stories": [{"id": "s", "content": ["x"]}]})"));
    // The empty changeFormat removes the null fill that an earlier object case left behind, so
    // that the stroke style is the only thing that can fail this save.
    SetOptions(ParseJson(R"({"mode": "object", "changeFormat": {},
                             "findFormat": {"attributes": {"strokeType": {"class": "0x5A29", "style": "Dots"}}}})"));
    EXPECT_EQ(Save("q.xml")["code"], kFindChangeQueryWriteError);
    // The mode is still object and the class is the same, but no style is named. As this save
    // succeeds, it was the style that failed the one before.
    SetOptions(ParseJson(R"({"findFormat": {"attributes": {"strokeType": "0x5A29"}}})"));
    // This replaces q.xml, so from here on the file is no longer compared with `first`.
    EXPECT_EQ(Save("q.xml")["code"], 0);
    // Nor can a font style's design axis be written but as a whole number.
    const std::pair<const char*, int> kAxes[] = {
        {"[400, 0.5]", kFindChangeQueryWriteError}, {"[1e12]", kFindChangeQueryWriteError}, {"[400, -3]", 0}};
    // The first list fails for its fraction. 1e12 is a whole number but too large for 32 bits, so
    // the range counts as well, while -3 shows that a negative value is accepted.
    for (const auto& [axes, code] : kAxes) {
        SetOptions({{"mode", "text"},
                    {"findFormat", {{"attributes", {{"fontStyle", {{"name", "Wide"}, {"axes", ParseJson(axes)}}}}}}}});
        EXPECT_EQ(Save("q.xml")["code"], code) << axes;
    }
    Do(R"({"do": "options", "mode": "glyph", "findFormat": {"attributes": {"font": "Missing Sans"}}})");
    EXPECT_EQ(Save("q.xml")["code"], kFindChangeQueryWriteError);
    ExpectAssertion("font");
    // A glyph of a CID font group needs no font, as loading it does not.
    Do(R"({"do": "options", "findFontGroup": true, "findRegistry": "R", "findOrdering": "O"})");
    // Missing Sans is still in findFormat, as these options don't touch it. The registry and
    // ordering of the group are what turn the failure above into a success.
    EXPECT_EQ(Save("q.xml")["code"], 0);
    // The assertion about the font comes here too, although the save succeeds, so it has to be
    // expected on both paths.
    ExpectAssertion("font");
    EXPECT_EQ(Load("q.xml")["code"], kQueryLoaded);
}

TEST_F(QueryRoundTripTest, ADocumentsOwnStyleAndSwatchAreWrittenByName) {
    Open(ParseJson(R"({"swatches": {"Crimson": [0, 90, 80, 10]}, "characterStyles": {"Strong": {"fontStyle": "Bold"}},
                      "stories": [{"id": "s", "content": ["x"]}]})"));
    Do(R"({"do": "options", "mode": "text", "find": "x",
           "findFormat": {"characterStyle": "Strong", "attributes": {"fillColor": "Crimson"}}})");
    ASSERT_EQ(Save("q.xml")["code"], 0);
    const std::string text = ReadFile(fFolder.Path("q.xml"));
    // Looks into the file itself, because a load would not show how the style and the swatch were
    // written. The second check finds the quoted name Crimson wherever it stands, without fixing
    // which attribute holds it.
    EXPECT_NE(text.find(R"(type="cstyle" value="Strong")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Crimson")"), std::string::npos) << text;
}

}  // namespace

namespace {

TEST_F(QueryRoundTripTest, StringsComeBackWithEveryControlCharacter) {
    WideString controls;
    // Runs from U+0001 to U+001F. XML 1.0 forbids most of these even as references; tab, line feed
    // and carriage return are allowed, but a parser changes them when they stand unescaped in an
    // attribute.
    for (UTF32TextChar c = 1; c < U' '; ++c) controls += c;
    // Adds the two noncharacters that XML 1.0 also excludes, and the five characters that have a
    // meaning in markup.
    controls += U"\uFFFE\uFFFF <&>\"'";
    for (const char* mode : {"text", "grep"}) {
        SCOPED_TRACE(mode);
        const Json saved = Do(
            {{"do", "options"}, {"mode", mode}, {"find", ToUTF8(controls)}, {"change", ToUTF8(controls)}})["options"];
        ASSERT_EQ(Save("q.xml")["code"], 0);
        EXPECT_TRUE(IsWellFormed(fFolder.Path("q.xml")));
        // Clears both strings, so that equal options afterwards must come from the file and not
        // from what was set before.
        Do(R"({"do": "options", "find": "", "change": ""})");
        EXPECT_EQ(Load("q.xml")["code"], 0);
        EXPECT_EQ(Do(R"({"do": "options"})")["options"], saved);
    }
}

TEST_F(QueryRoundTripTest, EveryExampleLoadsWhole) {
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("examples"))) {
        if (entry.path().extension() != ".xml") continue;
        ++examples;
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_TRUE(IsWellFormed(entry.path()));
        // The test opens no document itself, so an example that named a document's own style or
        // swatch would come back incomplete.
        const Json loaded = Do({{"do", "loadQuery"}, {"file", entry.path().string()}});
        EXPECT_EQ(loaded["code"], 0) << loaded.value("problem", "");
    }
    // Without this count an empty folder would pass, since the loop would check nothing. It
    // compares the number of examples with the number of modes, not which mode each one has, so a
    // new mode needs a new example.
    EXPECT_EQ(examples, kSearchModeCount);
}

}  // namespace
