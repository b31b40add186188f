#include <gmock/gmock.h>

#include "support/Paths.h"

namespace {

TEST(FileSearch, FindPrintsHitsAndExitsAsGrepDoes) {
    const TemporaryFolder folder;
    folder.Write("a.txt", "Cat cats\ncat\n");
    const struct {
        const char* arguments;
        int status;
        const char* output;
    } kCases[] = {
        {"--text cat --whole-word a.txt", 0, "a.txt:main:0-3: Cat\na.txt:main:9-12: cat\n"},
        {"--text Cat --case-sensitive a.txt a.txt", 0, "a.txt:main:0-3: Cat\na.txt:main:0-3: Cat\n"},
        {"--grep 's\\rc' a.txt", 0, "a.txt:main:7-10: s\\rc\n"},
        {"--text dog a.txt", 1, ""},
        {"--grep '(' a.txt", 2, "findchange: a.txt: invalid pattern: .*\n"},
        {"--text cats none.txt a.txt", 2, "findchange: none.txt: .*\na.txt:main:4-8: cats\n"},
        {"a.txt", 2, "findchange: .*\n"},
    };
    for (const auto& each : kCases) {
        const ShellResult result = RunShell("cd " + folder.Path() + " && findchange find " + each.arguments);
        EXPECT_EQ(result.status, each.status) << each.arguments;
        if (each.status == 2) {
            EXPECT_THAT(result.output, testing::MatchesRegex(each.output));
        } else {
            EXPECT_EQ(result.output, each.output);
        }
    }
}

TEST(FileSearch, ChangeWritesOnlyWhatItShould) {
    const TemporaryFolder folder;
    const std::string a = folder.Write("a.txt", "one  two\r\nthree  four");
    const std::string b = folder.Write("b.txt", "one\n");
    const auto change = [&](const std::string& arguments) {
        return RunShell("cd " + folder.Path() + " && findchange change " + arguments);
    };

    EXPECT_EQ(change("--grep ' {2,}' --to ' ' a.txt -o out.txt").output, "2\n");
    EXPECT_EQ(ReadFile(folder.Path("out.txt")), "one two\r\nthree four");
    EXPECT_EQ(change("--grep '(' --to x a.txt -o b.txt").status, 2);
    EXPECT_EQ(change("--text one a.txt --in-place").status, 2);
    EXPECT_EQ(change("--text one --to 1 a.txt b.txt -o out.txt").status, 2);
    EXPECT_EQ(change("--text five --to 5 --in-place a.txt").status, 1);

    EXPECT_EQ(change("--text one --to '' --in-place a.txt b.txt").output, "2\n");
    EXPECT_EQ(ReadFile(a) + ReadFile(b), "  two\r\nthree  four\n");
}

}  // namespace
