/*
 * Runs findchange through a shell, as a user would, and compares what it prints, its exit status
 * and the files it leaves with written expectations or with a simple search of its own. A test
 * that needs files writes them into a TemporaryFolder and goes there with cd, so that messages
 * carry short relative names. RunShell's output holds standard output and standard error together
 * unless the command redirects one. Where a command changes files in place, the order of
 * statements matters, because later ones read what earlier ones left.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <random>
#include <regex>
#include <sstream>

#include "support/Paths.h"

namespace {

// The status is 0 for hits, 1 for none and 2 for an error. An error in one file does not end the
// search: none.txt fails, a.txt is still searched, and the status stays 2. A file named twice is
// searched and printed twice.
TEST(FileSearch, FindPrintsHitsAndExitsAsGrepDoes) {
    const TemporaryFolder folder;
    // Offsets count the line end as one position: "Cat cats" takes 0 to 8 and its line end is 8,
    // so the second line's "cat" is 9-12.
    folder.Write("a.txt", "Cat cats\ncat\n");
    // This holds a real backslash and a bare carriage return. The hit of a.* ends at 4, before the
    // carriage return, and its backslash is printed doubled. That keeps it apart from a break
    // inside a hit, which is printed as \r, as in the 7-10 row on a.txt.
    folder.Write("b.txt", "a\\rb\rc\n");
    const struct {
        const char* arguments;
        int status;
        const char* output;
    } kCases[] = {
        {"--grep 'a.*' b.txt", 0, "b.txt:main:0-4: a\\\\rb\n"},
        {"--text cat --whole-word a.txt", 0, "a.txt:main:0-3: Cat\na.txt:main:9-12: cat\n"},
        {"--text Cat --case-sensitive a.txt a.txt", 0, "a.txt:main:0-3: Cat\na.txt:main:0-3: Cat\n"},
        {"--grep 's\\rc' a.txt", 0, "a.txt:main:7-10: s\\rc\n"},
        {"--text dog a.txt", 1, ""},
        {"--grep '(' a.txt", 2, "findchange: a.txt: invalid pattern: .*\n"},
        {"--text cats none.txt a.txt", 2, "findchange: none.txt: .*\na.txt:main:4-8: cats\n"},
        {"a.txt", 2, "findchange: .*\n"},
        {"--bogus x a.txt", 2, "findchange: find: --bogus: no such option\n"},
    };
    for (const auto& each : kCases) {
        const ShellResult result = RunShell("cd " + folder.Path() + " && findchange find " + each.arguments);
        EXPECT_EQ(result.status, each.status) << each.arguments;
        // Rows with status 2 are patterns, since the system's wording after the file name is left
        // open. MatchesRegex must match the whole output, so an extra line of hits or errors would
        // still fail. The other rows hold backslashes meant literally and are compared as plain
        // text.
        if (each.status == 2) {
            EXPECT_THAT(result.output, testing::MatchesRegex(each.output));
        } else {
            EXPECT_EQ(result.output, each.output);
        }
    }
}

/// Lines of made-up words, digits and doubled letters, in ASCII so that byte offsets are positions.
std::string MakeProse(int32_t lineCount) {
    // The words are picked to give each pattern of the comparison something to hit or to pass
    // over: two cases of "the", endings in "ing", doubled letters in "apple" and "Letter", and
    // numbers.
    static const char* const kWords[] = {"the", "The", "reading", "sing", "apple", "Letter", "a", "ease", "42", "1913"};
    // A fixed seed gives the same text on each run. The generator's sequence is laid down by the
    // standard while those of the library's distributions are not, so plain remainders keep the
    // text the same across libraries too.
    std::mt19937 random(7);
    std::string text;
    for (int32_t line = 0; line < lineCount; ++line) {
        // Between 0 and 8 words, so that empty lines occur as well.
        const int32_t wordCount = static_cast<int32_t>(random() % 9);
        for (int32_t word = 0; word < wordCount; ++word) {
            // No gap comes before the first word, so no line starts with a space. About one gap in
            // four is double, which is what the pattern for two or more spaces needs.
            text += (word == 0 ? "" : random() % 4 == 0 ? "  " : " ");
            text += kWords[random() % std::size(kWords)];
        }
        // About one line in five ends in a full stop, so that a pattern with an optional stop
        // before the line end meets both forms.
        text += random() % 5 == 0 ? ".\n" : "\n";
    }
    return text;
}

/// The hits of `pattern` line by line, printed as `findchange find` prints them.
std::string LineByLineHits(const std::string& text, const std::regex& pattern) {
    std::string hits;
    std::istringstream lines(text);
    size_t lineStart = 0;
    // getline drops the line end, so the step to the next line adds 1 for it: after "ab" at 0 the
    // next line starts at 3. The step runs before the next getline, while `line` still holds the
    // line just searched.
    for (std::string line; std::getline(lines, line); lineStart += line.size() + 1) {
        // Searching each line by itself makes ^ and $ mean the start and end of a line, and keeps
        // a hit from running over a line end.
        for (auto it = std::sregex_iterator(line.begin(), line.end(), pattern); it != std::sregex_iterator(); ++it) {
            if (it->length() == 0) continue;
            // position() counts from the start of the line, not from the hit before, so adding the
            // line's start gives the offset in the file.
            const size_t start = lineStart + it->position();
            // The hit is copied without escaping. This holds because MakeProse writes no
            // backslashes and a hit here has no line end in it.
            hits += "p.txt:main:" + std::to_string(start) + "-" + std::to_string(start + it->length()) + ": " +
                    it->str() + "\n";
        }
    }
    return hits;
}

// Each row must print one whole line and exit with 2. The message names the subcommand when the
// unknown option comes after it, and lists the subcommands when it comes before. After a bare --
// the word --bogus is a file name, so the complaint is about a file that is not there.
TEST(FileSearch, TheCommandLineNamesTheWordThatItDoesNotKnow) {
    const std::pair<const char*, const char*> kCases[] = {
        {"frobnicate", "frobnicate: no such subcommand; the subcommands are find, change and requests"},
        {"--bogus find --text a a.txt", "--bogus: no such option; the subcommands are find, change and requests"},
        {"find --bogus x a.txt", "find: --bogus: no such option"},
        {"change --text a --to b --bogus a.txt", "change: --bogus: no such option"},
        {"requests --bogus", "requests: --bogus: no such option"},
        {"find --text a", "FILE is required"},
        {"find --text a -- --bogus", "--bogus: No such file or directory"},
    };
    for (const auto& [arguments, message] : kCases) {
        const ShellResult result = RunShell(std::string("findchange ") + arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(result.output, std::string("findchange: ") + message + "\n") << arguments;
    }
}

TEST(FileSearch, FindGivesTheHitsOfALineByLineSearch) {
    const TemporaryFolder folder;
    const std::string text = MakeProse(400);
    folder.Write("p.txt", text);
    // Each pair gives the options for findchange and the std::regex that should hit the same
    // places. A text search ignores case by default, so its pattern spells out both cases of each
    // letter; --whole-word becomes \b on both sides.
    const std::pair<const char*, const char*> kCases[] = {
        {"--text the --case-sensitive", "the"},
        {"--text the", "[tT][hH][eE]"},
        {"--text the --case-sensitive --whole-word", "\\bthe\\b"},
        {"--grep '\\b\\w+ing\\b'", "\\b\\w+ing\\b"},
        {"--grep '[A-Z][a-z]+'", "[A-Z][a-z]+"},
        {"--grep '\\d+'", "\\d+"},
        {"--grep '^\\w+'", "^\\w+"},
        {"--grep '\\w+\\.?$'", "\\w+\\.?$"},
        {"--grep '(\\w)\\1'", "(\\w)\\1"},
        {"--grep 'a|e\\b'", "a|e\\b"},
        {"--grep ' {2,}'", " {2,}"},
    };
    for (const auto& [arguments, pattern] : kCases) {
        const std::string expected = LineByLineHits(text, std::regex(pattern));
        // A pattern without hits would make both sides empty and the comparison below would prove
        // nothing, so the text must hold at least one hit for each row.
        ASSERT_NE(expected, "") << pattern;
        const ShellResult result = RunShell("cd " + folder.Path() + " && findchange find " + arguments + " p.txt");
        EXPECT_EQ(result.output, expected) << arguments;
    }
}

// The inputs hold double spaces, a CRLF and a last line without a line end, so that any byte
// changed beyond the hits shows up in the files.
TEST(FileSearch, ChangeWritesOnlyWhatItShould) {
    const TemporaryFolder folder;
    const std::string a = folder.Write("a.txt", "one  two\r\nthree  four");
    const std::string b = folder.Write("b.txt", "one\n");
    const auto change = [&](const std::string& arguments) {
        return RunShell("cd " + folder.Path() + " && findchange change " + arguments);
    };

    EXPECT_EQ(change("--grep ' {2,}' --to ' ' a.txt -o out.txt").output, "2\n");
    // Both double spaces are now single, while the CRLF stays and no line end is added at the end.
    EXPECT_EQ(ReadFile(folder.Path("out.txt")), "one two\r\nthree four");
    // The output is a file that already exists. That this failure left it alone shows at the end
    // of the test, where b.txt still has its "one" to be changed.
    EXPECT_EQ(change("--grep '(' --to x a.txt -o b.txt").status, 2);
    // Four refusals or misses in a row: a bad pattern, no --to, two inputs for one -o, and a text
    // that is not found. The last is no error, so it exits with 1.
    EXPECT_EQ(change("--text one a.txt --in-place").status, 2);
    EXPECT_EQ(change("--text one --to 1 a.txt b.txt -o out.txt").status, 2);
    EXPECT_EQ(change("--text five --to 5 --in-place a.txt").status, 1);

    // The count is a single sum over the files, one hit in each.
    EXPECT_EQ(change("--text one --to '' --in-place a.txt b.txt").output, "2\n");
    // a.txt keeps its double spaces, which shows that the first command wrote to out.txt alone.
    EXPECT_EQ(ReadFile(a) + ReadFile(b), "  two\r\nthree  four\n");
}

TEST(FileSearch, ChangeCountsAndExitsAsFindDoes) {
    // Empty hits, and hits that read the same once changed, count as changes.
    const TemporaryFolder folder;
    folder.Write("a.txt", "ab ab\n");
    const std::pair<const char*, const char*> kCases[] = {
        {"--grep '(?=b)'", "--to ''"}, {"--grep '(x)?(?=b)'", "--to '$1'"}, {"--grep 'x*'", "--to ''"},
        {"--grep '\\b'", "--to ''"},   {"--grep 'a'", "--to 'a'"},          {"--text a", "--to a"},
        {"--grep '(?=c)'", "--to ''"},
    };
    // The same search is run by both commands. The last row finds nothing, so change must print 0
    // and exit as find does without hits.
    for (const auto& [find, to] : kCases) {
        const std::string command = "cd " + folder.Path() + " && findchange ";
        const ShellResult found = RunShell(command + "find " + find + " a.txt");
        const ShellResult changed = RunShell(command + "change " + find + " " + to + " a.txt -o out.txt");
        // find prints one line for each hit, and a break within a hit is printed as \r, so the
        // number of line ends is the number of hits.
        const auto lines = std::ranges::count(found.output, '\n');
        EXPECT_EQ(changed.output, std::to_string(lines) + "\n") << find;
        EXPECT_EQ(changed.status, found.status) << find;
    }
}

TEST(FileSearch, ChangeWorksOnEachFileOnceWhateverItsNames) {
    const TemporaryFolder folder;
    const std::string a = folder.Write("a.txt", "a\n");
    // The link's target is relative to the folder that holds the link, not to the folder the test
    // runs in.
    std::filesystem::create_symlink("a.txt", folder.Path("soft.txt"));
    std::filesystem::create_hard_link(a, folder.Path("hard.txt"));
    const ShellResult result = RunShell(
        "cd " + folder.Path() + " && findchange change --text a --to aa --in-place a.txt soft.txt a.txt hard.txt");
    EXPECT_EQ(result.output, "1\n");
    // The four arguments lead to one file. A second pass would find the new letters and turn "aa"
    // into "aaaa", with a higher count.
    EXPECT_EQ(ReadFile(a), "aa\n");
}

TEST(FileSearch, AnOutputThatIsNotARegularFileIsWrittenWhereItStands) {
    const TemporaryFolder folder;
    folder.Write("a.txt", "one two\n");
    folder.Write("doc.json", R"({"stories": [{"id": "s", "content": ["one"]}, {"id": "t"}]})");
    // The target does not exist yet, so the link dangles until a command writes through it.
    std::filesystem::create_symlink("made.txt", folder.Path("dangling.txt"));
    const auto run = [&](const std::string& command) { return RunShell("cd " + folder.Path() + " && " + command); };

    // With standard error dropped, only the changed text is left; the next command drops standard
    // output instead, and only the count is left.
    EXPECT_EQ(run("findchange change --text one --to 1 a.txt -o - 2>/dev/null").output, "1 two\n");
    EXPECT_EQ(run("findchange change --text one --to 1 a.txt -o - >/dev/null").output, "1\n") << "the count";
    // The first 14 bytes are enough to tell a JSON document from plain text. The name - has no
    // extension to go by.
    EXPECT_EQ(run("findchange change --text one --to 1 doc.json -o - 2>/dev/null | head -c 14").output,
              R"({"stories": [{)")
        << "a stream gets the kind of what was read";
    // echo and findchange share one open stream.txt. Putting a new file in its place, or emptying
    // it on opening, would lose "held", so the output has to go on from where the stream stands.
    run("{ echo held; findchange change --text one --to 1 a.txt -o /dev/stdout; } >stream.txt");
    EXPECT_EQ(ReadFile(folder.Path("stream.txt")), "held\n1 two\n") << "the count goes to standard error";
    run("{ echo held; findchange change --text one --to 1 a.txt -o /dev/fd/1; } >stream.txt 2>/dev/null");
    EXPECT_EQ(ReadFile(folder.Path("stream.txt")), "held\n1 two\n") << "a stream under another name";
    // The redirections work from left to right: standard error first goes to where standard output
    // leads, then standard output is dropped. What is left is just the saved document, which must
    // equal the file that was opened.
    EXPECT_EQ(run(R"(printf '%s\n' '{"do": "open", "file": "doc.json"}' '{"do": "save", "file": "/dev/stderr"}' | )"
                  "findchange requests 2>&1 >/dev/null")
                  .output,
              ReadFile(folder.Path("doc.json")))
        << "a saved document too";
    // Writing goes through the link: made.txt comes into being and the link stays a link, instead
    // of being replaced by a regular file.
    EXPECT_EQ(run("findchange change --text one --to 1 a.txt -o dangling.txt").output, "1\n");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("dangling.txt")));
    EXPECT_EQ(ReadFile(folder.Path("made.txt")), "1 two\n");
}

// The rows use the pattern "(", which is an error in itself. They expect the complaint about the
// output instead, so the output must be checked before the pattern is.
TEST(FileSearch, AnOutputThatCannotBeWrittenIsAnErrorBeforeTheChange) {
    const TemporaryFolder folder;
    // When run as the superuser, the commands run as another user, who must be able to enter this
    // folder and make files in it.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    const std::string a = folder.Write("a.txt", "one\n");
    folder.Write("doc.json", R"({"stories": [{"id": "s", "content": ["one"]}, {"id": "t"}]})");
    folder.Write("broken.json", "{");  // read only once the output is known to be writable
    std::filesystem::create_directory(folder.Path("folder"));
    // A link to itself, so that following it never ends.
    std::filesystem::create_symlink("loop.txt", folder.Path("loop.txt"));
    const std::string readOnly = folder.Write("read-only.txt", "one\n");
    // The superuser may write anything, so it tries as nobody.
    const std::string asUser = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // The file goes to the user that the command will run as, so that its owner permissions
    // decide, as they do in a run by an ordinary user.
    if (geteuid() == 0) std::ignore = chown(readOnly.c_str(), 65534, 65534);
    // Reading stays allowed, so the refusal can come only from writing.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    // A file that may be written in a folder that may not, where the new file would be made.
    std::filesystem::create_directory(folder.Path("locked"));
    std::filesystem::permissions(folder.Write("locked/free.txt", "one\n"), std::filesystem::perms::all);
    // Write permission goes only after free.txt has been made, since an ordinary user could not
    // make it in the locked folder. Reading and entering stay allowed, so the file itself can
    // still be reached.
    std::filesystem::permissions(folder.Path("locked"),
                                 std::filesystem::perms::all & ~std::filesystem::perms::others_write &
                                     ~std::filesystem::perms::owner_write & ~std::filesystem::perms::group_write);
    const std::pair<std::string, std::string> kCases[] = {
        {"--grep '(' --to x doc.json -o out.txt", "out.txt: a text file holds one story"},
        {"--grep '(' --to x a.txt -o folder", "folder: this is a folder, not a file"},
        {"--grep '(' --to x a.txt -o none/out.txt", "none/out.txt: the folder none: No such file or directory"},
        {"--grep '(' --to x a.txt -o ''", ": No such file or directory"},
        {"--grep '(' --to x a.txt -o none/", "none/: No such file or directory"},
        {"--grep '(' --to x broken.json -o none/out.json", "none/out.json: the folder none: No such file or directory"},
        {"--grep '(' --to x --in-place locked/free.txt", "locked/free.txt: the folder locked: Permission denied"},
        {"--grep '(' --to x a.txt -o loop.txt", "loop.txt: Too many levels of symbolic links"},
        {"--grep '(' --to x --in-place read-only.txt", "read-only.txt: Permission denied"},
    };
    // cd runs as the user who started the test; only findchange runs under the other one.
    const std::string command = "cd " + folder.Path() + " && " + asUser + "findchange change ";
    for (const auto& [arguments, message] : kCases) {
        const ShellResult result = RunShell(command + arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_THAT(result.output, testing::StartsWith("findchange: " + message)) << arguments;
    }
    EXPECT_EQ(ReadFile(readOnly), "one\n");
    // Without write permission on the folder, an ordinary user could not remove free.txt from it.
    std::filesystem::permissions(folder.Path("locked"), std::filesystem::perms::all);
}

// A page number can come from the change string or already stand in the document. Either way plain
// text cannot hold it, and the message names the file that would have been written.
TEST(FileSearch, PlainTextTakesNoPageNumberAndTheFileStaysAsItWas) {
    const TemporaryFolder folder;
    const std::string a = folder.Write("a.txt", "ab\n");
    // The hit is the "a" before the page number. The change does not touch the number, yet the
    // output is refused because the whole story has to fit into plain text.
    folder.Write(
        "number.json",
        R"({"stories": [{"id": "s", "content": ["a", {"text": "\u0018", "attributes": {"pageNumber": 0}}]}]})");
    folder.Write("variable.json",
                 R"({"variables": {"v": "fileName"}, "stories": [{"id": "s", "content": ["a", {"variable": "v"}]}]})");
    const std::pair<const char*, const char*> kCases[] = {
        {"--text b --to 'x^=' --in-place a.txt", "a.txt: the change puts in a page number"},
        {"--grep b --to '~>' a.txt -o out.txt", "out.txt: the change puts in a page number"},
        {"--text a --to c number.json -o out.txt", "out.txt: a text file holds no page numbers or text variables"},
        {"--text a --to c variable.json -o out.txt", "out.txt: a text file holds no page numbers or text variables"},
    };
    for (const auto& [arguments, message] : kCases) {
        const ShellResult result = RunShell("cd " + folder.Path() + " && findchange change " + arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_THAT(result.output, testing::StartsWith("findchange: " + std::string(message))) << arguments;
    }
    EXPECT_EQ(ReadFile(a), "ab\n");
    // The refusal comes before the output is created, so not even an empty out.txt is left.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("out.txt")));
    // A U+0018 read from a text file is a character like any other.
    folder.Write("control.txt",
                 "a\x18"
                 "b\n");
    // The literals are broken after \x18 because b and c are hexadecimal digits and would be read
    // as part of the escape.
    EXPECT_EQ(
        RunShell("cd " + folder.Path() + " && findchange change --text b --to c control.txt -o - 2>/dev/null").output,
        "a\x18"
        "c\n");
    // A break becomes the file's line end.
    EXPECT_EQ(
        RunShell("cd " + folder.Path() + " && findchange change --grep b --to 'x~Cy' a.txt -o - 2>/dev/null").output,
        "ax\ny\n");
}

}  // namespace

namespace {

// Builds a query file around `description`, with `mode` as its qid. The description goes in
// unescaped, so the caller must pass well-formed XML.
std::string Query(int mode, const std::string& description) {
    return R"(<?xml version="1.0"?><Query><Header><Version major="5" minor="1"/><QueryType value="" qid=")" +
           std::to_string(mode) + R"("/></Header><Description>)" + description + "</Description></Query>";
}

// A query that loads only in part could match more than it was written for, and change --in-place
// would then alter the wrong text. So a mode or a style that cannot be taken over stops the
// command with the file and the query named.
TEST(FileSearch, AQueryMustLoadWholeOrNothingIsSearched) {
    const TemporaryFolder folder;
    const std::string a = folder.Write("a.txt", "Cat cats\ncat\n");
    folder.Write("cat.xml", Query(0, R"(<FindString value="cat"/><ReplaceString value="dog"/>)"
                                     R"(<FindChangeOptions><CaseSensitive value="1"/></FindChangeOptions>)"));
    folder.Write("words.xml", Query(1, R"(<FindExpression value="\b\w{4}\b"/>)"));
    folder.Write("future.xml", Query(9, ""));
    folder.Write("partial.xml", Query(0, R"(<FindString value="cat"/><ReplaceString value="dog"/><FindFormatSettings>)"
                                         R"(<TextAttribute type="cstyle" value="Missing"/></FindFormatSettings>)"));
    const auto run = [&](const std::string& arguments) {
        return RunShell("cd " + folder.Path() + " && findchange " + arguments);
    };

    // The query's own CaseSensitive leaves out "Cat" at 0, though the command line does not ask
    // for it.
    EXPECT_EQ(run("find --query cat.xml a.txt").output, "a.txt:main:4-7: cat\na.txt:main:9-12: cat\n");
    EXPECT_EQ(run("find --query words.xml --case-sensitive a.txt").output, "a.txt:main:4-8: cats\n");
    for (const char* query : {"future.xml", "partial.xml"}) {
        for (const char* command : {"find", "change --in-place"}) {
            const ShellResult result = run(std::string(command) + " --query " + query + " a.txt");
            EXPECT_EQ(result.status, 2) << command << " " << query;
            EXPECT_THAT(result.output, testing::StartsWith(std::string("findchange: a.txt: ") + query + ": "));
        }
    }
    std::filesystem::create_directory(folder.Path("folder.xml"));
    const std::pair<const char*, const char*> kUnreadable[] = {
        {"none.xml", "findchange: none.xml: No such file or directory\n"},
        {"folder.xml", "findchange: folder.xml: this is a folder, not a file\n"},
    };
    // none.txt is missing too, but the output must be the query's message alone. This shows that
    // the query is read once and before the files.
    for (const auto& [query, message] : kUnreadable) {
        for (const char* command : {"find", "change --in-place"}) {
            const ShellResult result = run(std::string(command) + " --query " + query + " a.txt none.txt");
            EXPECT_EQ(result.status, 2) << command << " " << query;
            EXPECT_EQ(result.output, message) << "once, before any file is read";
        }
    }
    const ShellResult objects =
        run("change --query " + SourcePath("examples/thin-strokes.xml") + " --to x --in-place a.txt");
    EXPECT_EQ(objects.status, 2);
    EXPECT_THAT(objects.output, testing::HasSubstr("thin-strokes.xml: --to takes the place of a change string"));
    EXPECT_EQ(ReadFile(a), "Cat cats\ncat\n");
    // The same file and the same command form now succeed, so the refusals above were due to their
    // queries. "Cat" stays because of case, and the hit in "cats" leaves its "s".
    EXPECT_EQ(run("change --query cat.xml --in-place a.txt").output, "2\n");
    EXPECT_EQ(ReadFile(a), "Cat dogs\ndog\n");
}

}  // namespace
