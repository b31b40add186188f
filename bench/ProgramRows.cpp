#include <nlohmann/json.hpp>

#include "Comparisons.h"
#include "Corpus.h"
#include "Reference.h"
#include "host/core/StringUtils.h"

// Whole `findchange` runs against the programs that a user would otherwise pick for plain text: rg to find and sd to
// change. Each reads a long text from a file and writes what it finds, or the changed text, to another; the time
// is all of it, from start to end, loading and writing included, as the user waits for it: findchange spreads the
// reading and writing of a long text over several cores. A document keeps the same text in one story.

namespace {

constexpr double kFindLimit = 8;
constexpr double kChangeLimit = 4;
constexpr double kDocumentLimit = 2;

/// The long corpus with its paragraphs on lines of their own.
const TemporaryFile& GetTextFile() {
    static const TemporaryFile file(AsLines(GetLongCorpus()));
    return file;
}

/// The same text as the one story of a document.
const TemporaryFile& GetDocumentFile() {
    static const TemporaryFile file(
        nlohmann::json{{"stories", {{{"id", "main"}, {"content", {ToUTF8(GetLongCorpus())}}}}}}.dump(), ".json");
    return file;
}

/// Where findchange writes a changed text, or document.
const TemporaryFile& GetChangedFile(bool isDocument) {
    static const TemporaryFile text;
    static const TemporaryFile document("", ".json");
    return isDocument ? document : text;
}

/// The paths that a run ends with, asked for only when it runs: the files are made on first use.
using Ending = std::vector<std::string> (*)();

/// A whole run of `program`, its first arguments, then `arguments`, then what `ending` gives.
Measurement RunOf(std::vector<std::string> program, const std::vector<std::string>& arguments, Ending ending) {
    program.insert(program.end(), arguments.begin(), arguments.end());
    return [program, ending] {
        std::vector<std::string> whole = program;
        const std::vector<std::string> last = ending();
        whole.insert(whole.end(), last.begin(), last.end());
        return TimeProgram(whole, ProgramClock::kWall);
    };
}

std::vector<std::string> TextFile() {
    return {GetTextFile().Path()};
}

std::vector<std::string> TextFileToChangedFile() {
    return {GetTextFile().Path(), "-o", GetChangedFile(false).Path()};
}

/// The text mode finds in any case, as rg's -i does; GREP patterns mind it, as rg does.
Comparison FindRow(const char* name, const std::vector<std::string>& findchange, const std::vector<std::string>& rg) {
    return {std::string("whole-program/find-") + name, RunOf({FINDCHANGE_FILE, "find"}, findchange, TextFile),
            RunOf({"rg", "-o"}, rg, TextFile), kFindLimit};
}

/// sd -p writes the changed text to standard output and leaves the file as it is; findchange writes it to a file.
Comparison ChangeRow(const char* name, const std::vector<std::string>& findchange, const std::vector<std::string>& sd) {
    return {std::string("whole-program/change-") + name,
            RunOf({FINDCHANGE_FILE, "change"}, findchange, TextFileToChangedFile), RunOf({"sd", "-p"}, sd, TextFile),
            kChangeLimit};
}

double ChangeMagnitude(const TemporaryFile& file, bool isDocument) {
    return TimeProgram({FINDCHANGE_FILE, "change", "--text", "magnitude", "--to", "X", file.Path(), "-o",
                        GetChangedFile(isDocument).Path()},
                       ProgramClock::kWall);
}

const ComparisonTable kRows({
    FindRow("literal", {"--text", "magnitude"}, {"-i", "magnitude"}),
    FindRow("spaces", {"--grep", " {2,}"}, {" {2,}"}),
    FindRow("word-any-case", {"--grep", R"((?i)\bthe\b)"}, {R"((?i)\bthe\b)"}),
    FindRow("word-ending", {"--grep", R"(\b(\w+)ing\b)"}, {R"(\b(\w+)ing\b)"}),
    ChangeRow("literal", {"--text", "magnitude", "--to", "X"}, {"-f", "i", "magnitude", "X"}),
    ChangeRow("word-ending", {"--grep", R"(\b(\w+)ing\b)", "--to", "$1ed"}, {R"(\b(\w+)ing\b)", "${1}ed"}),
    {"whole-program/change-document", [] { return ChangeMagnitude(GetDocumentFile(), true); },
     [] { return ChangeMagnitude(GetTextFile(), false); }, kDocumentLimit},
});

}  // namespace
