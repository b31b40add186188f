/*
 * Runs other programs as children and tells how long they took and, for perl and grep, how many
 * hits they found. Texts and patterns reach the child in temporary files, which go when their
 * objects do. Both runners go through TimeProgram, then read the child's output file; perl reports
 * its own time, while grep's is taken from the child's resource usage.
 */
#include "Reference.h"

#include <chrono>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Comparisons.h"
#include "host/core/StringUtils.h"

namespace {

// The clock starts after both files are read but before qr, so compiling counts. A substitution
// without a match returns an empty string, which `|| 0` makes a number.
constexpr const char* kPerlScript = R"(
use strict; use Time::HiRes qw(time);
open my $p, '<', $ARGV[0] or die; my $pattern = do { local $/; <$p> };
open my $f, '<', $ARGV[1] or die; my @lines = <$f>; chomp @lines;
my $start = time; my $hits = 0; my $re = qr/$pattern/m;
for my $line (@lines) { $hits += ($line =~ s/$re/X/g) || 0; }
printf "%d %.9f\n", $hits, time - $start;
)";

}  // namespace

TemporaryFile::TemporaryFile(const std::string& contents, const std::string& suffix) {
    fPath += suffix;
    // Fills in the X's inside fPath itself; the suffix length, 5 for ".json", tells where they
    // end.
    const int descriptor = mkstemps(fPath.data(), static_cast<int>(suffix.size()));
    if (descriptor < 0) throw std::runtime_error("no temporary file");
    const bool written = write(descriptor, contents.data(), contents.size()) == std::ssize(contents);
    close(descriptor);
    if (!written) throw std::runtime_error("the temporary file cannot be written");
}

TemporaryFile::~TemporaryFile() {
    std::remove(fPath.c_str());
}

std::string TemporaryFile::Read() const {
    std::ostringstream contents;
    // Inserting an empty file sets the stream's failbit, but the answer is still an empty string.
    contents << std::ifstream(fPath, std::ios::binary).rdbuf();
    return contents.str();
}

std::string AsLines(WideStringView text) {
    WideString lines(text);
    std::ranges::replace(lines, U'\r', U'\n');
    return ToUTF8(lines);
}

double TimeProgram(std::vector<std::string> arguments, ProgramClock clock) {
    // One file serves all such runs, since each child truncates it on opening.
    static const TemporaryFile discarded;
    return TimeProgram(std::move(arguments), discarded, clock);
}

double TimeProgram(std::vector<std::string> arguments, const TemporaryFile& output, ProgramClock clock) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file exists already, so there is no O_CREAT and the mode of 0 goes unused.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.Path().c_str(), O_WRONLY | O_TRUNC, 0);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers lead into `arguments`, which must not change before the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    EmptyCaches();
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    // The order matters: without a child there is nothing to wait for, and `status` means
    // something only after the wait. Any exit code but 0 throws, including grep's 1 for no match.
    if (error != 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(arguments[0] + " failed");
    }
    if (clock == ProgramClock::kWall) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    // User plus system time; 1 s and 250,000 µs make 1.25.
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

ReferenceRun RunPerl(const std::string& pattern, WideStringView text) {
    // Passing the pattern in a file spares it any quoting.
    const TemporaryFile script(kPerlScript), patternFile(pattern), textFile(AsLines(text)), output;
    TimeProgram({"perl", script.Path(), patternFile.Path(), textFile.Path()}, output);
    const std::string answer = output.Read();
    ReferenceRun run;
    if (std::sscanf(answer.c_str(), "%zu %lf", &run.hits, &run.seconds) != 2) {
        throw std::runtime_error("perl answered: " + answer);
    }
    return run;
}

ReferenceRun RunGrep(const std::string& pattern, WideStringView text) {
    const TemporaryFile patternFile(pattern), textFile(AsLines(text)), output;
    ReferenceRun run{.seconds = TimeProgram({"grep", "-oP", "-f", patternFile.Path(), textFile.Path()}, output)};
    // Each match is printed on a line of its own, so line feeds count hits. The output is complete
    // by now, because TimeProgram has waited for grep.
    run.hits = std::ranges::count(output.Read(), '\n');
    return run;
}
