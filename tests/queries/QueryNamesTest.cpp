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

}  // namespace
