/*
 * Checks the header that a saved query starts with, first as text in a file and then through
 * GetQueryTypeAndId at the two indexes just outside its range.
 */
#include "queries/FCQueryXMLHeaderWriter.h"
#include "queries/QueryTest.h"

namespace {

using QueryHeaderTest = QueryTest;

TEST_F(QueryHeaderTest, NamesTheModeAndTheApplication) {
    Do(R"({"do": "options", "mode": "grep"})");
    ASSERT_EQ(Save("q.xml")["code"], 0);
    const std::string text = ReadFile(fFolder.Path("q.xml"));
    EXPECT_EQ(text.substr(0, text.find("<Description>")), R"(<?xml version="1.0" encoding="UTF-8"?>
<Query>
  <Header>
    <Version major="5" minor="1"/>
    <Application value="findchange"/>
    <QueryType value="Grep" qid="1"/>
  </Header>
  )");
}

TEST_F(QueryHeaderTest, AModeOutsideTheSixHasNoTypeOrQid) {
    for (const int32_t index : {-1, kSearchModeCount}) {
        // Both strings start filled, so the empty results prove that the call clears them.
        WideString typeName = U"x";
        WideString qid = U"x";
        FCQueryXMLHeaderWriter::GetQueryTypeAndId(&typeName, &qid, index);
        ExpectAssertion("idx >= 0 && idx < 6");
        EXPECT_EQ(typeName, U"");
        EXPECT_EQ(qid, U"");
    }
}

}  // namespace
