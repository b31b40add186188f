/*
 * Checks how documents are read from and written to JSON and plain text files, by sending requests
 * to the engine and comparing what it dumps or saves. The tests share a fixture that owns a
 * temporary folder for the files they make. A round trip goes from bytes through an open request
 * to a dump, with an edit in between in some tests, then through a save back to bytes. The failure
 * tests take the message of the error instead, and then check that the old file or the list of
 * open documents is as it was.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "AttributeJson.h"
#include "Names.h"
#include "host/command/CmdUtils.h"
#include "host/core/Session.h"
#include "host/layout/IDocument.h"
#include "host/text/ITextModelCmds.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace {

namespace fs = std::filesystem;

class DocumentFileTest : public EngineTest {
protected:
    void Open(const ZQString& path) { Do({{"do", "open"}, {"file", path}}); }
    Json Dump() { return Do(R"({"do": "dump"})")["document"]; }
    // Only builds the request, so that a test can pass it to Do when the save should succeed or to
    // ErrorOf when it should fail.
    static Json Saving(const ZQString& path) { return {{"do", "save"}, {"file", path}}; }

    // The .txt ending makes this a plain text save. Each call writes over the same file, so a test
    // can call it again after an edit or an undo.
    ZQString SavedText() {
        Do(Saving(fFolder.Path("out.txt")));
        return ReadFile(fFolder.Path("out.txt"));
    }

    // A member of the derived class is destroyed before the base destructor calls Stop, so the
    // files are removed while the application still runs.
    TemporaryFolder fFolder;
};

TEST_F(DocumentFileTest, KeepsEveryKeyThroughOpeningSavingAndOpeningAgain) {
    const ZQString path = SourcePath("tests/tools/data/everything.json");
    const Json original = ParseJson(ReadFile(path));
    Open(path);
    // Comparing the diff with an empty array makes a failure print just the keys that differ, not
    // two whole documents.
    EXPECT_EQ(Json::diff(original, Dump()), Json::array());

    Do(Saving(fFolder.Path("copy.json")));
    Open(fFolder.Path("copy.json"));
    // The first check covers opening alone. This one also passes through the saved copy, so a key
    // lost in writing shows here.
    EXPECT_EQ(Dump(), original);
}

TEST_F(DocumentFileTest, GivesStoriesFramesAndFramesStories) {
    Do(R"({"do": "open", "document": {"stories": [{"id": "s"}], "spreads": [
        {"master": true}, {"items": [{"id": "s-frame"}, {"id": "s", "kind": "text"}]}]}})");
    // Names already taken get a number. Text frame "s" names no story and gets a new one, "s2",
    // because "s" exists. Story "s" has no frame and gets "s-frame2", because an item is already
    // called "s-frame". The new frame lands on spread 1, as spread 0 is a master.
    EXPECT_EQ(Dump()["spreads"][1]["items"], ParseJson(R"([{"id": "s-frame", "kind": "unassigned"},
        {"id": "s", "kind": "text", "story": "s2"}, {"id": "s-frame2", "kind": "text", "story": "s"}])"));
}

TEST_F(DocumentFileTest, KeepsATextPathThroughSavingAndOpeningAgain) {
    const Json original = ParseJson(R"({"stories": [{"id": "s", "content": ["along"]}],
        "spreads": [{"items": [{"id": "arc", "kind": "textPath", "story": "s"}]}]})");
    Do({{"do", "open"}, {"document", original}});
    Do(Saving(fFolder.Path("copy.json")));
    Open(fFolder.Path("copy.json"));
    // Just the item is compared, since the dump may hold more than the few keys given here.
    EXPECT_EQ(Dump()["spreads"][0]["items"][0], original["spreads"][0]["items"][0]);
}

TEST_F(DocumentFileTest, ReadsWhatItWritesForEveryKindOfValue) {
    Open(SourcePath("tests/tools/data/everything.json"));
    // Values are read and written against the database of an open document, so one is opened
    // first.
    IDataBase* database = fWorkbench.documents[0].GetDataBase();
    const std::pair<ValueKind, const char*> kCases[] = {
        {ValueKind::kPoint, "[1.5, -2]"},
        {ValueKind::kClass, R"("0x5A29")"},
        {ValueKind::kReference, "null"},
        {ValueKind::kFontStyle, R"({"name": "Wide", "axes": [400, 0.5]})"},
        {ValueKind::kStrokeType, R"({"class": "0x5A42", "style": "Dots"})"},
        {ValueKind::kBulletChar, "[1, 8226]"},
        {ValueKind::kRestartPolicy, "[1, 2, 3]"},
        {ValueKind::kOpacityStops, "[[100, 0, 50, 0.5], [0, 100, 50, 0]]"},
        {ValueKind::kFeatureList, R"([["smcp", 1], ["salt", 2]])"},
        {ValueKind::kGlyph, R"({"id": 7, "name": "a.alt"})"},
    };
    for (const auto& [kind, text] : kCases) {
        const Json json = ParseJson(text);
        const AttributeValue value = ReadAttributeValue(JsonView(json), {kind}, database);
        // The value must hold the same alternative as the zero value of its kind. A value read
        // into the wrong alternative could still write the same JSON and pass the next check.
        EXPECT_EQ(value.index(), AttributeCatalogue::GetZeroValue(kind).index()) << text;
        EXPECT_EQ(WriteAttributeValue(value, database), json);
    }
}

TEST_F(DocumentFileTest, SaysWhereAFileIsWrongAndOpensNothing) {
    const auto story = [](const ZQString& pieces) {
        return R"({"stories": [{"id": "s", "content": [)" + pieces + "]}]}";
    };
    const auto item = [](const ZQString& keys) { return R"({"spreads": [{"items": [{"id": "i", )" + keys + "}]}]}"; };
    // Each row pairs the bytes of a file with a part of the message expected. Positions count from
    // 0: after 70 letters, at 0 to 69, the bad character is number 70. The rows with long runs put
    // it at the very end or with 40 more letters behind it.
    const std::pair<ZQString, const char*> kCases[] = {
        {"{\n\"stories\": [", "line 2"},
        {ZQString(5000, '['), "nested too deeply"},
        {R"({"storys": []})", "/storys: unknown key"},
        {R"({"swatches": {"Red": [0, 101, 0, 0]}})", "/swatches/Red/1: expected a percentage"},
        {R"({"characterStyles": {"S": {"leftIndent": 1}}})", "/S/leftIndent: this attribute does not apply"},
        {R"({"stories": [{"id": "s"}, {"id": "s"}]})", "/stories/1/id: there is another story"},
        {story("7"), "/content/0: expected a string"},
        {story(R"({"text": "a", "footnote": []})"), "/content/0/footnote: unknown key"},
        {story(R"({"attributes": {"fillColor": "Teal"}})"), "/fillColor: there is no swatch \"Teal\""},
        {story(R"({"table": [[[], []], [[]]]})"), "/table/1: expected as many cells"},
        {story(R"({"table": [[]]})"), "/table: a table needs a cell"},
        {story(R"({"startTag": "a b"})"), "/startTag: XML allows no such name"},
        {story(R"({"anchored": {"id": "i", "story": "s"}})"), "/anchored: the frame is anchored in its own story"},
        {item(R"("story": "gone")"), "/items/0/story: there is no story"},
        {item(R"("layer": "gone")"), "/items/0/layer: there is no layer"},
        {item(R"("attributes": {"columnCount": 2})"), "/columnCount: the item cannot have this"},
        {R"({"stories": [{"id": "s", "content": ["a"], "id": "t"}]})", "/stories/0/id: duplicate key"},
        {story(R"({"text": "a", "attributes": {"fillTint": 1e300}})"), "/fillTint: expected a tint"},
        {item(R"("attributes": {"fillTint": -2})"), "/fillTint: expected a tint"},
        {story(R"({"text": "\r", "attributes": {"break": 99}})"), "/break: expected 0 to 5"},
        {story(R"({"text": "\u0018", "attributes": {"pageNumber": 7}})"), "/pageNumber: expected 0 to 2"},
        {story(R"("a\u0004")"), "/content/0: character 1 is U+0004"},
        {story(R"("ab", "c\u0004")"), "/content/1: character 1 is U+0004"},
        {story(R"({"text": "\uFFFC"})"), "/content/0/text: character 0 is U+FFFC"},
        {story(R"({"footnote": ["\u0018"]})"), "/footnote/0: character 0 is U+0018"},
        {story('"' + ZQString(70, 'a') + R"(\u0017")"), "/content/0: character 70 is U+0017"},
        {story('"' + ZQString(70, 'a') + R"(\uFEFF)" + ZQString(40, 'b') + '"'), "/content/0: character 70 is U+FEFF"},
        {story('"' + ZQString(40, 'b') + R"(\u0004)" + ZQString(40, 'b') + '"'), "/content/0: character 40 is U+0004"},
    };
    for (const auto& [bytes, message] : kCases) {
        const ZQString path = fFolder.Write("bad.json", bytes);
        // The message has to begin with the path of the file and also hold the place inside it.
        EXPECT_THAT(ErrorOf({{"do", "open"}, {"file", path}}),
                    AllOf(testing::StartsWith(path), testing::HasSubstr(message)));
    }
    EXPECT_THAT(ErrorOf({{"do", "open"}, {"file", fFolder.Write("bad.txt", "ok\n\xC3(")}}),
                testing::EndsWith("invalid UTF-8 at byte 4, in line 2"));
    EXPECT_THAT(ErrorOf({{"do", "open"}, {"file", fFolder.Path("none")}}), testing::HasSubstr("No such file"));
    // A document given inside the request has no file to name, so the place starts at the
    // request's own key, /document.
    EXPECT_EQ(ErrorOf(ParseJson(R"({"do": "open", "document": {"storys": []}})")), "/document/storys: unknown key");
    fs::create_directory(fFolder.Path("folder.json"));
    EXPECT_THAT(ErrorOf({{"do", "open"}, {"file", fFolder.Path("folder.json")}}),
                testing::EndsWith("is a folder, not a file"));
    // Checked once after all the failures: a document left behind by any of them would still be in
    // the session's list.
    EXPECT_TRUE(QuerySessionInterface<IDocumentList>()->GetDocuments().empty());
}

TEST_F(DocumentFileTest, TakesPageNumbersAndBreaksByNameOrNumber) {
    Do(R"({"do": "open", "document": {"stories": [{"id": "s", "content": [
        {"text": "\u0018", "attributes": {"pageNumber": "next"}}, {"text": "\r", "attributes": {"break": 5}}]}]}})");
    // The dump gives numbers whichever form was read: "next" comes back as 1, and the break given
    // as 5 stays 5.
    EXPECT_EQ(Dump()["stories"][0]["content"], ParseJson(R"([{"text": "\u0018", "attributes": {"pageNumber": 1}},
        {"text": "\r", "attributes": {"break": 5}}])"));
}

/// A document in a layout of its own: keys in an unusual order, a key at its default, and a kind left to be inferred.
constexpr const char* kLaidOut = R"({
  "stories": [
    {"content": ["One  cat,", {"text": " two cats", "attributes": {"size": 9}}],
     "locked": false, "id": "body"}
  ],
  "swatches": {"Red": [0, 100, 100, 0]},
  "spreads": [{"items": [{"story": "body", "id": "frame"}]}]
}
)";

TEST_F(DocumentFileTest, WritingBackKeepsTheLayoutOfTheFile) {
    // The first two rows change characters inside a piece. The third changes the format of "two"
    // alone, so the piece " two cats" becomes three, each still with size 9 and the middle one
    // with the fill colour added.
    const struct {
        const char* options;
        const char* expected;  // the lines of kLaidOut that change
    } kCases[] = {
        {R"({"find": "cat", "change": "dog"})",
         R"(    {"content": ["One  dog,", {"text": " two dogs", "attributes": {"size": 9}}],)"},
        {R"({"find": "  ", "change": " "})",
         R"(    {"content": ["One cat,", {"text": " two cats", "attributes": {"size": 9}}],)"},
        {R"({"find": "two", "change": "", "changeFormat": {"attributes": {"fillColor": "Red"}}})",
         R"(    {"content": ["One  cat,", {"text": " ", "attributes": {"size": 9}}, {"text": "two", "attributes": {"size": 9, "fillColor": "Red"}}, {"text": " cats", "attributes": {"size": 9}}],)"},
    };
    for (const auto& [options, expected] : kCases) {
        // Written anew for each row, because the row before saved its change over the same path.
        const ZQString path = fFolder.Write("laid-out.json", kLaidOut);
        Open(path);
        Json request = ParseJson(options);
        request.update({{"do", "options"}, {"mode", "text"}, {"scope", "document"}});
        Do(request);
        Do(R"({"do": "changeAll"})");
        // Taken before the save, to be compared with the dump after reopening. The check of the
        // bytes shows that the layout is kept, this one that the new bytes still mean the same
        // document.
        const Json changed = Dump();
        Do(Saving(path));

        ZQString lines = kLaidOut;
        const size_t line = lines.find("    {\"content\"");
        // The length stops short of the line feed, so that one line is swapped and all others must
        // match the original byte for byte.
        lines.replace(line, lines.find('\n', line) - line, expected);
        EXPECT_EQ(ReadFile(path), lines) << options;
        Open(path);
        EXPECT_EQ(Dump(), changed) << options;
    }
}

/// Runs of text that the file gives in pieces, which the document joins.
constexpr const char* kInPieces = R"({"stories": [{"id": "s", "content": ["a one", "b two",
    {"text": "c one", "attributes": {"size": 9.0}}, {"footnote": ["d"]}]}],
  "spreads": [{"items": [{"id": "f", "story": "s"}]}]}
)";

TEST_F(DocumentFileTest, WritingBackKeepsPiecesThatAChangeLeftWhole) {
    // In the document the first two pieces are one run, "a oneb two". The first two rows change
    // one piece of it and must leave the other apart. The third turns "a " and "b " into "1",
    // which gives "1one1two". In all rows the size stays spelled 9.0, where a rewritten number
    // might not.
    const struct {
        const char* find;
        const char* expected;  // the first two lines of kInPieces
    } kCases[] = {
        {"one", R"({"stories": [{"id": "s", "content": ["a 1", "b two",
    {"text": "c 1", "attributes": {"size": 9.0}}, {"footnote": ["d"]}]}],)"},
        {"two", R"({"stories": [{"id": "s", "content": ["a one", "b 1",
    {"text": "c one", "attributes": {"size": 9.0}}, {"footnote": ["d"]}]}],)"},
        // Both pieces changed, so they are written as one, and each later piece stands one place earlier.
        {"[ab] ", R"({"stories": [{"id": "s", "content": ["1one1two",
    {"text": "c one", "attributes": {"size": 9.0}}, {"footnote": ["d"]}]}],)"},
    };
    for (const auto& [find, expected] : kCases) {
        const ZQString path = fFolder.Write("pieces.json", kInPieces);
        Open(path);
        Do({{"do", "options"}, {"mode", "grep"}, {"find", find}, {"change", "1"}, {"scope", "document"}});
        Do(R"({"do": "changeAll"})");
        Do(Saving(path));
        ZQString lines = kInPieces;
        // Replaces everything before the line feed that leads to "spreads", which is the first two
        // lines; the rest must come back unchanged.
        lines.replace(0, lines.find("\n  \"spreads\""), expected);
        EXPECT_EQ(ReadFile(path), lines) << find;
    }
}

TEST_F(DocumentFileTest, WritesATextFileBackByteForByte) {
    using namespace std::string_literals;
    // Each row is the bytes of a file and the text of its story. LF, CR and CR LF each become one
    // U+000D, and a last one is added when the file does not end in one: "a\r\nb" gives "a\rb\r".
    // LF followed by CR counts as two. A byte order mark at the start stays out of the text but
    // must return on saving, while U+FEFF further on is a character. The s suffix keeps the
    // leading NUL from ending the literal.
    const std::pair<ZQString, ZQString> kCases[] = {
        {"", "\r"},
        {"\n", "\r"},
        {"a\n\nb\n", "a\r\rb\r"},
        {"a\r\nb", "a\rb\r"},
        {"a\rb\r", "a\rb\r"},
        {"\xEF\xBB\xBFé\r\n", "é\r"},
        {"\r\na\n\rb\n\nc\r\n", "\ra\r\rb\r\rc\r"},
        {"\0\x04\x16\uFEFF\uFFFC\n"s, "\0\x04\x16\uFEFF\uFFFC\r"s},
    };
    std::vector<std::pair<ZQString, ZQString>> cases(std::begin(kCases), std::end(kCases));
    // A long file is mapped rather than read, widened a block at a time where it is plain, and of five megabytes
    // widened and narrowed by several threads, a part each, with the line ends of each part in their places.
    auto& [longBytes, longText] = cases.emplace_back();
    constexpr std::pair<const char*, const char*> kEndings[] = {
        {" é\r\n", " é\r"},
        {"€\t\n", "€\t\r"},
        {"\U0001D11E\r", "\U0001D11E\r"},
        {",\n", ",\r"},
        {" runs on, plain, past one block and more\n", " runs on, plain, past one block and more\r"}};
    // Every word carries the round's number, so a part that lands in the wrong place, or is lost
    // or doubled, makes the texts differ.
    for (int i = 0; longBytes.size() < (size_t{5} << 20); ++i) {
        for (const auto& [bytes, text] : kEndings) {
            longBytes.append("word").append(std::to_string(i)).append(bytes);
            longText.append("word").append(std::to_string(i)).append(text);
        }
    }
    // A file of five megabytes is widened by two threads, one from the middle on, which must not begin inside a
    // character or between a return and its line feed: here the middle is one or the other.
    constexpr size_t kPairs = (size_t{5} << 19) | 1;
    // kPairs is 2,621,441. With the final x the file has 5,242,883 bytes, and half of that,
    // rounded down, is 2,621,441 again. Pairs begin at even bytes, so this odd one is the second
    // byte of a pair: the line feed, or the tail of the two-byte é.
    for (const auto& [pair, widened] : {std::pair{"\r\n", "\r"}, std::pair{"é", "é"}}) {
        // Growing the vector can move its elements, so the references from an earlier emplace_back
        // must not be used after this; longBytes and longText are finished with by now.
        auto& [denseBytes, denseText] = cases.emplace_back();
        for (size_t i = 0; i < kPairs; ++i) {
            denseBytes.append(pair);
            denseText.append(widened);
        }
        // With no final line end to take off, the middle is at the odd byte kPairs.
        denseBytes += "x";
        denseText += "x\r";
    }
    for (const auto& [bytes, text] : cases) {
        Open(fFolder.Write("in.txt", bytes));
        EXPECT_EQ(Do(R"({"do": "text", "story": "main"})")["text"], text);
        // The text no longer shows which line end stood where, so equal bytes prove that the
        // document kept the kinds of line end as well.
        EXPECT_EQ(SavedText(), bytes);
    }
}

TEST_F(DocumentFileTest, MixedLineEndsFollowEditsAndTheirUndoing) {
    const ZQString original = "a\r\nb\nc\r\nd\ne\r\n";
    Open(fFolder.Write("in.txt", original));
    const InterfacePtr<ITextModelCmds> story(FindStory(fWorkbench.documents[0], JsonView(Json("main"))));
    // The story reads "a\rb\rc\r" and so on, so 2 to 4 is "b" with its return. Both new returns
    // are saved as CR LF although the one replaced was LF, and the lines after them keep their
    // own: "d" still ends in LF.
    CmdUtils::ProcessCommand(story->ReplaceCmd({2, 4}, U"new\rlines\r"));
    EXPECT_EQ(SavedText(), "a\r\nnew\r\nlines\r\nc\r\nd\ne\r\n");
    Do(R"({"do": "undo"})");
    // Undoing must bring back the LF after "b" too, not just the letters.
    EXPECT_EQ(SavedText(), original);
}

TEST_F(DocumentFileTest, SavingKeepsPermissionsAndLinksAndAFailureLosesNothing) {
    const ZQString target = fFolder.Write("target.txt", "old");
    const fs::perms permissions = fs::perms::owner_all | fs::perms::group_read;
    fs::permissions(target, permissions);
    fs::create_symlink(target, fFolder.Path("link.txt"));

    Do(R"({"do": "open", "document": {"stories": [{"id": "s", "content": [{"footnote": ["lost"]}]}]}})");
    // Plain text has no place for a footnote, so this save is refused. The target's content is
    // checked below, after the second failure, and so covers both.
    EXPECT_THAT(ErrorOf(Saving(target)), testing::HasSubstr("save as .json"));
    Do(R"({"do": "open", "document": {"stories": [{"id": "s", "content": ["new"]}]}})");
    Inject().failWrites = true;
    EXPECT_THAT(ErrorOf(Saving(target)), testing::StartsWith(target));
    EXPECT_EQ(ReadFile(target), "old");

    Inject().failWrites = false;
    Do(Saving(fFolder.Path("link.txt")));
    // Saving through the link must write the file it points to; the story's last return becomes
    // the final line feed.
    EXPECT_EQ(ReadFile(target), "new\n");
    EXPECT_EQ(fs::status(target).permissions(), permissions);
    // The two entries are target.txt and link.txt.
    EXPECT_EQ(std::distance(fs::directory_iterator(fFolder.Path()), {}), 2) << "a temporary file was left";

    // The link's target is relative and does not exist yet. It is resolved from the link's own
    // folder, so the save must create made.txt there and leave the link a link.
    fs::create_symlink("made.txt", fFolder.Path("dangling.txt"));
    Do(Saving(fFolder.Path("dangling.txt")));
    EXPECT_TRUE(fs::is_symlink(fFolder.Path("dangling.txt")));
    EXPECT_EQ(ReadFile(fFolder.Path("made.txt")), "new\n");
    fs::create_directory(fFolder.Path("folder"));
    EXPECT_THAT(ErrorOf(Saving(fFolder.Path("folder"))), testing::EndsWith("folder: this is a folder, not a file"));
}

TEST_F(DocumentFileTest, ASignalWhileSavingLeavesTheOldFileAndNothingElse) {
    const ZQString target = fFolder.Write("target.txt", "old");
    Do(R"({"do": "open", "document": {"stories": [{"id": "s", "content": ["new"]}]}})");
    sigset_t terminate;
    sigemptyset(&terminate);
    sigaddset(&terminate, SIGTERM);
    sigset_t before;
    // SIGTERM has to be blocked before it is raised, or its default action would end the test
    // program. Blocked, it stays pending for this thread during the save.
    pthread_sigmask(SIG_BLOCK, &terminate, &before);
    raise(SIGTERM);  // it waits, as one that came while the file is written would
    EXPECT_THAT(ErrorOf(Saving(target)), testing::EndsWith("Interrupted system call"));
    int signal = 0;
    // Takes the pending signal away. If the old mask came back first, SIGTERM would be delivered
    // then and end the program.
    sigwait(&terminate, &signal);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    EXPECT_EQ(ReadFile(target), "old");
    // The one entry is target.txt, still with its old content.
    EXPECT_EQ(std::distance(fs::directory_iterator(fFolder.Path()), {}), 1) << "a temporary file was left";
}

}  // namespace
