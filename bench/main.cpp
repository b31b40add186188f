// Runs every comparison and prints each ratio beside its limit, marking those that are over. It takes the options of
// Google Benchmark, such as --benchmark_filter=change-all.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

#include "Comparisons.h"
#include "Corpus.h"
#include "Jobs.h"
#include "Session.h"

namespace {

constexpr int kRepetitions = 15;
constexpr double kBytesPerCharacterLimit = 40;

std::vector<Comparison>& Comparisons() {
    static std::vector<Comparison> rows;
    return rows;
}

constexpr const char* kBaselineCounter = "baseline";

/// The times of one repetition: the subject's and the baseline's just before it.
struct Pair {
    double subject;
    double baseline;
};

/// What a row shows: the median of each side, and the median of the repetitions' ratios. A busy machine slows a stretch
/// of time, and so both sides of a pair together; the ratio of a pair is what it leaves alone.
struct Summary {
    double subject = 0;
    double baseline = 0;
    double ratio = 0;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// Gathers the pairs of each row.
class PairedTimes final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            fPairs[run.run_name.function_name].push_back(
                {run.real_accumulated_time, run.counters.at(kBaselineCounter)});
        }
    }

    /// Zeros for a row that was filtered out.
    Summary Get(const std::string& name) {
        std::vector<double> subjects, baselines, ratios;
        for (const auto& [subject, baseline] : fPairs[name]) {
            subjects.push_back(subject);
            baselines.push_back(baseline);
            ratios.push_back(subject / baseline);
        }
        return {Median(subjects), Median(baselines), Median(ratios)};
    }

private:
    std::map<std::string, std::vector<Pair>> fPairs;
};

/// Each repetition measures the baseline and then the subject, so that both meet the same spells of a busy machine.
void Register(const Comparison& row) {
    const auto run = [row](benchmark::State& state) {
        while (state.KeepRunning()) {
            state.counters[kBaselineCounter] = row.baseline();
            state.SetIterationTime(row.subject());
        }
    };
    benchmark::RegisterBenchmark(row.name.c_str(), run)->UseManualTime()->Iterations(1)->Repetitions(kRepetitions);
}

/// A line of /proc/self/status, which counts kilobytes.
double ReadMemory(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) * 1024;
    }
    return 0;
}

/// From opening the document to the end of the change-all.
double MeasurePeakBytesPerCharacter(const Job& job) {
    const WideStringView text = GetCorpus();
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // forgets the peak so far
    const double before = ReadMemory("VmRSS:");
    Session session(text);
    session.Do(job.GetOptions());
    session.ChangeAll();
    return (ReadMemory("VmHWM:") - before) / kCorpusLength;
}

void PrintAgainstLimit(double value, double limit) {
    std::printf(" %8.2f %7.2f%s\n", value, limit, value <= limit ? "" : "  OVER");
}

/// As wide as the longest name of a row, so that the columns line up.
int NameColumnWidth() {
    size_t width = 0;
    for (const Comparison& row : Comparisons()) width = std::max(width, row.name.size());
    return static_cast<int>(width);
}

void PrintTimes(PairedTimes& times) {
    const int width = NameColumnWidth();
    std::printf("%-*s %10s %12s %8s %7s\n", width, "", "ms", "baseline ms", "ratio", "limit");
    for (const Comparison& row : Comparisons()) {
        const auto [subject, baseline, ratio] = times.Get(row.name);
        if (subject == 0 || baseline == 0) continue;
        std::printf("%-*s %10.1f %12.1f", width, row.name.c_str(), subject * 1000, baseline * 1000);
        PrintAgainstLimit(ratio, row.limit);
    }
}

void PrintMemory() {
    const int width = NameColumnWidth();
    std::printf("\n%*s %7s\n", width + 33, "peak bytes a character", "limit");
    for (const Job& job : kJobs) {
        std::printf("memory/%-*s", width + 17, job.name);
        PrintAgainstLimit(MeasurePeakBytesPerCharacter(job), kBytesPerCharacterLimit);
    }
}

}  // namespace

ComparisonTable::ComparisonTable(const std::vector<Comparison>& rows) {
    Comparisons().insert(Comparisons().end(), rows.begin(), rows.end());
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    for (const Comparison& row : Comparisons()) Register(row);
    PairedTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    PrintTimes(times);
    PrintMemory();
}
