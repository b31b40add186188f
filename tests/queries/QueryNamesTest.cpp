/*
 * Checks what becomes of a saved query that names swatches, styles, conditions or fonts which the
 * front document or the installation lacks. Two of the tests write query XML into the temporary
 * folder, open a JSON document, load the query and compare the result code, the problem text and
 * the options then in force. The test of several files drives the findchange command through a
 * shell first, then repeats the question within one session, where the document in front changes.
 * Between cases the session is restarted, so that a definition from one document can't help the
 * next.
 */
#include <gmock/gmock.h>

#include "SavedQueries.h"
#include "queries/QueryTest.h"

namespace {

using QueryNamesTest = QueryTest;

/// The conditions of the character at `index` of story "s".
Json ConditionsAt(const Json& text, TextIndex index) {
    for (const Json& run : text["runs"]) {
        // The end of a run is exclusive: with runs 0-2 and 2-3, index 2 belongs to the second. A
        // run without conditions gives an empty array, while the null after the loop means that no
        // run covers the index, so a comparison can tell the two apart.
        if (run["start"] <= index && index < run["end"]) return run["attributes"].value("conditions", Json::array());
    }
    return nullptr;
}

TEST_F(QueryNamesTest, AConditionThatTheDocumentLacksMakesTheLoadPartialInEitherList) {
    const std::string strings = R"(<FindString value="x"/><ReplaceString value="x"/>)";
    // The value is a list of two names with a tab between them. The tab is written as a character
    // reference because an XML parser turns a literal tab in an attribute into a space.
    const std::string find =
        R"(<FindFormatSettings><TextAttribute cls_id="132884" value="Print&#9;Draft"/></FindFormatSettings>)";
    // With this mode the new conditions take the place of the old ones: the last check of the test
    // expects Draft alone where the text had Print.
    const std::string change = R"(<ReplaceFormatSettings><TextAttribute cls_id="132884" value="Draft"/>)"
                               R"(<TextAttribute type="changecondmode" value="0"/></ReplaceFormatSettings>)";
    // "a " takes indexes 0 and 1, so the x with the condition Print is at index 2, which is the
    // index looked up below.
    const Json lacking = ParseJson(R"({"conditions": ["Print"], "stories": [{"id": "s", "content": [
        "a ", {"text": "x", "attributes": {"conditions": ["Print"]}}, " b"]}]})");
    // The two documents differ in nothing but the definition of Draft, so that alone accounts for
    // the two results of a load.
    Json defining = lacking;
    defining["conditions"].push_back("Draft");

    for (const std::string& formats : {find, change}) {
        SCOPED_TRACE(formats);
        Write("q.xml", QueryFile(0, strings + formats));
        Restart();
        Open(defining);
        EXPECT_EQ(Load("q.xml")["code"], kQueryLoaded);

        // The criterion is left out whole: a change that replaces conditions must not strip the text of its own.
        Restart();
        Open(lacking);
        const Json loaded = Load("q.xml");
        EXPECT_EQ(loaded["code"], kQueryIncomplete);
        EXPECT_THAT(loaded.value("problem", ""), testing::EndsWith(R"("Draft" is not in the document)"));
        const Json options = Do(R"({"do": "options"})")["options"];
        EXPECT_EQ(options["findFormat"], Json::object());
        EXPECT_EQ(options["changeFormat"], Json::object());
        // The query changes x to x, so only a format could alter the text. Had the change been
        // kept with an empty list of conditions, Print would now be gone from index 2.
        Ask("changeAll");
        EXPECT_EQ(ConditionsAt(Do(R"({"do": "text", "story": "s"})"), 2), Json::array({"Print"}));
    }
    // Where the document has both, the change gives the text the query's conditions.
    Restart();
    Open(defining);
    Write("q.xml", QueryFile(0, strings + change));
    ASSERT_EQ(Load("q.xml")["code"], kQueryLoaded);
    Ask("changeAll");
    EXPECT_EQ(ConditionsAt(Do(R"({"do": "text", "story": "s"})"), 2), Json::array({"Draft"}));
}

/// Each defines what the other lacks: A the swatch Teal, the character style Tiny and the object style Plain; both
/// have Rust, Strong and Boxed, each its own.
constexpr const char* kDocumentA = R"({
    "swatches": {"Teal": [80, 0, 30, 0], "Rust": [0, 60, 90, 20]},
    "characterStyles": {"Strong": {"fontStyle": "Bold"}, "Tiny": {"size": 6}},
    "objectStyles": {"Boxed": {"strokeWeight": 1}, "Plain": {}},
    "stories": [{"id": "s", "content": [{"text": "teal", "characterStyle": "Strong", "attributes": {"fillColor": "Teal"}},
                                        " ", {"text": "rust", "characterStyle": "Tiny"}]}],
    "spreads": [{"items": [{"id": "frame", "kind": "text", "story": "s"},
                           {"id": "box", "kind": "unassigned", "objectStyle": "Boxed"}]}]})";
// The text "teal" is in the style Strong here as well, but its fill is Rust. A search that merely
// dropped the missing Teal would therefore hit it at 0-4, and the output would show it.
constexpr const char* kDocumentB = R"({
    "swatches": {"Rust": [0, 50, 80, 30]},
    "characterStyles": {"Strong": {"size": 14}},
    "objectStyles": {"Boxed": {"strokeWeight": 3}},
    "stories": [{"id": "s", "content": [{"text": "teal", "characterStyle": "Strong", "attributes": {"fillColor": "Rust"}}]}],
    "spreads": [{"items": [{"id": "frame", "kind": "text", "story": "s"},
                           {"id": "box", "kind": "unassigned", "objectStyle": "Boxed"}]}]})";

constexpr const char* kTealText =
    R"(<FindString value="teal"/><FindFormatSettings>)"
    R"(<TextAttribute cls_id="6913" value="Teal"/><TextAttribute type="cstyle" value="Strong"/>)"
    R"(</FindFormatSettings>)";
// Boxed, on the find side, is in both documents, so in B just the two names of the change are
// missing. The box of B would match, and a change that ran in part would show in the file.
constexpr const char* kPlainTealObjects =
    R"(<FindFormatSettings><GraphicsAttribute type="objectstyle" value="Boxed"/>)"
    R"(</FindFormatSettings><ReplaceFormatSettings>)"
    R"(<GraphicsAttribute cls_id="28264" value="Teal"/>)"
    R"(<GraphicsAttribute type="objectstyle" value="Plain"/></ReplaceFormatSettings>)";

TEST_F(QueryNamesTest, EachFileGetsWhatItWouldGetAloneWhateverWasOpenedBefore) {
    Write("a.json", kDocumentA);
    Write("b.json", kDocumentB);
    Write("text.xml", QueryFile(0, kTealText));
    Write("object.xml", QueryFile(3, kPlainTealObjects));
    // The command runs inside the folder so that its messages carry bare file names, as the
    // expected strings do.
    const auto run = [&](const std::string& arguments) {
        return RunShell("cd " + fFolder.Path() + " && findchange " + arguments);
    };
    const std::string hitInA = "a.json:s:0-4: teal\n";
    const std::string refusedB = "findchange: b.json: text.xml: the fill colour \"Teal\" is not in b.json\n";
    for (const char* files : {"a.json b.json", "b.json a.json"}) {
        SCOPED_TRACE(files);
        const ShellResult found = run(std::string("find --query text.xml ") + files);
        // The status is 2 in either order, although the search of a.json succeeds: one refused
        // file is enough to set it.
        EXPECT_EQ(found.status, 2);
        // The expression has to match the whole output, so an extra line fails the test. The first
        // letter of the list tells which file comes first, and the lines must follow that order.
        EXPECT_THAT(found.output, testing::MatchesRegex(files[0] == 'a' ? hitInA + refusedB : refusedB + hitInA));

        // The change writes into its files, so each pass works on fresh copies and the originals
        // stay as they were for the second order.
        for (const char* name : {"a.json", "b.json"}) Write(std::string("2") + name, ReadFile(fFolder.Path(name)));
        const std::string copies = files[0] == 'a' ? "2a.json 2b.json" : "2b.json 2a.json";
        const ShellResult changed = run("change --query object.xml --in-place " + copies);
        EXPECT_EQ(changed.status, 2);
        EXPECT_THAT(changed.output, testing::HasSubstr("findchange: 2b.json: object.xml: the fill colour \"Teal\" and "
                                                       "the object style \"Plain\" are not in 2b.json\n"));
        EXPECT_EQ(ReadFile(fFolder.Path("2b.json")), kDocumentB) << "nothing of A is written into B";
        EXPECT_THAT(ReadFile(fFolder.Path("2a.json")), testing::HasSubstr(R"("objectStyle": "Plain")"));
    }

    // In one session the front document decides, whatever was loaded or saved before; the application's own
    // definitions serve every document.
    Write("black.xml", QueryFile(0, R"(<FindString value="teal"/><FindFormatSettings>)"
                                    R"(<TextAttribute cls_id="6913" value="Black"/></FindFormatSettings>)"));
    Open(ParseJson(kDocumentA));
    EXPECT_EQ(Load("text.xml")["code"], kQueryLoaded);
    // The options now hold what text.xml named, so this file is a query written by the application
    // itself that names Teal. With B in front it must be as incomplete as the handwritten one.
    ASSERT_EQ(Save("saved.xml")["code"], 0);
    Open(ParseJson(kDocumentB));
    EXPECT_EQ(Load("text.xml")["code"], kQueryIncomplete);
    EXPECT_EQ(Load("saved.xml")["code"], kQueryIncomplete);
    EXPECT_EQ(Load("black.xml")["code"], kQueryLoaded);
    // This closes B, which was opened last; the next close takes A and leaves no document.
    Ask("close");
    EXPECT_EQ(Load("text.xml")["code"], kQueryLoaded) << "document A is in front again";
    Ask("close");
    EXPECT_EQ(Load("text.xml")["code"], kQueryIncomplete) << "with no document, only the application's own serve";
    EXPECT_EQ(Load("black.xml")["code"], kQueryLoaded);
}

TEST_F(QueryNamesTest, OneErrorNamesEveryMissingNameInTheOrderOfTheFile) {
    // Each name once, by what refers to it; the names of one place that follow one another share a clause.
    const struct {
        int mode;
        // Serves both as the label in a failure and as the body of the query file.
        const char* description;
        // The whole expected message. In the first case Teal and Tiny share a clause, the font
        // ends it because its reason differs, and a new clause begins with the conditions. Teal
        // appears again as the stroke colour, since another attribute refers to it, but the second
        // fill of Teal is not repeated. Strong, Print and Rust are defined and so stay out.
        const char* problem;
    } kCases[] = {
        {0,
         R"(<FindString value="x"/><FindFormatSettings><TextAttribute cls_id="6913" value="Teal"/>)"
         R"(<TextAttribute type="cstyle" value="Tiny"/><TextAttribute type="cstyle" value="Strong"/>)"
         R"(<TextAttribute cls_id="6955" psname="Nowhere-Regular" technology="Type1"/>)"
         R"(<TextAttribute cls_id="132884" value="Print&#9;Draft&#9;Gone"/></FindFormatSettings>)"
         R"(<ReplaceFormatSettings><TextAttribute cls_id="6930" value="Teal"/><TextAttribute cls_id="6913" value="Rust"/>)"
         R"(<TextAttribute type="xmltag" value="Note"/><TextAttribute type="pstyle" value="Notes:Aside"/>)"
         R"(<TextAttribute cls_id="6915" value="big"/><TextAttribute cls_id="6913" value="Teal"/>)"
         R"(</ReplaceFormatSettings>)",
         R"(the fill colour "Teal" and the character style "Tiny" are not in the document; the font "Nowhere-Regular" )"
         R"(is not installed; the conditions "Draft" and "Gone", the stroke colour "Teal", the XML tag "Note" and the )"
         R"(paragraph style "Notes:Aside" are not in the document; ReplaceFormatSettings: the size cannot be read)"},
        {2,
         R"(<ReplaceGlyph><GlyphAttribute cls_id="6955" psname="Nowhere-Bold" technology="Type1"/>)"
         R"(<GlyphAttribute type="glyphInfo" gtype="other" gindex="1" value="12"/></ReplaceGlyph>)",
         R"(the font "Nowhere-Bold" is not installed)"},
        {3,
         R"(<FindFormatSettings><GraphicsAttribute type="objectstyle" value="Plain"/>)"
         R"(<GraphicsAttribute cls_id="28264" value="Teal"/><GraphicsAttribute cls_id="28264" value="Rust"/>)"
         R"(</FindFormatSettings>)",
         R"(the object style "Plain" and the fill colour "Teal" are not in the document)"},
        {5, R"(<FindFormatSettings><FindColorValue cls_id="18883" value="Teal"/></FindFormatSettings>)",
         R"(the colour "Teal" is not in the document)"},
    };
    // B supplies Rust, Strong and Boxed, and Print is added to it, so each case can mix names that
    // are found with names that are not.
    Json document = ParseJson(kDocumentB);
    document["conditions"] = {"Print"};
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.description);
        Restart();
        Open(document);
        Write("q.xml", QueryFile(each.mode, each.description));
        const Json loaded = Load("q.xml");
        EXPECT_EQ(loaded["code"], kQueryIncomplete);
        EXPECT_EQ(loaded.value("problem", ""), each.problem);
    }
}

}  // namespace
