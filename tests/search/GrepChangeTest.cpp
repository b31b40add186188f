/*
 * Replaces found text in a story through JSON commands and checks the text, footnotes, breaks and
 * formats that remain. Change opens a one-story document, sets the search options and then
 * replaces the hits, either with one changeAll or by looping over changeFind, as the test
 * parameter says. ExpectTexts feeds tables of cases through Change and compares plain text, while
 * the tests of markers and formats compare the dumped content that Change answers with. The
 * document has to be opened and the options set before a search can start, and Change keeps that
 * order.
 */
#include "support/EngineTest.h"

namespace {

/// Every change is made in both ways, which go through different code: all at once, and hit by hit.
class GrepChangeTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    /// Answers with the story's content afterwards.
    Json Change(const Json& content, const char* find, const char* change, const char* mode = "grep",
                const Json& moreOptions = Json::object()) {
        // One test calls Change many times with the same story id, so each run begins with a
        // restart and not on top of the document and options of the run before.
        Restart();
        const Json story{{"id", "s"}, {"content", content}};
        Do({{"do", "open"}, {"document", {{"stories", Json::array({story})}}}});
        Json options{{"do", "options"}, {"mode", mode}, {"find", find}, {"change", change}, {"scope", "document"}};
        // Keys in moreOptions overwrite those of the same name set above; others, such as
        // changeFormat, are added.
        options.update(moreOptions);
        if (fBackwards) options["backwards"] = true;
        Do(options);
        if (GetParam()) {
            Do(R"({"do": "changeAll"})");
        } else {
            ChangeHitByHit();
        }
        // A story dumped without a content key answers as one empty string, so a caller has an
        // array to compare in that case too.
        return Do(R"({"do": "dump"})")["document"]["stories"][0].value("content", Json::array({""}));
    }

    struct Case {
        const char* find;
        const char* change;
        const char* before;
        const char* after;
    };

    // The story's own last paragraph end shows up in the text answer but not in the tables, hence
    // the added "\r". With "$" changed to ";", the text "a\r\r\rb\r" must read "a;\r;\r;\rb;\r;"
    // and then that last "\r": the empty line behind the typed paragraph end gets a semicolon as
    // well.
    void ExpectTexts(std::initializer_list<Case> cases, const char* mode = "grep") {
        for (const auto& [find, change, before, after] : cases) {
            Change(Json::array({before}), find, change, mode);
            EXPECT_EQ(Do(R"({"do": "text", "story": "s"})")["text"], std::string(after) + "\r")
                << find << " to " << change;
        }
    }

    // Has to be set before the first Change of a test, which reads it while building the options.
    // The test framework makes a new fixture for each test, so the flag does not carry over.
    bool fBackwards = false;

private:
    // The first find selects a hit; each changeFind then replaces it and answers for the next one,
    // and the loop goes on as long as the result is 1.
    void ChangeHitByHit() {
        constexpr int kMostHits = 20;
        Json answer = Do(R"({"do": "find"})");
        for (int hits = 0; answer["result"] == 1; ++hits) {
            // Stops a change that keeps finding its own insertion, which would otherwise loop
            // forever. The assertion leaves this function alone, so Change still dumps the story
            // afterwards and the test reports its comparison too.
            ASSERT_LT(hits, kMostHits);
            answer = Do(R"({"do": "changeFind"})");
        }
    }
};

// True selects changeAll, as GetParam() is read in Change. The lambda turns the flag into a
// readable test name.
INSTANTIATE_TEST_SUITE_P(, GrepChangeTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "AllAtOnce" : "HitByHit"; });

// The thousands separator shows why context matters between hits. In "1234567" the look-ahead
// needs a multiple of three digits up to the word's end, so commas go in before "234567" and
// before "567". Behind the first comma the look-behind no longer sees a digit, which keeps a
// second comma from going in there.
TEST_P(GrepChangeTest, OrdinaryPatternsChangeWhatAStreamEditorWould) {
    ExpectTexts({
        {" {2,}", " ", "a  b c    d", "a b c d"},
        {"^", "> ", "a\r\r\rb", "> a\r> \r> \r> b"},
        {"$", ";", "a\r\r\rb\r", "a;\r;\r;\rb;\r;"},
        {"^$", "-", "\ra\r\r\rb", "-\ra\r-\r-\rb"},
        {"^ +| +$", "", " a \r  b  \rc ", "a\rb\rc"},
        {"(^| )a", "$1b", "a a\ra", "b b\rb"},
        {"^(\\w)", "\\u$1", "ab cd\ref", "Ab cd\rEf"},
        {"\\b(\\w+)ing\\b", "$1ed", "walking-talking ingot", "walked-talked ingot"},
        {"\\bto ", "", "to to go", "go"},
        {"(?<=\\d)-(?=\\d)", "–", "1-2-3 a-4", "1–2–3 a-4"},
        {"(?<=\\d)(?=(\\d{3})+\\b)", ",", "1234567", "1,234,567"},
        {"\\r{2,}", "\\r", "a\r\r\rb\r\rc", "a\rb\rc"},
        {"(\\w+), (\\w+)", "$2 $1", "Doe, Jo; Poe, Al", "Jo Doe; Al Poe"},
    });
}

TEST_P(GrepChangeTest, CaseEscapesMapAsPerlDoes) {
    ExpectTexts({
        {"\\w+", "\\U$0", "ß ﬁ ŉ", "SS FI ʼN"},
        {"\\w+", "\\u$0", "ǆem ßa Ǆ ﬂow", "ǅem Ssa ǅ Flow"},
        {"\\w+", "\\L$0", "İSTANBUL ΟΔΟΣ", "i\u0307stanbul οδοσ"},
        {"\\w+", "\\l$0", "ǅA ÉTÉ", "ǆA éTÉ"},
    });
}

// Perl's answers. Neither way finds what it has just inserted, nor an empty match twice at one place.
TEST_P(GrepChangeTest, EmptyMatchesChangeWhatAStreamEditorWould) {
    // For "a*" on "aaa b" the hits are 0-3, the empty places at 3 and 4, and the one at 5 behind
    // the b. Each writes a hyphen around the kept space and b, which gives "-- -b-".
    ExpectTexts({
        {"(?=\\d)", "#", "12345", "#1#2#3#4#5"},
        {"\\b", "|", "ab cd", "|ab| |cd|"},
        {"\\b(?=\\w)", "<", "one two", "<one <two"},
        {"x*", "-", "ab", "-a-b-"},
        {"a*", "-", "aaa b", "-- -b-"},
        {"\\d*", "-", "a1b", "-a--b-"},
        {"a??", "-", "aa", "-----"},
        {"(?=a)|a", "-", "aa", "----"},
        // A lazy repeat hits nothing first, and then what it can take at the same place.
        {"\\A\\w*?", "", "ab cd", "b cd"},
        {"x*?", "<$0>", "xx", "<><x><><x><>"},
        {"(?:|a)", "<$0>", "a", "<><a><>"},
    });
}

// From the end back, a repeat and a look-ahead still see the text behind the hit that the search stands at.
TEST_P(GrepChangeTest, EmptyMatchesChangeTheSameFromTheEndBack) {
    // Going back must still give the whole greedy hit: "x*" on "axxb" is hit at 4, at 3, then as
    // 1-3 and at 0, which writes "-a--b-". Taking just the nearest x would write one hyphen too
    // many.
    fBackwards = true;
    ExpectTexts({
        {"(?=\\d)", "#", "a1b22", "a#1b#2#2"},
        {"\\b", "|", "ab cd", "|ab| |cd|"},
        {"x*", "-", "axxb", "-a--b-"},
        {"\\d*", "<$0>", "12a3", "<12><>a<3><>"},
        {"(a)?", "<$1>", "bab", "<>b<a><>b<>"},
        {"(?!a)", "#", "aab", "aa#b#"},
        {"a|", "-", "aba", "--b--"},
        {"\\A\\w*?", "]$0[", "ab cd", "][]a[b cd"},
        {"x*?", "<$0>", "xx", "<><x><><x><>"},
        {"(?:|a)", "<$0>", "a", "<><a><>"},
    });
}

TEST_P(GrepChangeTest, ReferencesAndEscapesAreReadOnce) {
    // Copied text is not read as a change string again: where group 1 holds the characters "$2",
    // "$2$1" gives "b$2". A case escape waits for the next reference and covers that one alone, so
    // "\U$1$2" with an empty first group leaves the a of the second in lower case. A reference to
    // a group that the pattern lacks, such as $7, stays as typed.
    ExpectTexts({
        {"a(b)c", "[$1]", "abc.", "[b]."},
        {"a(x)?b", "$1", "ab rest", " rest"},
        {"(?<=(a))b(?=(c))", "$2$1", "abc", "acac"},
        {"(?<=(a))b", "$1", "abc", "aac"},
        {"(x*)(b)", "$1$2$2", "b", "bb"},
        {"(\\\\)(b)", "$1$2!", "\\b", "\\b!"},
        {"(\\$2)(b)", "$2$1", "$2b", "b$2"},
        {"(a)", "\\$1$1\\$", "a", "$1a$"},
        {"(a)", "$7$x$1$", "a", "$7$xa$"},
        {"(éa) (BC) (DE)", "\\U$1 $1 \\l$2 \\L$3", "éa BC DE", "ÉA éa bC de"},
        {"(x?)(a)", "\\U$1$2", "a", "a"},
        {"a", "\\U\\\\t\\\\$0", "a", "\\t\\A"},
        {"(a)", "$1$1", "a\u00ADb", "aa\u00ADb"},
        {"a", "\\x{E9}\\t\\s\\n~t~b\\~b\\^", "a", "é\t \n\t\r~b^"},
    });
}

// The caret begins an escape here and a backslash before it makes it plain, so "^t\^t" finds a tab
// followed by the two characters "^t". An unknown escape such as "^y" is written as it stands, and
// "$0" is ordinary text, not a reference.
TEST_P(GrepChangeTest, TextModeHasEscapesOfItsOwn) {
    ExpectTexts({{"^t\\^t", "^b\\^b^y", "\t^t", "\r^b^y"},
                 {"'^'", "{{U+00E9}}{{U+0004}}", "’’ ’'", "’’ é"},
                 {"{{U+0031}}^d", "$0", "12", "$0"}},
                "text");
}

TEST_P(GrepChangeTest, CopiedFootnotesStayInPlace) {
    // A footnote is a marker that ~F can catch in a group. The second case asks for it twice and
    // gets one note, at the first $2. In the third no group holds it, so it goes with the found
    // text.
    const Json note = ParseJson(R"({"footnote": ["note"]})");
    EXPECT_EQ(Change({"ab", note, "c"}, "a(b)(~F)", "$1$1$2!"), Json({"bb", note, "!c"}));
    EXPECT_EQ(Change({"ab", note, "c"}, "(b)(~F)", "$2$1$2"), Json({"a", note, "bc"}));
    EXPECT_EQ(Change({"ab", note, "c"}, "(b)~F", "$1$1"), Json::array({"abbc"}));
}

// "(X?)$" on "aX" is hit as 1-2 and then empty at 2. The second hit must write its own empty
// group, not the X left from the first, which gives "a<X><>".
TEST_P(GrepChangeTest, EmptyGroupsAndEmptyHitsKeepTheirPlace) {
    // As perl has them.
    ExpectTexts({
        {"(\\d*)px", "[$1]px", "px 2px", "[]px [2]px"},
        {"x(\\d*)", "<$1>!", "x x1", "<>! <1>!"},
        {"$", "<$0>", "ab", "ab<>"},
        {"(X?)$", "<$1>", "aX", "a<X><>"},
    });
}

TEST_P(GrepChangeTest, CopiedCharactersStayWhatTheyAreWhereTheyLookLikeCodes) {
    // Private-use characters of the story that read as the clipboard, a column break and a quote in a change string.
    const Json columnBreak = ParseJson(R"({"text": "\r", "attributes": {"break": 1}})");
    // None of the three private-use characters is a word character, so \W\W\W matches them as
    // ordinary text.
    const Json content{"a\uE026\uE00B\uE028", columnBreak, "b"};
    EXPECT_EQ(Change(content, "a(\\W\\W\\W)(~C)", "$1$2$1"),
              Json({"\uE026\uE00B\uE028", columnBreak, "\uE026\uE00B\uE028b"}));
    EXPECT_EQ(Change(content, "a(\\W\\W\\W)", "<$1>"), Json({"<\uE026\uE00B\uE028>", columnBreak, "b"}));
    EXPECT_EQ(Change(content, "a(\\W\\W\\W)", "\\U$1"), Json({"\uE026\uE00B\uE028", columnBreak, "b"}));
    // A copied break is one still, and so is one that the change string asks for.
    const Json twoBreaks = ParseJson(R"({"text": "\r\r", "attributes": {"break": 1}})");
    // The copied break and the new one carry the same attribute, so the dump joins them into one
    // run, "\r\r".
    EXPECT_EQ(Change(content, "(~C)b", "$1~C"), Json({"a\uE026\uE00B\uE028", twoBreaks}));
}

TEST_P(GrepChangeTest, TextAroundAKeptGroupThatReadsTheSameKeepsItsFormats) {
    const auto bold = [](const char* text) { return Json{{"text", text}, {"attributes", {{"fontStyle", "Bold"}}}}; };
    EXPECT_EQ(Change({"x", bold("cat"), "y"}, "c(a)t", "c$1t"), Json({"x", bold("cat"), "y"}));
    // The c before the group reads as it did and stays bold; the t has no counterpart in the
    // change string and is deleted.
    EXPECT_EQ(Change({"x", bold("cat"), "y"}, "c(a)t", "c$1"), Json({"x", bold("ca"), "y"}));
}

TEST_P(GrepChangeTest, TextThatReadsTheSameOnceItsCaseIsChangedKeepsItsFormats) {
    const auto bold = [](const char* text) { return Json{{"text", text}, {"attributes", {{"fontStyle", "Bold"}}}}; };
    const Json upper{{"changeFormat", {{"case", "UPPERCASE"}}}};
    // The comparison is made on the text after the case change: x and px become capitals, while 12
    // has no case and stays the bold run it was.
    EXPECT_EQ(Change({"x", bold("12"), "px"}, "(\\w+)", "$1", "grep", upper), Json({"X", bold("12"), "PX"}));
    EXPECT_EQ(Change({"c", bold("a"), "t"}, "c(a)t", "C$1t", "grep", upper), Json({"C", bold("A"), "T"}));
    // Text mode keeps formats in the same way. "Cat" in capitals is CAT, and so is the found
    // "cat", so the middle letter stays bold.
    EXPECT_EQ(Change({"c", bold("a"), "t"}, "cat", "Cat", "text", upper), Json({"C", bold("A"), "T"}));
    // Text that reads otherwise is new, and takes the formats of the found text's start.
    EXPECT_EQ(Change({"c", bold("a"), "t"}, "cat", "cot", "text", upper), Json({"COT"}));
}

using SingleGrepChangeTest = EngineTest;

TEST_F(SingleGrepChangeTest, TextAroundOneReferenceLeavesTheGroupItsFormats) {
    Do(R"({"do": "open", "document": {"stories": [{"id": "s", "content": [
        "x <a", {"text": "b", "attributes": {"size": 20}}, "c>"]}]}})");
    Do(R"({"do": "options", "mode": "grep", "find": "<(.+)>", "change": "[[$1]", "scope": "document"})");
    Do(R"({"do": "find"})");
    const Json changed = Do(R"({"do": "change"})");
    // "<abc>" is the hit 2-7. The change string writes "[[abc]", six characters from 2, so the
    // changed range must end at 8, and the b inside keeps its size.
    EXPECT_EQ(changed["start"], 2);
    EXPECT_EQ(changed["end"], 8);
    EXPECT_EQ(Do(R"({"do": "dump"})")["document"]["stories"][0]["content"],
              ParseJson(R"(["x [[a", {"text": "b", "attributes": {"size": 20}}, "c]"])"));
}

}  // namespace
