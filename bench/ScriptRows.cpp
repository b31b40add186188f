#include <stdexcept>

#include "Comparisons.h"
#include "Corpus.h"
#include "Jobs.h"
#include "Session.h"

// A script's find-all walks the text hit by hit and makes an object of each: it must stay linear in the hits.

namespace {

/// The most that a script's find-all may cost, as a multiple of changing all on the flat buffer.
constexpr double kFindAllLimit = 5;
/// Four times the hits may cost this many times the time.
constexpr double kScalingLimit = 5;

/// The larger text repeats the smaller, so that it holds exactly `copies` times as many hits.
double TimeScriptFindAll(const Job& job, size_t length = kCorpusLength, size_t copies = 1) {
    WideString text;
    for (size_t i = 0; i < copies; ++i) text += GetCorpus().substr(0, length);
    Session session(WideStringView(text), Layout::kOneStory);
    session.Do(job.GetOptions());
    const Json findAll{{"do", "script"}, {"method", job.isGrep ? "FGrp" : "FndT"}};
    Json answer;
    const double seconds = Time([&] { answer = session.Do(findAll); });
    if (answer["code"] != 0 || answer["value"].empty()) throw std::runtime_error("the find-all found nothing");
    return seconds;
}

std::vector<Comparison> MakeRows() {
    std::vector<Comparison> rows;
    for (const Job& job : kJobs) {
        rows.push_back({std::string("script-find-all/") + job.name, [=] { return TimeScriptFindAll(job); },
                        [=] { return TimeOnFlatBuffer(job); }, kFindAllLimit});
    }
    rows.push_back({"four-times/script-find-all-grep", [] { return TimeScriptFindAll(kSpaces, kCorpusLength / 4, 4); },
                    [] { return TimeScriptFindAll(kSpaces, kCorpusLength / 4, 1); }, kScalingLimit});
    return rows;
}

const ComparisonTable kRows(MakeRows());

}  // namespace
