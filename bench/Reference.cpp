#include "Reference.h"

#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "host/core/StringUtils.h"

namespace {

constexpr const char* kPerlScript = R"(
use strict; use Time::HiRes qw(time);
open my $p, '<', $ARGV[0] or die; my $pattern = do { local $/; <$p> };
open my $f, '<', $ARGV[1] or die; my @lines = <$f>; chomp @lines;
my $start = time; my $hits = 0; my $re = qr/$pattern/m;
for my $line (@lines) { $hits += ($line =~ s/$re/X/g) || 0; }
printf "%d %.9f\n", $hits, time - $start;
)";

/// A file that holds `content`, removed with the object.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& content) {
        std::string name = "/tmp/findchange-bench-XXXXXX";
        const int descriptor = mkstemp(name.data());
        if (descriptor < 0) throw std::runtime_error("cannot make a temporary file");
        close(descriptor);
        fPath = name;
        std::ofstream(fPath, std::ios::binary) << content;
    }
    ~TemporaryFile() { std::remove(fPath.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& Path() const { return fPath; }

private:
    std::string fPath;
};

/// The text as the references read it: one paragraph a line.
std::string AsLines(WideStringView text) {
    std::string lines = ToUTF8(text);
    for (char& c : lines) {
        if (c == '\r') c = '\n';
    }
    return lines;
}

std::string ReadAll(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    std::array<char, 4096> buffer{};
    for (size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) {
        output.append(buffer.data(), read);
    }
    return output;
}

double ChildrenSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

ReferenceRun RunPerl(const std::string& pattern, WideStringView text) {
    const TemporaryFile script(kPerlScript), patternFile(pattern), textFile(AsLines(text));
    const std::string output = ReadAll("perl " + script.Path() + " " + patternFile.Path() + " " + textFile.Path());
    ReferenceRun run;
    if (std::sscanf(output.c_str(), "%zu %lf", &run.hits, &run.seconds) != 2) {
        throw std::runtime_error("perl answered: " + output);
    }
    return run;
}

ReferenceRun RunGrep(const std::string& pattern, WideStringView text) {
    const TemporaryFile patternFile(pattern), textFile(AsLines(text));
    const double before = ChildrenSeconds();
    const std::string output = ReadAll("grep -oP -f " + patternFile.Path() + " " + textFile.Path());
    ReferenceRun run{.seconds = ChildrenSeconds() - before};
    for (const char c : output) run.hits += c == '\n' ? 1 : 0;
    return run;
}
