#pragma once

#include <string>
#include <vector>

#include "host/core/Types.h"

/// A file that lives as long as the object.
class TemporaryFile {
public:
    /// `suffix` ends the name, as ".json" does a document's.
    explicit TemporaryFile(const std::string& contents = "", const std::string& suffix = "");
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& Path() const { return fPath; }
    std::string Read() const;

private:
    std::string fPath = "/tmp/findchange-bench-XXXXXX";
};

/// The text with its paragraphs on lines of their own, as the programs that read plain text take it.
std::string AsLines(WideStringView text);

/// What a program's time is counted by: the processor time of all its threads, which a busy machine disturbs least,
/// or the time that its user waits, where it may spread its work over several cores.
enum class ProgramClock { kProcessor, kWall };

/// The time of the program, which must end well, from empty caches, with its output going to `output`.
double TimeProgram(std::vector<std::string> arguments, const TemporaryFile& output,
                   ProgramClock clock = ProgramClock::kProcessor);
/// The same, with the output going to a file that no one reads.
double TimeProgram(std::vector<std::string> arguments, ProgramClock clock = ProgramClock::kProcessor);

/// What a program that serves as a reference found in a text, and how long it took.
struct ReferenceRun {
    size_t hits = 0;
    double seconds = 0;
};

/// Perl replaces every match of the pattern in each paragraph of the text, paragraph ends being line feeds; the time
/// is that of compiling the pattern and substituting, without starting perl or reading the text.
ReferenceRun RunPerl(const std::string& pattern, WideStringView text);

/// `grep -oP` prints every match of the pattern in the text, paragraph ends being line feeds; the time is the
/// processor time of the whole program.
ReferenceRun RunGrep(const std::string& pattern, WideStringView text);
