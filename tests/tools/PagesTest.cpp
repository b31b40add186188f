#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

#include "Json.h"
#include "support/Paths.h"

// The examples of the README and of docs/ are sessions: a line "$ command", perhaps with a here-document, and then
// what it prints. Each is run as written, from the top of the source tree, and must print that.

namespace {

struct Example {
    int line;  // of its "$"
    std::string command;
    std::vector<std::string> output;
    bool isOpen = true;  // while the lines that follow are its output
};

/// The word that ends a here-document that `command` opens, if it opens one.
std::optional<std::string> FindHereDocumentEnd(const std::string& command) {
    static const std::regex kHereDocument(R"(<<-?\s*['"]?(\w+)['"]?)");
    std::smatch match;
    if (!std::regex_search(command, match, kHereDocument)) return std::nullopt;
    return match[1].str();
}

std::vector<Example> ReadExamples(const std::string& page) {
    std::vector<Example> examples;
    std::istringstream lines(page);
    bool isInBlock = false;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.starts_with("```")) {
            isInBlock = !isInBlock;
        } else if (isInBlock && line.starts_with("$ ")) {
            examples.push_back({number, line.substr(2), {}});
            if (const std::optional<std::string> end = FindHereDocumentEnd(line)) {
                while (std::getline(lines, line)) {
                    ++number;
                    examples.back().command += "\n" + line;
                    if (line == *end) break;
                }
            }
            continue;
        } else if (isInBlock && !examples.empty() && examples.back().isOpen) {
            examples.back().output.push_back(line);
            continue;
        }
        if (!examples.empty()) examples.back().isOpen = false;
    }
    return examples;
}

/// The time that an answer took differs from run to run: any number stands for any other. All else is as written,
/// down to the order of keys and the form of numbers.
bool IsSameLine(const std::string& printed, const std::string& written) {
    if (printed == written) return true;
    if (!written.starts_with('{')) return false;
    try {
        Json expected = Json::parse(written);
        Json actual = Json::parse(printed);
        if (expected.is_object() && actual.is_object() && expected.contains("seconds") &&
            expected["seconds"].is_number() && actual.contains("seconds") && actual["seconds"].is_number()) {
            expected["seconds"] = actual["seconds"];
        }
        return expected.dump() == actual.dump();
    } catch (const Json::exception&) {
        return false;
    }
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(Pages, EveryExampleRunsAsWritten) {
    std::vector<std::string> pages{"README.md"};
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("docs"))) {
        if (entry.path().extension() == ".md") pages.push_back("docs/" + entry.path().filename().string());
    }
    std::ranges::sort(pages);
    size_t count = 0;
    for (const std::string& page : pages) {
        // Each page has its own /tmp, so that runs side by side do not meet.
        const TemporaryFolder folder;
        const auto adapt = [&](const std::string& text) {
            return Replace(Replace(text, "/tmp/", folder.Path() + "/"), "build/findchange", BuildPath("findchange"));
        };
        for (Example& example : ReadExamples(ReadFile(SourcePath(page)))) {
            ++count;
            const std::string where = page + ":" + std::to_string(example.line);
            const ShellResult result = RunShell("cd " + SourcePath("") + " && " + adapt(example.command));
            const std::vector<std::string> printed = SplitLines(result.output);
            std::vector<std::string> written;
            for (const std::string& line : example.output) written.push_back(adapt(line));
            bool isSame = printed.size() == written.size();
            for (size_t i = 0; isSame && i < printed.size(); ++i) isSame = IsSameLine(printed[i], written[i]);
            EXPECT_TRUE(isSame) << where << ": $ " << example.command << "\nprints\n" << result.output;
        }
    }
    EXPECT_GT(count, 10U);
}

}  // namespace
