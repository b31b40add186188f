#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

/// Does a piece of work once and answers with the seconds that the part of interest took.
using Measurement = std::function<double()>;

/// One row of the report: `subject` may take at most `limit` times as long as `baseline`.
struct Comparison {
    std::string name;
    Measurement subject;
    Measurement baseline;
    double limit;
};

/// Adds rows by being constructed, once, at start-up.
struct ComparisonTable {
    explicit ComparisonTable(const std::vector<Comparison>& rows);
};

/// Processor time, which other programs on the machine disturb least.
template <class Work>
double Time(Work work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}
