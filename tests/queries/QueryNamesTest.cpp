#include <gmock/gmock.h>

#include "SavedQueries.h"
#include "queries/QueryTest.h"

namespace {

using QueryNamesTest = QueryTest;

/// The conditions of the character at `index` of story "s".
Json ConditionsAt(const Json& text, TextIndex index) {
    for (const Json& run : text["runs"]) {
        if (run["start"] <= index && index < run["end"]) return run["attributes"].value("conditions", Json::array());
    }
    return nullptr;
}

TEST_F(QueryNamesTest, AConditionThatTheDocumentLacksMakesTheLoadPartialInEitherList) {
    const std::string strings = R"(<FindString value="x"/><ReplaceString value="x"/>)";
    const std::string find =
        R"(<FindFormatSettings><TextAttribute cls_id="132884" value="Print&#9;Draft"/></FindFormatSettings>)";
    const std::string change = R"(<ReplaceFormatSettings><TextAttribute cls_id="132884" value="Draft"/>)"
                               R"(<TextAttribute type="changecondmode" value="0"/></ReplaceFormatSettings>)";
    const Json lacking = ParseJson(R"({"conditions": ["Print"], "stories": [{"id": "s", "content": [
        "a ", {"text": "x", "attributes": {"conditions": ["Print"]}}, " b"]}]})");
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
        const Json options = Do(R"({"do": "options"})")["options"];
        EXPECT_EQ(options["findFormat"], Json::object());
        EXPECT_EQ(options["changeFormat"], Json::object());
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
    const auto run = [&](const std::string& arguments) {
        return RunShell("cd " + fFolder.Path() + " && findchange " + arguments);
    };
    const std::string hitInA = "a.json:s:0-4: teal\n";
    const std::string refusedB = "findchange: b.json: text.xml: [^\n]*\n";
    for (const char* files : {"a.json b.json", "b.json a.json"}) {
        SCOPED_TRACE(files);
        const ShellResult found = run(std::string("find --query text.xml ") + files);
        EXPECT_EQ(found.status, 2);
        EXPECT_THAT(found.output, testing::MatchesRegex(files[0] == 'a' ? hitInA + refusedB : refusedB + hitInA));

        for (const char* name : {"a.json", "b.json"}) Write(std::string("2") + name, ReadFile(fFolder.Path(name)));
        const std::string copies = files[0] == 'a' ? "2a.json 2b.json" : "2b.json 2a.json";
        EXPECT_EQ(run("change --query object.xml --in-place " + copies).status, 2);
        EXPECT_EQ(ReadFile(fFolder.Path("2b.json")), kDocumentB) << "nothing of A is written into B";
        EXPECT_THAT(ReadFile(fFolder.Path("2a.json")), testing::HasSubstr(R"("objectStyle": "Plain")"));
    }

    // In one session the front document decides, whatever was loaded or saved before; the application's own
    // definitions serve every document.
    Write("black.xml", QueryFile(0, R"(<FindString value="teal"/><FindFormatSettings>)"
                                    R"(<TextAttribute cls_id="6913" value="Black"/></FindFormatSettings>)"));
    Open(ParseJson(kDocumentA));
    EXPECT_EQ(Load("text.xml")["code"], kQueryLoaded);
    ASSERT_EQ(Save("saved.xml")["code"], 0);
    Open(ParseJson(kDocumentB));
    EXPECT_EQ(Load("text.xml")["code"], kQueryIncomplete);
    EXPECT_EQ(Load("saved.xml")["code"], kQueryIncomplete);
    EXPECT_EQ(Load("black.xml")["code"], kQueryLoaded);
    Ask("close");
    EXPECT_EQ(Load("text.xml")["code"], kQueryLoaded) << "document A is in front again";
    Ask("close");
    EXPECT_EQ(Load("text.xml")["code"], kQueryIncomplete) << "with no document, only the application's own serve";
    EXPECT_EQ(Load("black.xml")["code"], kQueryLoaded);
}

}  // namespace
