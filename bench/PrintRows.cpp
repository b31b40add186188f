#include "Comparisons.h"
#include "Corpus.h"
#include "Reference.h"
#include "host/core/StringUtils.h"

// `findchange find` prints a line for every hit, and grep -oP is what a user would reach for instead. Both run as
// programs of their own, on the corpus as a text file, and write to a file: grep stops at the first hit when its
// output is thrown away.

namespace {

constexpr double kPrintLimit = 5;

/// The corpus with its paragraphs on lines of their own.
const TemporaryFile& GetCorpusFile() {
    static const TemporaryFile file(AsLines(GetCorpus()));
    return file;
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
