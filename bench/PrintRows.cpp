#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "Comparisons.h"
#include "Corpus.h"
#include "host/core/StringUtils.h"

// `findchange find` prints a line for every hit, and grep -oP is what a user would reach for instead. Both run as
// programs of their own, on the corpus as a text file, and write to a file: grep stops at the first hit when its
// output is thrown away.

namespace {

constexpr double kPrintLimit = 5;

/// A file that lives as long as the program.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& contents = "") {
        const int descriptor = mkstemp(fPath.data());
        if (descriptor < 0) throw std::runtime_error("no temporary file");
        const bool written = write(descriptor, contents.data(), contents.size()) == std::ssize(contents);
        close(descriptor);
        if (!written) throw std::runtime_error("the temporary file cannot be written");
    }
    ~TemporaryFile() { std::remove(fPath.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& Path() const { return fPath; }

private:
    std::string fPath = "/tmp/findchange-bench-XXXXXX";
};

/// The corpus with its paragraphs on lines of their own.
const TemporaryFile& GetCorpusFile() {
    static const TemporaryFile file = [] {
        WideString text(GetCorpus());
        std::ranges::replace(text, U'\r', U'\n');
        return TemporaryFile(ToUTF8(text));
    }();
    return file;
}

/// The processor time of the program, which must end well, with its output going to a file.
double TimeProgram(std::vector<std::string> arguments) {
    static const TemporaryFile output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.Path().c_str(), O_WRONLY | O_TRUNC, 0);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    EmptyCaches();
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (error != 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(arguments[0] + " failed");
    }
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

const ComparisonTable kRows({
    {"print-hits/grep-words",
     [] {
         return TimeProgram({FINDCHANGE_FILE, "find", "--grep", R"(\w+)", GetCorpusFile().Path()});
     },
     [] {
         return TimeProgram({"grep", "-oP", R"(\w+)", GetCorpusFile().Path()});
     },
     kPrintLimit},
});

}  // namespace
