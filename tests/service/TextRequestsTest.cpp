/*
 * Sends find, change, changeFind and changeAll requests for text and GREP searches and checks
 * hits, texts, formats, undo, cancelling, failing commands and patterns that are too costly to
 * match. Grep and Literal build the options, and the TextRequests fixture opens stories and runs a
 * change-all as a script would. Many tests are tables whose cases restart, open a story, set
 * options and compare, often along several paths that must agree. Cancels and failures are
 * injected through countdowns that grow by one until a request gets through, so that every point
 * on the way is tried. BoundedSearch changes the rates of the search budget, which are shared by
 * the whole process, and puts them back afterwards.
 */
#include <gmock/gmock.h>

#include <set>

#include "IReplaceAllTextData.h"
#include "IReplacedRangesData.h"
#include "Names.h"
#include "OptionCommands.h"
#include "SearchRequests.h"
#include "command/UndoHistory.h"
#include "host/attribute/Resources.h"
#include "host/core/ErrorUtils.h"
#include "host/layout/ITextPreferences.h"
#include "host/selection/IClipboard.h"
#include "host/text/IComposeScanner.h"
#include "host/text/ITextIndexMarkers.h"
#include "search/BacktrackingBound.h"
#include "service/HitVisibility.h"
#include "service/RunTextCommand.h"
#include "support/SearchTest.h"

namespace {

// `more` is JSON text for further options, and the three keys set here win over it. An empty
// `change` deletes the hit, but together with a changeFormat that sets a case it keeps the text
// and changes its form, as "a cat" becomes "a CAT" below.
Json Grep(const char* find, const char* change = "", const char* more = "{}") {
    Json options = ParseJson(more);
    options.update({{"mode", "grep"}, {"find", find}, {"change", change}});
    return options;
}

// Differs from Grep in the mode alone. Special characters are then written with a caret, as in
// "a^bb", which gives "a", a paragraph end and "b".
Json Literal(const char* find, const char* change = "", const char* more = "{}") {
    Json options = Grep(find, change, more);
    options["mode"] = "text";
    return options;
}

// Makes a string of the one character, to be joined with other text in a change string.
ZQString Code(UTF32TextChar code) {
    return ToUTF8(WideString(1, code));
}

class TextRequests : public SearchTest {
protected:
    // Looks in the document opened last. The default is the ID that OpenStory gives its story.
    UIDRef Story(const char* id = "s") { return FindStory(fWorkbench.documents.back(), JsonView(Json(id))); }

    /// Two stories of a document and one of another, with enough hits for several batches and polls.
    void OpenBook() {
        // Gives 320 hits in each of the two stories. With the one in the other document that is
        // 641, the number the tests below count on.
        ZQString text;
        for (int32_t i = 0; i < 320; ++i) text += "a cat ";
        Open({{"stories", {{{"id", "s"}, {"content", {"cat"}}}}}});
        Open({{"stories", {{{"id", "s"}, {"content", {text}}}, {{"id", "t"}, {"content", {text}}}}}});
    }
    Json DumpBook() {
        // `back` counts from the document opened last, which is 1.
        const auto dump = [&](int32_t back) {
            return Do({{"do", "dump"}, {"document", fWorkbench.documents.size() - back}});
        };
        return {dump(1), dump(2)};
    }
    int32_t CountDogs() {
        const ZQString book = DumpBook().dump();
        int32_t count = 0;
        // Starting at 1 misses nothing, as a dump begins with a bracket and not with text.
        for (size_t at = 0; (at = book.find("dog", at + 1)) != ZQString::npos;) ++count;
        return count;
    }

    // The flag sits on the text strider and not on the command, so it has to be taken back or
    // later requests would count as a script's. The new ranges and their end markers are read from
    // the returned client.
    InterfacePtr<ITextStriderClient> ChangeAllAsScript() {
        auto client = CreateObject<ITextStriderClient>(kScriptChangeAllClientBoss);
        const InterfacePtr<IBoolData> scriptingFlag(LookUpTextStrider());
        scriptingFlag->Set(true);
        RunTextCommand(CmdUtils::CreateCommand(kReplaceAllTextCmdBoss), client);
        scriptingFlag->Set(false);
        return client;
    }
};

TEST_F(TextRequests, FindReportsEveryHitOnce) {
    // A footnote's text follows the main text in the same story: the marker is at 5, the closing
    // paragraph end at 10 and the footnote at 11. That is why the hits are 2-5, 7-10 and 11-14.
    const Json withNote = ParseJson(R"(["a cat", {"footnote": ["cat"]}, " cat"])");
    // The note's anchor is a character of its own at 6. The search looks through it, so "word" is
    // found at 4-9, five characters long.
    const Json noteInWord = ParseJson(R"(["the wo", {"note": ["a note"]}, "rd"])");
    const Json footnoteInWord = ParseJson(R"(["ab", {"footnote": ["b c"]}, "cd"])");
    // The table's anchor is at 3, "cd" at 4 and the cell's text at 7. The walk goes into the cell
    // when it comes to the anchor, so 7-8 is reported before 4-5.
    const Json tableAfterLine = ParseJson(R"(["ab\r", {"table": [[["x"]]]}, "cd"])");
    const Json shortNote = ParseJson(R"(["ab", {"footnote": ["c"]}, "d"])");
    const Json noteAtCellStart = ParseJson(R"(["ab", {"table": [[["c", {"footnote": ["x"]}, "y"]]]}, "d"])");
    const struct {
        Json content;
        Json options;
        const char* hits;
        // A negative value means no selection. With the caret at 5 in "cat Cat cats" the walk
        // begins behind it with 8-11, wraps round to 0-3 and ends with 4-7, the hit around the
        // caret.
        TextIndex caret = -1;
    } kCases[] = {
        {"cat Cat cats", Literal("cat"), "0-3 4-7 8-11"},
        {"cat Cat cats", Literal("cat", "", R"({"backwards": true})"), "8-11 4-7 0-3"},
        {"cat Cat cats", Literal("cat"), "8-11 0-3 4-7", 5},
        {"cat Cat cats", Literal("cat", "", R"({"backwards": true})"), "0-3 8-11 4-7", 5},
        {withNote, Literal("cat"), "2-5 7-10 11-14"},
        {noteInWord, Literal("word"), "4-9"},
        {noteInWord, Grep("word", "", R"({"backwards": true})"), "4-9"},
        {footnoteInWord, Grep("b.c", "", R"({"footnotes": false})"), "1-4"},
        {footnoteInWord, Grep("b.c"), "1-4 6-9"},
        {ParseJson(R"(["ab", {"table": [[["x"]]]}, "cd"])"), Literal("bc"), ""},
        {tableAfterLine, Grep("^(\\w?)"), "0-1 7-8 4-5"},
        {tableAfterLine, Grep("^(\\w?)", "", R"({"backwards": true})"), "4-5 7-8 0-1"},
        {"a\rb\rc", Grep("^(\\w?)"), "2-3 4-5 0-1", 2},
        {"a\r\rb\r", Grep("^$"), "2-2 5-5"},
        {"a\r\rb\r", Grep("$"), "1-1 2-2 4-4 5-5"},
        {"\ra\r", Grep("^", "", R"({"backwards": true})"), "3-3 1-1 0-0"},
        {"a\rb\rc", Grep("^"), "2-2 4-4 0-0", 2},
        {"abc", Grep("\\B"), "1-1 2-2"},
        {"axbx", Grep("(?=x)"), "1-1 3-3", 0},
        {"123", Grep("(?=\\d)"), "0-0 1-1 2-2"},
        {"123", Grep("(?=\\d)"), "1-1 2-2 0-0", 1},
        {"ab cd", Grep("\\b"), "0-0 2-2 3-3 5-5"},
        {"ab cd", Grep("\\b"), "3-3 5-5 0-0 2-2", 3},
        {"aa", Grep("a??"), "0-0 0-1 1-1 1-2 2-2"},
        {"ab cd", Grep("\\b", "", R"({"backwards": true})"), "5-5 3-3 2-2 0-0"},
        {"ab 12", Grep("(?=\\d)", "", R"({"backwards": true})"), "4-4 3-3"},
        {"axxb", Grep("x*", "", R"({"backwards": true})"), "4-4 3-3 1-3 0-0"},
        {"aba", Grep("a|", "", R"({"backwards": true})"), "3-3 2-3 1-1 0-1"},
        {"aa", Grep("a??", "", R"({"backwards": true})"), "2-2 1-2 1-1 0-1 0-0"},
        {"  a  \r b ", Grep("^ +| +$"), "0-2 3-5 6-7 8-9"},
        {shortNote, Grep("(?=c)|d"), "5-5 3-4", 5},
        {shortNote, Grep("(?=c)|d", "", R"({"scope": "toEnd"})"), "5-5 3-4", 5},
        {shortNote, Grep("(?=c)|(?=d)"), "5-5 3-3", 5},
        {shortNote, Grep("(?=c)|d", "", R"({"backwards": true})"), "3-4 5-5", 5},
        {noteAtCellStart, Grep("(?=c)|d", "", R"({"scope": "toEnd"})"), "5-5 3-4", 5},
    };
    // Collects the hits of a single call, written as FindAll writes them. Both ways must give the
    // same hits in the same order.
    const auto findEvery = [] {
        ZQString hits;
        FindEveryTextHit([&](const Quillara::TextRange& hit) {
            hits += (hits.empty() ? "" : " ") + std::to_string(hit.start) + "-" + std::to_string(hit.End());
        });
        return hits;
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.options.dump() + " in " + each.content.dump());
        Restart();
        OpenStory(each.content);
        if (each.caret >= 0) Select(each.caret, each.caret);
        SetOptions(each.options);
        EXPECT_EQ(FindAll(), each.hits);
        // The same walk once more, without the hit that the last find selected.
        if (each.caret >= 0) {
            // The caret goes back to its place because the last find has moved the selection, and
            // the walk starts from there.
            Select(each.caret, each.caret);
        } else {
            Do(R"({"do": "select"})");
        }
        EXPECT_EQ(findEvery(), each.hits);
    }
}

TEST_F(TextRequests, ResultsFollowTheWalk) {
    OpenStory("cat");
    SetOptions(Literal("dog"));
    EXPECT_EQ(Ask("find")["result"], kFindChangeNotFound);
    SetOptions(Literal("cat", "cats"));
    EXPECT_EQ(Ask("change")["result"], kFindChangeNoResult);
    ExpectAssertion("Replace Not preceded by a find");

    EXPECT_EQ(Ask("find")["result"], kFindChangeFound);
    EXPECT_EQ(Ask("change")["end"], 4);
    // The first change used up the hit, so there is nothing left to change until the next find.
    EXPECT_EQ(Ask("change")["result"], kFindChangeNoResult);
    ExpectAssertion("Replace Not preceded by a find");
    // The new "cats" contains "cat" but is not searched again, so the walk is at its end.
    EXPECT_EQ(Ask("changeFind")["result"], kFindChangeNoMoreFound);
    EXPECT_EQ(Text(), "cats");
    EXPECT_EQ(Ask("undo")["name"], "Replace Text");
    EXPECT_EQ(Text(), "cat");

    Do(R"({"do": "select"})");
    SetOptions({{"scope", "selection"}});
    // A search within the selection has nowhere to look without one, which is told apart from a
    // search that found nothing.
    EXPECT_EQ(Ask("find")["result"], kFindChangeNoResult);
}

TEST_F(TextRequests, ChangeAllAndChangeFindAgreeAndAreUndone) {
    // The footnote's marker at 2 lies within the match of ".+", so the main text "ab", marker,
    // "cd" is one hit and the footnote's "b" is the second.
    const Json noted = ParseJson(R"(["ab", {"footnote": ["b"]}, "cd"])");
    // A note's anchor inside a hit outlives the change: "word" becomes "X" with U+FEFF behind it.
    // A footnote's marker stays too if "." matched it, but goes together with its footnote if the
    // pattern names it, as "b~Fc" does.
    const Json inWords = ParseJson(R"(["the wo", {"note": ["n"]}, "rd, b", {"footnote": ["f"]}, "c"])");
    const struct {
        Json content;
        Json options;
        // The text after the change, with footnotes and cells behind the main text. In a literal
        // search the new text follows the capitals of the hit: "Cat" becomes "Dog" and "cat"
        // becomes "dog". Strings are split behind \x04 and \x16 where a hex digit follows, because
        // the escape would swallow it: "\x04cd" would be read as one character.
        const char* text;
        // Counts the hits and not the differences. Replacing "^" with nothing in "a\rb" changes no
        // text and still counts 2. Deleting "^a" from "aa\raa" counts 2 and not 4, since the
        // letter that moves up to the paragraph start is not matched again.
        int32_t count;
    } kCases[] = {
        {"Cat cat -Cat", Literal("cat", "dog"), "Dog dog -Dog", 3},
        {"Cat cat", Literal("cat", "catcat", R"({"backwards": true})"), "Catcat catcat", 2},
        {"Cat cat", Literal("cat"), " ", 2},
        {"ca\u00ADt cat", Literal("cat", "a^bb"), "a\rb a\rb", 2},
        {"x x", Literal("x", "the BIG dog", R"({"changeFormat": {"case": "TitleCase"}})"), "The Big Dog The Big Dog",
         2},
        {"x", Literal("x", "HELLO. WORLD", R"({"changeFormat": {"case": "Sentence case"}})"), "Hello. World", 1},
        {"x", Literal("x", "\u01C6a b\tc", R"({"changeFormat": {"case": "TitleCase"}})"), "\u01C5a B\tC", 1},
        {"a cat", Literal("cat", "", R"({"changeFormat": {"case": "UPPERCASE"}})"), "a CAT", 1},
        {"a cat",
         Literal("cat", "dog", R"({"changeFormat": {"characterStyle": "Strong", "paragraphStyle": "Heading"}})"),
         "a dog", 1},
        {"ca\u00ADt cat", Literal("cat", "x", R"({"changeFormat": {"xmlTag": "t"}})"), "\uFEFFx\uFEFF \uFEFFx\uFEFF",
         2},
        {"ab cde", Grep("(\\w)(\\w+)", "\\U$2-$1"), "B-a DE-c", 2},
        {"aPPLE", Grep("(?i)apple", "apple"), "apple", 1},
        {"a\r\rb\r", Grep("^", "> "), "> a\r> \r> b\r> ", 4},
        {"a\r\rb\r", Grep("$", "!"), "a!\r!\rb!\r!", 4},
        {"\ra\r", Grep("^", "> ", R"({"backwards": true})"), "> \r> a\r> ", 3},
        {"a\rb", Grep("^", "> ", R"({"changeFormat": {"characterStyle": "Strong"}})"), "> a\r> b", 2},
        {"a\rb", Grep("^"), "a\rb", 2},
        {"aa\raa", Grep("^a"), "a\ra", 2},
        {"  a  \r b ", Grep("^ +| +$"), "a\rb", 4},
        {"ab a", Grep("a(b)?", "$1", R"({"changeFormat": {"characterStyle": "Strong"}})"), "b ", 2},
        {"ba", Grep("b(a)|$", "$1!"), "a!!", 2},
        {"px 2px", Grep("(\\d*)px", "[$1]px", R"({"backwards": true})"), "[]px [2]px", 2},
        {noted, Grep(".+", "[$0]"),
         "[ab\x04"
         "cd]\r[b]",
         2},
        {noted, Grep(".+", "[$0]", R"({"backwards": true})"),
         "[ab\x04"
         "cd]\r[b]",
         2},
        {noted, Grep("\\w", "x"), "xx\x04xx\rx", 5},
        {ParseJson(R"(["walking", {"footnote": ["x"]}])"), Grep(".+", "ed"), "ed\x04\red", 2},
        {ParseJson(R"(["x\r", {"table": [[["t"]]]}, "\ry"])"), Grep("\\r\\r", "\\r"), "x\r\x16\ry\rt", 0},
        {ParseJson(R"(["ab\r", {"table": [[["x"]]]}, "cd"])"), Grep("^(\\w?)", "[$1]"), "[a]b\r\x16[c]d\r[x]", 3},
        {noted, Grep("b.c", "[$0]", R"({"footnotes": false})"),
         "a[b\x04"
         "c]d\rb",
         1},
        {noted, Grep("(b)(~F)(c)", "$3$2$1", R"({"changeFormat": {"characterStyle": "Strong"}})"),
         "ac\x04"
         "bd\rb",
         1},
        {ParseJson(R"(["a", {"table": [[["x"]], [["y"]]]}, "b"])"), Literal("x", "z"),
         "a\x16\x17"
         "b\rz\ry",
         1},
        {inWords, Literal("word", "X"),
         "the X\uFEFF, b\x04"
         "c\rn\rf",
         1},
        {inWords, Literal("word", "", R"({"backwards": true})"),
         "the \uFEFF, b\x04"
         "c\rn\rf",
         1},
        {inWords, Literal("word", "words"),
         "the wo\uFEFFrds, b\x04"
         "c\rn\rf",
         1},
        {inWords, Grep("wo.d", "word", R"({"changeFormat": {"characterStyle": "Strong"}})"),
         "the wo\uFEFFrd, b\x04"
         "c\rn\rf",
         1},
        {inWords, Literal("b^Fc", "X"), "the wo\uFEFFrd, X\rn", 1},
        {inWords, Grep("b.c", "X", R"({"changeFormat": {"characterStyle": "Strong"}})"), "the wo\uFEFFrd, X\x04\rn\rf",
         1},
        {inWords, Grep("b~Fc", "X"), "the wo\uFEFFrd, X\rn", 1},
        {inWords, Grep("wo(r)d", "$1"),
         "the \uFEFFr, b\x04"
         "c\rn\rf",
         1},
        {inWords, Grep("(w.r)(d)", "$2$1"),
         "the dwo\uFEFFr, b\x04"
         "c\rn\rf",
         1},
        {inWords, Grep("(b)(.)(c)", "\\U$3$1", R"({"backwards": true})"), "the wo\uFEFFrd, Cb\x04\rn\rf", 1},
        {inWords, Grep("o(\\w+), (b)", "$2", R"({"changeFormat": {"characterStyle": "Strong"}})"),
         "the w\uFEFFb\x04"
         "c\rn\rf",
         1},
        {"1\uFF76\uFF9E\uFF77", ParseJson(R"({"mode": "transliterate", "findType": 1, "changeType": 4})"),
         "1\u30AC\u30AD", 1},
        {"1\uFF76\uFF9E\uFF77",
         ParseJson(R"({"mode": "transliterate", "findType": 1, "changeType": 4, "change": "^b\uE026x"})"),
         "1\u30AC\u30AD", 1},
        {"aPPLE Apple", Literal("apple", "apple"), "apple Apple", 2},
        {"\u05BECat", Literal("\u05BEcat", "dog"), "Dog", 1},
        {ParseJson(R"(["a", {"text": "pp", "characterStyle": "Strong"}, "le"])"), Grep("apple", "apple"), "apple", 1},
        // Text put in at an empty hit right behind a changed one follows that one's new text, or what is in front of
        // a deleted one, or at the start of a paragraph what follows.
        {ParseJson(R"(["ab", {"text": "cd", "characterStyle": "Strong"}])"), Grep(".*", "X"), "XX", 2},
        {ParseJson(R"(["ab", {"text": "cd", "characterStyle": "Strong"}])"), Grep("[a-z]*", "X~b"), "X\rX\r", 2},
        {ParseJson(R"(["a", {"text": "bcd", "characterStyle": "Strong"}])"), Grep("(c)d|(?<=d)", "$1"), "abc", 2},
        {"ada b", Grep("da", "x~b", R"({"changeFormat": {"paragraphStyle": "Heading"}})"), "ax\r b", 1},
        {"ada b", Grep("d(a)", "$1~b", R"({"changeFormat": {"paragraphStyle": "Heading"}})"), "aa\r b", 1},
        {"xab ab", Grep("a(b)", ("<$1" + Code(kCode_PageBreak) + Code(kCode_DoubleOpeningQuote) + ">").c_str()),
         "x<b\r\u201C> <b\r\u201C>", 2},
        {ParseJson(R"(["x <a", {"text": "b", "attributes": {"size": 20}}, "c> <b", {"footnote": ["n"]}, ">"])"),
         Grep("<(.+?~F?)>", "[$1]"), "x [abc] [b\x04]\rn", 2},
        {ParseJson(R"(["<a", {"text": "b", "attributes": {"size": 20}}, "c>d"])"),
         Grep("<(\\w+)>(d)?", "[$1]", R"({"changeFormat": {"xmlTag": "t", "characterStyle": "Strong"}})"),
         "\uFEFF[abc]\uFEFF", 1},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.options.dump() + " in " + each.content.dump());
        Restart();
        OpenStory(each.content);
        SetOptions(each.options);
        const Json before = Dump();
        EXPECT_EQ(Ask("changeAll"), Json({{"result", kFindChangeAllDone}, {"count", each.count}}));
        EXPECT_EQ(Text(), each.text);
        const Json after = Dump();
        // Some cases leave the document as it was, and for those there is no undo step to look
        // for.
        if (after != before) {
            EXPECT_EQ(standin::UndoHistory::CountUndoSteps(), 1);
            Ask("undo");
            EXPECT_EQ(Dump(), before);
        }
        // The document reads as before again, either undone or never changed, so changing hit by
        // hit starts from the same text and has to end at the same dump.
        ChangeOneByOne();
        EXPECT_EQ(Dump(), after);
    }
}

/// New text takes the formats of the hit's first character where it takes the place of found text. In front of a part
/// of the hit that stays it is put in as at an empty hit: it follows the text in front as that reads when the hit is
/// changed, or at the start of a paragraph the part that stays.
TEST_F(TextRequests, TextAroundWhatAHitKeepsGetsTheSameFormatsInEveryPath) {
    const Json sized = ParseJson(R"([{"text": "ab", "attributes": {"size": 20}}, {"footnote": ["f"]}, "c"])");
    // The direction matters here. Forward, "b" stands at the start of a paragraph when its turn
    // comes, as the change of "a" has just put a paragraph end in front, so its "[" follows "b"
    // and is Strong. Backward, "a" is still in front of "b", so that "[" is plain, while the one
    // in front of "c" follows "b" and is Strong.
    const Json strongB = ParseJson(R"(["a", {"text": "b", "characterStyle": "Strong"}, "cd"])");
    const struct {
        Json content;
        Json options;
        const char* changed;
    } kCases[] = {
        {sized, Grep(".", "[$0]\\r", R"({"footnotes": false})"),
         R"([{"text": "[a]\r[b]\r", "attributes": {"size": 20}}, "[", {"footnote": ["f"]}, "]\r[c]\r"])"},
        {sized, Grep(".", "\\u[$0]\\r", R"({"footnotes": false})"),
         R"([{"text": "[A]\r[B]\r", "attributes": {"size": 20}}, "[", {"footnote": ["f"]}, "]\r[C]\r"])"},
        {ParseJson(R"(["a", {"text": "xb", "characterStyle": "Strong"}, "c"])"), Grep("x(b)", "<$1>"),
         R"(["a", {"text": "<b>", "characterStyle": "Strong"}, "c"])"},
        {strongB, Grep("()b", "[$1]"), R"(["a", {"text": "[]", "characterStyle": "Strong"}, "cd"])"},
        {strongB, Grep("(.)", "[$1]\\r"), R"(["[a]\r", {"text": "[b]\r", "characterStyle": "Strong"}, "[c]\r[d]\r"])"},
        {strongB, Grep("(.)", "[$1]\\r", R"({"backwards": true})"),
         R"(["[a]\r[", {"text": "b]\r[", "characterStyle": "Strong"}, "c]\r[d]\r"])"},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.options.dump() + " in " + each.content.dump());
        const Json changed = ParseJson(each.changed);
        // Compares the runs with their formats and not just the text, so a bracket in the wrong
        // format shows up. `how` names the path that went wrong.
        const auto expectChanged = [&](const char* how) { EXPECT_EQ(Dump()["stories"][0]["content"], changed) << how; };
        Restart();
        OpenStory(each.content);
        SetOptions(each.options);
        Ask("changeAll");
        expectChanged("change-all");
        Restart();
        OpenStory(each.content);
        SetOptions(each.options);
        // The number of rounds is bounded, so a walk that finds its own new text again fails the
        // comparison instead of running on.
        for (int32_t left = 200; Ask("find")["result"] == 1 && --left > 0;) Ask("change");
        expectChanged("a change after each find");
        Restart();
        OpenStory(each.content);
        SetOptions(each.options);
        ChangeOneByOne();
        expectChanged("change/find");
    }
}

// The caret at 5 is within "ca". Backward from there the "t" at 0 is the hit, and forward it is
// the one at 7, behind the comma or the paragraph end. The scope "toEnd" does not wrap round, so a
// case changes one of the two words.
TEST_F(TextRequests, AWordAnchorToTheEndSkipsOnlyTheWordAtTheCaret) {
    const struct {
        const char* content;
        TextIndex caret;
        const char* more;
        const char* text;
    } kCases[] = {
        {"tab ca,tip x", 5, R"({"backwards": true})", "Tab ca,tip x"},
        {"tab ca,tip x", 5, "{}", "tab ca,Tip x"},
        {"tab ca\rtip x", 5, "{}", "tab ca\rTip x"},
    };
    for (const auto& [content, caret, more, text] : kCases) {
        SCOPED_TRACE(content);
        Restart();
        OpenStory(content);
        Select(caret, caret);
        Json options = Grep("\\bt", "T", more);
        options["scope"] = "toEnd";
        SetOptions(options);
        Ask("changeAll");
        EXPECT_EQ(Text(), text);
    }
}

TEST_F(TextRequests, AStoryThatLeavesTheDocumentIsWalkedNoFurther) {
    const Json document = ParseJson(R"({"stories": [
        {"id": "s", "content": ["cat ", {"anchored": {"id": "box", "kind": "text", "story": "t"}}, " cat"]},
        {"id": "t", "content": ["cat"]}]})");
    Open(document);
    SetOptions(Grep("cat|\\x{FFFC}", "dog", R"({"scope": "document"})"));
    // The three hits are both "cat" in story "s" and the anchor between them. Replacing the anchor
    // takes its frame out of the document, and the story in that frame is then passed over.
    EXPECT_EQ(Ask("changeAll")["count"], 3);
    EXPECT_EQ(Text("t"), "cat");

    Ask("undo");
    EXPECT_EQ(Ask("find")["end"], 3);
    EXPECT_EQ(Ask("find")["end"], 5);
    // The anchor at 4-5 becomes "dog" at 4-7, two characters longer, which moves the last "cat"
    // from 6-9 to 8-11.
    EXPECT_EQ(Ask("change")["end"], 7);
    EXPECT_EQ(Ask("find")["end"], 11);
    EXPECT_EQ(Ask("find")["result"], kFindChangeNoMoreFound);
}

TEST_F(TextRequests, ChangesThatShortenTheTextGoOnToTheNextStory) {
    for (const bool backwards : {false, true}) {
        Restart();
        Open(ParseJson(R"({"stories": [{"id": "s", "content": ["a  b\ra  "]}, {"id": "t", "content": ["a  d"]}]})"));
        SetOptions(Grep("^a +", "a", backwards ? R"({"backwards": true})" : "{}"));
        ChangeOneByOne();
        // The second paragraph shrinks from "a  " to "a" at the very end of the story. The walk
        // must neither stop there nor run past the shorter text, but go on with story "t".
        EXPECT_EQ(Text() + "|" + Text("t"), "ab\ra|ad") << backwards;
    }
}

TEST_F(TextRequests, ChangeAllGoesOnFromTheCurrentHit) {
    const struct {
        Json options;
        // What is asked before the change-all. After two finds forward the second "a" is the
        // current hit, so it and the third are changed and the first stays. After a find and a
        // change, the first "aa" is left alone while the other two follow.
        std::vector<const char*> requests;
        const char* text;
    } kCases[] = {
        {Literal("a", "aa"), {"find", "find"}, "a\raa\raa"},
        {Literal("a", "aa", R"({"backwards": true})"), {"find", "find"}, "aa\raa\ra"},
        {Literal("a", "aa"), {"find", "change"}, "aa\raa\raa"},
        {Grep("$", "!"), {"find", "find", "find"}, "a\ra\ra!"},
    };
    for (const auto& each : kCases) {
        Restart();
        OpenStory("a\ra\ra");
        SetOptions(each.options);
        for (const char* request : each.requests) Ask(request);
        EXPECT_EQ(Ask("changeAll")["result"], kFindChangeAllDone);
        EXPECT_EQ(Text(), each.text) << each.options;
    }
}

TEST_F(TextRequests, ChangesStayWithinTheSelection) {
    for (const bool oneByOne : {false, true}) {
        for (const auto& [options, text] :
             {std::pair(Literal("a", "aa"), "a aa aa\ra"), {Grep("a a"), "a \ra"}, {Grep("$", "!"), "a a a!\ra"}}) {
            Restart();
            OpenStory("a a a\ra");
            // Selects the second and third "a" of "a a a". The pattern "a a" must match at 2-5 and
            // not at 0-3, where a search of the whole paragraph would begin. The pattern "$" fits
            // at 5, as the paragraph ends where the selection does.
            Select(2, 5);
            SetOptions(options);
            SetOptions({{"scope", "selection"}});
            oneByOne ? ChangeOneByOne() : void(Ask("changeAll"));
            EXPECT_EQ(Text(), text) << options << oneByOne;
        }
    }
}

TEST_F(TextRequests, TextInsertedAtTheWrapPointIsNotSearchedAgain) {
    for (const bool backwards : {false, true}) {
        Restart();
        OpenStory("abc");
        Select(1, 1);
        SetOptions(Grep("\\B", "xy"));
        SetOptions({{"backwards", backwards}});
        ChangeOneByOne();
        // The matches of "\\B" are at 1 and 2. The walk starts at the caret at 1 and comes back to
        // it from the other side, where the inserted "xy" has new places that would match.
        // Searching those would add more text there.
        EXPECT_EQ(Text(), "axybxyc") << backwards;
    }
}

TEST_F(TextRequests, LockedStoriesAndHiddenFramesAreFoundButNotChanged) {
    Open(ParseJson(R"({"stories": [{"id": "locked", "locked": true, "content": ["cat"]},
                                   {"id": "hidden", "content": ["cat"]}, {"id": "s", "content": ["cat"]}],
        "spreads": [{"items": [{"id": "f", "kind": "text", "story": "hidden", "hidden": true}]}]})"));
    SetOptions(Literal("cat", "dog", R"({"lockedStories": true, "lockedLayers": true, "hiddenLayers": true})"));
    // Both stories can be changed, but the message tells the one in the hidden frame from the one
    // without a frame.
    EXPECT_EQ(GetHitMessage(InterfacePtr<ITextModel>(Story("hidden")), 0), kFindChangeClientResultMsg7);
    EXPECT_EQ(GetHitMessage(InterfacePtr<ITextModel>(Story()), 0), kFindChangeClientResultMsg2);
    EXPECT_EQ(Ask("changeAll")["count"], 1);
    Ask("undo");
    // The options let a find reach all three stories, so it is the change that spares the locked
    // and the hidden one.
    EXPECT_EQ(FindAll(), "0-3 0-3 0-3");
    ChangeOneByOne();
    EXPECT_EQ(Text("locked") + Text("hidden") + Text(), "catcatdog");
}

TEST_F(TextRequests, CodesBecomeBreaksPageNumbersQuotesAndTheClipboard) {
    const ZQString change = Code(kCode_ClipboardWithOwnFormat) + Code(kCode_PageBreak) + Code(kCode_NextPageNumber) +
                            Code(kCode_DoubleOpeningQuote) + Code(kCode_StraightSingleQuote);
    for (const char* mode : {"text", "grep"}) {
        for (const bool oneByOne : {false, true}) {
            Restart();
            OpenStory("cat x cat");
            // Puts " x " on the clipboard. It has to be there before the change, since the change
            // string starts with the clipboard code.
            QuerySessionInterface<IClipboard>()->Copy(Story(), {3, 6});
            SetOptions({{"mode", mode}, {"find", "cat"}, {"change", change}});
            oneByOne ? ChangeOneByOne() : void(Ask("changeAll"));

            EXPECT_EQ(Text(), " x \r\x18\u201C' x  x \r\x18\u201C'");
            const InterfacePtr<IComposeScanner> scanner(Story());
            // The first new text takes up 0-7 and the old " x " takes up 7-10. The second starts
            // at 10 with the three characters from the clipboard, which puts its page break at 13
            // and its page number at 14.
            EXPECT_EQ(scanner->GetBreakKind(13), BreakKind::kPage);
            EXPECT_EQ(scanner->GetPageNumberKind(14), PageNumberKind::kNext);
        }
    }
}

TEST_F(TextRequests, CodesAreFoundBehindAFootnoteThatWentWithItsMarker) {
    OpenStory(ParseJson(R"(["x", {"footnote": ["x gone"]}, " y", {"footnote": ["a x"]}])"));
    SetOptions(Grep("x~F?", (Code(kCode_DoubleOpeningQuote) + Code(kCode_ClipboardWithOwnFormat) + "..").c_str()));
    Ask("changeAll");
    // The first hit is "x" with its marker, and its footnote "x gone" disappears with it. The "x"
    // in there must not be changed any more, although it was a match in the old text. The other
    // footnote keeps its marker and gets its change.
    EXPECT_EQ(Text(), "\u201C.. y\x04\ra \u201C..");
    // A change-all uses markers to keep track of places in the text, and none may stay behind in
    // the story.
    EXPECT_EQ(InterfacePtr<ITextIndexMarkers>(Story())->CountMarkers(), 0);
}

TEST_F(TextRequests, AFailingCommandAnywhereLeavesNothingBehind) {
    const Json formats = ParseJson(R"({"changeFormat": {"xmlTag": "t", "attributes": {"size": 20}}})");
    const Json kOptions[] = {
        Literal("cat", ("d" + Code(kCode_SingleClosingQuote)).c_str(), formats.dump().c_str()),
        Grep("c(a)t", ("<$1" + Code(kCode_PageBreak) + ">").c_str()),
        Grep("c(a)t", "<$1\\r", R"({"changeFormat": {"paragraphStyle": "Heading", "attributes": {"size": 20}}})"),
        // A GREP hit that cannot be tagged is left untagged, so the tag is left out here.
        Grep("c(a)t", ("$0$1" + Code(kCode_ClipboardWithChangeFormat)).c_str(),
             R"({"changeFormat": {"characterStyle": "Strong", "attributes": {"size": 20}}})"),
    };
    for (const Json& options : kOptions) {
        for (const char* request : {"changeAll", "change"}) {
            // `failing` is the number of the command that is made to fail. It grows until the
            // request needs fewer commands than that.
            for (int32_t failing = 1;; ++failing) {
                Restart();
                Open(ParseJson(R"({"characterStyles": {"Strong": {"fontStyle": "Bold"}},
                    "paragraphStyles": {"Heading": {"size": 18}},
                    "stories": [{"id": "s", "content": ["cat cat"]}, {"id": "t", "content": ["cat"]}]})"));
                QuerySessionInterface<IClipboard>()->Copy(Story(), {0, 2});
                SetOptions(options);
                const Json before = Dump();
                // The find comes before the failure is set up, so that "change" has a current hit
                // and the countdown counts the commands of the request alone.
                Ask("find");
                Inject().failCommandCountdown = failing;
                const ZQString error = ErrorOf({{"do", request}});
                // The countdown did not run out, so the request went through without a failure and
                // there are no more commands to try.
                if (Inject().failCommandCountdown > 0) break;

                SCOPED_TRACE(options.dump() + " " + request);
                EXPECT_NE(error, "") << failing;
                EXPECT_EQ(Dump(), before) << failing;
                EXPECT_EQ(standin::UndoHistory::CountUndoSteps(), 0);
                // The preference for typographer's quotes belongs to the workspace, and it must
                // still be on after a failure within a change string that has quote codes in it.
                EXPECT_TRUE(InterfacePtr<ITextPreferences>(QueryWorkspaceOf(Story().GetDataBase()))
                                ->GetUseTypographersQuotes());
            }
        }
    }
}

TEST_F(TextRequests, ACancelledChangeAllCountsWhatRemains) {
    std::set<int32_t> counts;
    for (int32_t poll = 1;; ++poll) {
        Restart();
        OpenBook();
        SetOptions(Literal("cat", "dog"));
        const Json answer = Do({{"do", "changeAll"}, {"cancelAtPoll", poll}});
        // A cancelled change-all keeps what it has changed so far, and the count must be exactly
        // what is found in the documents.
        EXPECT_EQ(answer["count"], CountDogs()) << poll;
        counts.insert(answer["count"].get<int32_t>());
        // Fewer polls than asked for means that the request finished before the cancel was due.
        if (Recorded().cancelPolls < poll) break;
        EXPECT_EQ(answer["result"], kFindChangeNoResult) << poll;
    }
    // The counts show that a cancel falls between stories and not within one: nothing, the one hit
    // of the first document, then 320 more for each of the two long stories.
    EXPECT_THAT(counts, testing::ElementsAre(0, 1, 321, 641));
    EXPECT_EQ(Ask("undo")["name"], "Replace Text");
    EXPECT_EQ(CountDogs(), 0);

    Ask("find");
    // An earlier find leaves a current hit, from which the change-all goes on. A cancel is noticed
    // on that path too.
    EXPECT_EQ(Do({{"do", "changeAll"}, {"cancelAtPoll", 1}})["result"], kFindChangeNoResult) << "after a find";
}

TEST_F(TextRequests, AScriptGetsTheNewTextsOrNothing) {
    for (int32_t poll = 1;; ++poll) {
        Restart();
        OpenBook();
        SetOptions(Literal("cat", "dogs"));
        Inject().cancelPollCountdown = poll;
        const auto client = ChangeAllAsScript();
        const auto& ranges = InterfacePtr<IReplacedRangesData>(client)->Get();
        // The countdown did not run out, so this was the first round without a cancel, and the
        // full result can be looked at.
        if (Inject().cancelPollCountdown > 0) {
            ASSERT_EQ(ranges.size(), 641U);
            const InterfacePtr<ITextIndexMarkers> markers(ranges[2].story);
            // The marker gives the end of the new text after all the changes, so the four
            // characters in front of it must be "dogs".
            const TextIndex end = markers->GetMarkerPosition(InterfacePtr<ITextIndexIDListData>(client)->Get()[2]);
            EXPECT_EQ(InterfacePtr<IComposeScanner>(markers)->CopyText(end - 4, 4), U"dogs");
            break;
        }
        // Unlike the request above, a script's change-all that is cancelled takes back everything,
        // and no ranges or markers remain.
        EXPECT_EQ(CountDogs(), 0) << poll;
        EXPECT_TRUE(ranges.empty());
        EXPECT_EQ(InterfacePtr<ITextIndexMarkers>(Story())->CountMarkers(), 0);
    }
}

TEST_F(TextRequests, AScriptGetsOneRangeForEachChangedHit) {
    const Json inWord = ParseJson(R"(["the wo", {"note": ["n"]}, "rd, b", {"footnote": ["f"]}, "c"])");
    // An anchor that a hit keeps belongs to its new text.
    const struct {
        Json content;
        Json options;
        const char* text;
        // The range of "X" is 4-6 because the note's anchor behind it is counted in. In the last
        // case the group is empty for "b.c", so what remains of that hit is the footnote's marker
        // at 8-9.
        const char* ranges;
    } kCases[] = {
        {"<ab> <cd>", Grep("<(\\w+)>", "[$1]"), "[ab] [cd]", "0-4 5-9"},
        {inWord, Literal("word", "X"), "the X\uFEFF, b\x04", "4-6"},
        {inWord, Grep("b.c", "<$0>|"),
         "the wo\uFEFFrd, <b\x04"
         "c>|",
         "11-17"},
        {inWord, Grep("wo(r)d|b.c", "$1"), "the \uFEFFr, \x04", "4-6 8-9"},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.options.dump() + " in " + each.content.dump());
        Restart();
        OpenStory(each.content);
        SetOptions(each.options);
        const auto client = ChangeAllAsScript();
        EXPECT_THAT(Text(), testing::StartsWith(each.text));
        const auto& ranges = InterfacePtr<IReplacedRangesData>(client)->Get();
        const auto& endIDs = InterfacePtr<ITextIndexIDListData>(client)->Get();
        ASSERT_EQ(endIDs.size(), ranges.size());
        ZQString located;
        for (size_t i = 0; i < ranges.size(); ++i) {
            // The markers and the ranges go in pairs. The marker gives the end and the range gives
            // the length, so the start is worked out from both.
            const TextIndex end = InterfacePtr<ITextIndexMarkers>(ranges[i].story)->GetMarkerPosition(endIDs[i]);
            located +=
                (located.empty() ? "" : " ") + std::to_string(end - ranges[i].length) + "-" + std::to_string(end);
            EXPECT_EQ(ranges[i].End(), end);
        }
        EXPECT_EQ(located, each.ranges);
    }
}

TEST_F(TextRequests, APatternThatIsTooComplexIsAnErrorAndChangesNothing) {
    Open({{"stories",
           {{{"id", "s"}, {"content", {"abab"}}}, {{"id", "t"}, {"content", {"ab ab\r" + ZQString(40, 'a') + "!"}}}}}});
    // An atomic group leaves the engine on its own, and the repeats within repeats take it exponential time.
    SetOptions(Grep(R"((\w+\w+)+\1(?>$))", "x"));
    // The second paragraph starts behind the six characters of "ab ab\r" and has 41, so it is
    // 6-47. Story "s" comes earlier and has a match of its own, but it must stay unchanged because
    // the request fails as a whole.
    EXPECT_THAT(ErrorOf({{"do", "changeAll"}}), testing::HasSubstr("too complex to match in the paragraph at 6-47"));
    EXPECT_EQ(Text(), "abab");
}

TEST_F(TextRequests, AfterASearchThatFailedTheWalkGoesOnBehindTheParagraph) {
    // Makes paragraphs that the engine gives up on. Behind "ab\r" the first takes up 3-303 and the
    // second 304-604, and the last "ab" begins at 605.
    const ZQString tooMany(300, 'a');
    Open({{"stories",
           {{{"id", "s"}, {"content", {"ab"}}},
            {{"id", "t"}, {"content", {"ab\r" + tooMany + "\r" + tooMany + "\rab"}}},
            {{"id", "u"}, {"content", {"b"}}}}}});
    // Gives the place of the next hit, such as "t605", or the message of the error, so that hits
    // and failures can be compared alike.
    const auto hit = [this] {
        try {
            const Json answer = Ask("find");
            return answer.value("story", ZQString("-")) + std::to_string(answer.value("start", 0));
        } catch (const InputError& error) {
            return ZQString(error.what());
        }
    };
    const ZQString failed = "the pattern is too complex to match in this text";
    const ZQString first = "t: the pattern is too complex to match in the paragraph at 3-303";
    const ZQString second = "t: the pattern is too complex to match in the paragraph at 304-604";
    // An atomic group leaves the engine on its own.
    SetOptions(Grep(R"((a*)*\1(?>b))", "", R"({"scope": "document"})"));
    EXPECT_EQ(hit(), "s0");
    EXPECT_EQ(hit(), "t0");
    EXPECT_EQ(hit(), first);
    // The failed find leaves no current hit behind, so there is nothing to change, and the next
    // find goes on with the following paragraph.
    EXPECT_EQ(Ask("change")["result"], kFindChangeNoResult);
    EXPECT_EQ(hit(), second);
    EXPECT_EQ(hit(), "t605");
    EXPECT_EQ(hit(), "u0");
    EXPECT_EQ(Ask("find")["result"], kFindChangeNoMoreFound);

    // A change-all is refused whole, naming the paragraph where it failed first.
    Do(R"({"do": "select"})");
    SetOptions(Grep(R"((a*)*\1(?>b))", "x", R"({"scope": "document"})"));
    EXPECT_EQ(ErrorOf({{"do", "changeAll"}}), first);
    EXPECT_EQ(Text("t"), "ab\r" + tooMany + "\r" + tooMany + "\rab");
    // A change-find keeps its change, and the failure behind it names the paragraph in the changed text.
    EXPECT_EQ(hit(), "s0");
    EXPECT_EQ(hit(), "t0");
    // The change of "ab" to "x" makes the text one character shorter, so the paragraph that was at
    // 3-303 is now at 2-302.
    EXPECT_EQ(ErrorOf({{"do", "changeFind"}}), "t: the pattern is too complex to match in the paragraph at 2-302");
    EXPECT_EQ(Text("t"), "x\r" + tooMany + "\r" + tooMany + "\rab");
    Ask("undo");
    Do(R"({"do": "select"})");

    // Backward the hits behind the failing paragraphs in the text come first, as they do in the walk.
    SetOptions(Grep(R"((a*)*\1(?>b))", "", R"({"scope": "document", "backwards": true})"));
    EXPECT_EQ(hit(), "u0");
    EXPECT_EQ(hit(), "t605");
    EXPECT_EQ(hit(), second);
    EXPECT_EQ(hit(), first);
    EXPECT_EQ(hit(), "t0");
    EXPECT_EQ(hit(), "s0");
    EXPECT_EQ(Ask("find")["result"], kFindChangeNoMoreFound);
    Do(R"({"do": "select"})");
    EXPECT_EQ(ErrorOf({{"do", "changeAll"}}), second);

    // Every hit is handed over in one walk all the same, and the failing paragraphs are named.
    Do(R"({"do": "select"})");
    for (const bool backwards : {false, true}) {
        Json options = Grep(R"((a*)*\1(?>b))", "", R"({"scope": "document"})");
        options["backwards"] = backwards;
        SetOptions(options);
        ZQString hits;
        try {
            FindEveryTextHit([&](const Quillara::TextRange& each) {
                hits += GetName(each.story) + std::to_string(each.start) + " ";
            });
        } catch (const InputError& error) {
            hits += error.what();
        }
        // The walk does not stop at a failing paragraph, so all four hits arrive before the error
        // is thrown. The error lists the paragraphs in the order of the walk, which is why they
        // are swapped when it runs backward.
        EXPECT_EQ(hits, backwards ? "u0 t605 t0 s0 t:304-604, t:3-303: " + failed
                                  : "s0 t0 t605 u0 t:3-303, t:304-604: " + failed);
    }
}

/// Paragraphs in which `(a*)*\1(?>b)` is too complex, and a hit behind them.
class BoundedSearch : public TextRequests {
protected:
    static constexpr int32_t kParagraphs = 6;
    static constexpr int32_t kLength = 100;
    // Six paragraphs of 100 letters and a paragraph end, then "ab", make 608 characters. The hit
    // is at 606.
    static constexpr int32_t kTextLength = kParagraphs * (kLength + 1) + 2;

    void SetUp() override {
        // The base has to be set up first, since opening a document needs its workbench.
        TextRequests::SetUp();
        OpenParagraphs();
    }

    /// Anew, so that nothing is known of what the engine met in it.
    void OpenParagraphs() {
        ZQString content;
        for (int32_t i = 0; i < kParagraphs; ++i) content += ZQString(kLength, 'a') + "\r";
        Open({{"stories", {{{"id", "t"}, {"content", {content + "ab"}}}}}});
        SetOptions(Grep(R"((a*)*\1(?>b))", "x", R"({"scope": "document"})"));
    }
    void TearDown() override {
        // The rates are shared by the whole process, so without this the small budgets would reach
        // the tests that run later.
        BacktrackingBound::SearchBudget::TheRates() = fRates;
        TextRequests::TearDown();
    }

    /// The hits, and the error that ends the walk.
    ZQString FindEvery() {
        ZQString hits;
        try {
            FindEveryTextHit([&](const Quillara::TextRange& each) { hits += std::to_string(each.start) + " "; });
        } catch (const InputError& error) {
            hits += error.what();
        }
        return hits;
    }

    /// What the engine may spend on one of the paragraphs before it gives up.
    static int64_t ParagraphWork() { return BacktrackingBound::WorkFor(kLength); }

private:
    // Taken when the fixture is made, before a test body can change the rates.
    BacktrackingBound::Rates fRates = BacktrackingBound::SearchBudget::TheRates();
};

TEST_F(BoundedSearch, EachFailingParagraphIsSearchedToItsBoundOnce) {
    BacktrackingBound::SearchBudget::TheRates() = {.base = 2 * kParagraphs * ParagraphWork(), .perCharacter = 0};
    // Naming a paragraph, and going on behind it, searches it again: that is answered from what the first search met.
    EXPECT_EQ(FindEvery(),
              "606 t:0-100, t:101-201, t:202-302 and 3 more: the pattern is too complex to match in this text");
    // Six paragraphs are searched up to their bound, and everything else, naming them included,
    // costs less than one more. Searching them again for their names would bring this to about
    // twelve.
    EXPECT_GE(BacktrackingBound::SearchBudget::LastSpent(), kParagraphs * ParagraphWork());
    EXPECT_LT(BacktrackingBound::SearchBudget::LastSpent(), (kParagraphs + 1) * ParagraphWork());
    EXPECT_THAT(ErrorOf({{"do", "changeAll"}}), testing::HasSubstr("paragraph at 0-100"));
    // A change-all gives up at the first paragraph that fails, so it spends little more than that
    // one costs.
    EXPECT_LT(BacktrackingBound::SearchBudget::LastSpent(), 2 * ParagraphWork());
}

TEST_F(BoundedSearch, AWholeSearchStopsOnceItHasSpentItsBudget) {
    // Enough for three of the paragraphs: the third is where the search stops, and the hit behind is never reached.
    BacktrackingBound::SearchBudget::TheRates() = {.base = 3 * ParagraphWork() - 1, .perCharacter = 0};
    // The budget is one step short of three paragraphs, so the third is named although its own
    // bound was not reached. The hit at 606 is missing because the search ended there.
    EXPECT_EQ(FindEvery(), "t:0-100, t:101-201, t:202-302: the pattern is too complex to match in this text");
    EXPECT_EQ(BacktrackingBound::SearchBudget::LastSpent(), 3 * ParagraphWork() - 1) << "and not a step more";
    // The budget is the request's, and a change-all that spends it changes nothing.
    BacktrackingBound::SearchBudget::TheRates() = {.base = ParagraphWork() / 2, .perCharacter = 0};
    OpenParagraphs();
    EXPECT_EQ(ErrorOf({{"do", "find"}}), "t: the pattern is too complex to match in the paragraph at 0-100");
    // Half the work of a paragraph is too little for any of them. The find fails in the first, and
    // the change-all goes on behind it with a new budget and fails in the second.
    EXPECT_EQ(ErrorOf({{"do", "changeAll"}}), "t: the pattern is too complex to match in the paragraph at 101-201");
    EXPECT_EQ(Text("t").substr(Text("t").size() - 2), "ab");
    // The budget grows with the text, so that a longer text is searched further.
    BacktrackingBound::SearchBudget::TheRates() = {.base = 0, .perCharacter = 4 * ParagraphWork() / kTextLength};
    OpenParagraphs();
    // The rate times the length of the text comes to about the work of four paragraphs. Four are
    // named, three by their place and one as "1 more".
    EXPECT_THAT(FindEvery(), testing::StartsWith("t:0-100, t:101-201, t:202-302 and 1 more:"));
}

TEST_F(BoundedSearch, ACancelWhileTheEngineGivesUpIsACancel) {
    // The first poll comes once the engine has given up in the first paragraph, as a cancel meanwhile would be seen.
    const Json answer = Do({{"do", "changeAll"}, {"cancelAtPoll", 1}});
    EXPECT_EQ(answer["result"], kFindChangeNoResult);
    EXPECT_EQ(answer["count"], 0);
    // One poll was enough: the search stops at the cancel instead of working through the other
    // paragraphs.
    EXPECT_EQ(Recorded().cancelPolls, 1);
    // A script's change-all alike.
    Inject().cancelPollCountdown = 1;
    const auto client = ChangeAllAsScript();
    // The cancel must not stay behind as a global error, which would make the next command look
    // like a failure.
    EXPECT_EQ(ErrorUtils::ZQGetGlobalErrorCode(), kSuccess);
    EXPECT_TRUE(InterfacePtr<IReplacedRangesData>(client)->Get().empty());
    // The record was not cleared in between, so this is one poll for each of the two requests.
    EXPECT_EQ(Recorded().cancelPolls, 2);
    EXPECT_EQ(Text("t").substr(Text("t").size() - 2), "ab");
}

TEST_F(TextRequests, AWalkOfAnotherKindOfSearchIsNotReused) {
    const Json italic{{"font", "EB Garamond"}, {"fontStyle", "Italic"}};
    OpenStory({"a ", {{"text", "bb"}, {"attributes", italic}}, " a"});
    SetOptions(Literal("a", "x"));
    EXPECT_EQ(Ask("find")["end"], 1);
    EXPECT_EQ(Do({{"do", "findFont"}, {"find", italic}})["start"], 2);
    // Both a's are changed, although a find has passed the first one. The font search in between
    // ended that walk, so the change-all starts over instead of going on behind the hit.
    EXPECT_EQ(Ask("changeAll")["count"], 2);
    EXPECT_EQ(Text(), "x bb x");

    EXPECT_EQ(Do({{"do", "findFont"}, {"find", italic}})["start"], 2);
    SetOptions(Literal("b"));
    // The font search stands on the hit 2-4. A text search that took over its place would go on
    // behind it and miss the "b" at 2.
    EXPECT_EQ(Ask("find")["start"], 2);
    const Json regular{{"font", "EB Garamond"}, {"fontStyle", "Regular"}};
    EXPECT_EQ(Do({{"do", "changeAllFonts"}, {"find", italic}, {"change", regular}})["count"], 1);
    // The italic is gone after the change, so the answer has no place in the text to report.
    EXPECT_FALSE(Do({{"do", "findFont"}, {"find", italic}}).contains("start"));
}

TEST_F(TextRequests, EachRequestLogsOneUsageEvent) {
    OpenStory("cat");
    SetOptions(Grep("cat", "\\U$0", R"({"backwards": true, "changeFormat": {"case": "UPPERCASE"}})"));
    // Clears what was recorded up to here, so that the events of the one request are counted.
    Recorded() = {};
    Ask("changeAll");
    ASSERT_EQ(Recorded().usageEvents.size(), 1U);
    EXPECT_EQ(Recorded().usageEvents[0].name, "change-all");
    EXPECT_EQ(Json(Recorded().usageEvents[0].data).dump(),
              R"([["event.value","uppercase"],["content.name","change_to"]])");
    EXPECT_THAT(Recorded().statistics, testing::ElementsAre(standin::FindChangeStatistic{
                                           kGrepSearchMode, IUsageStatistics::FindChangeRequest::kChangeAll, true}));
}

TEST_F(TextRequests, TheRecordSortsAndJoinsHits) {
    const auto data = CreateObject<IReplaceAllTextData>(kReplaceAllTextDataBoss);
    data->SetChangeString(U"x");
    data->AddReplacement(9, 1);
    data->AddReplacement(2, 1);
    // An empty hit may stand where a longer one begins, but only once.
    EXPECT_TRUE(data->AddReplacement(9, 0));
    EXPECT_FALSE(data->AddReplacement(9, 0));
    data->SetChangeString(U"y");
    // Joins the record that begins at 2. The lengths add up, 1 and 2, which makes the range 2-5,
    // and the change strings are appended to "xy". The replacements at 9 become one record as
    // well, so two are left, and they are sorted although 9 was added first.
    data->AddReplacement(2, 2);
    ASSERT_EQ(data->GetCount(), 2);
    EXPECT_EQ(data->GetRecords()[0].GetRange(), (RangeData{2, 5}));
    EXPECT_TRUE(data->GetRecords()[0].changeString == U"xy");

    // Comes after the records have been read. From then on an addition raises the assertion and is
    // dropped, so the count stays at 2.
    data->AddReplacement(20, 1);
    ExpectAssertion("Not expected to change the replacement info");
    EXPECT_EQ(data->GetCount(), 2);
}

}  // namespace
