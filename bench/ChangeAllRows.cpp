#include "Comparisons.h"
#include "Corpus.h"
#include "Jobs.h"
#include "Session.h"

namespace {

/// Four times the work may cost this many times the time.
constexpr double kScalingLimit = 5;

/// A way of running a job. The columns that a row leaves out are those of a plain change-all in one story.
struct Variant {
    const char* name;
    Job job;
    const char* moreOptions = "{}";
    Layout layout = Layout::kOneStory;
    double (*measure)(Session&) = [](Session& session) { return Time([&] { session.ChangeAll(); }); };
};

double TimeUndo(Session& session) {
    session.ChangeAll();
    return Time([&] { session.Do({{"do", "undo"}}); });
}

double TimeFindingEach(Session& session) {
    const Json find{{"do", "find"}};
    return Time([&] {
        while (session.Do(find).contains("start")) {
        }
    });
}

constexpr const char* kBackwards = R"({"backwards": true})";
constexpr const char* kStrong = R"({"changeFormat": {"characterStyle": "Strong", "attributes": {"size": 14}}})";

const Variant kScalingVariants[] = {
    {"text", kCommonWord},
    {"text-grep", kSpaces},
    {"stories", kCommonWord, "{}", Layout::kShortStories},
    {"footnotes-grep", kSpaces, "{}", Layout::kFootnotes},
    {"format", kCommonWord, kStrong},
    {"backward", kCommonWord, kBackwards},
    {"backward-grep", kGroups, kBackwards},
    {"undo", kSpaces, "{}", Layout::kOneStory, TimeUndo},
    {"undo-format", kCommonWord, kStrong, Layout::kOneStory, TimeUndo},
    {"find-each", kCommonWord, "{}", Layout::kOneStory, TimeFindingEach},
    {"find-each-backward-grep", kGroups, kBackwards, Layout::kOneStory, TimeFindingEach},
};

/// The larger runs repeat the text of the smaller, so that they hold exactly `copies` times as many hits.
double Run(const Variant& variant, size_t length, size_t copies) {
    WideString text;
    for (size_t i = 0; i < copies; ++i) text += GetCorpus().substr(0, length);
    Session session(text, variant.layout);
    Json options = variant.job.GetOptions();
    options.update(ParseJson(variant.moreOptions));
    session.Do(options);
    return variant.measure(session);
}

std::vector<Comparison> MakeRows() {
    std::vector<Comparison> rows;
    for (const Job& job : kJobs) {
        rows.push_back({std::string("change-all/") + job.name,
                        [=] {
                            return Run({job.name, job}, kCorpusLength, 1);
                        },
                        [=] { return TimeOnFlatBuffer(job); }, job.changeAllLimit});
    }
    for (const Variant& variant : kScalingVariants) {
        rows.push_back({std::string("four-times/") + variant.name, [=] { return Run(variant, kCorpusLength / 4, 4); },
                        [=] { return Run(variant, kCorpusLength / 4, 1); }, kScalingLimit});
    }
    return rows;
}

const ComparisonTable kRows(MakeRows());

}  // namespace
