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

/// Reads through more memory than the processor's caches hold, so that what ran before, such as opening the
/// document, leaves nothing in them. Otherwise a small case would find all its data there and a large one little.
void EmptyCaches();

/// Processor time, which other programs on the machine disturb least, from empty caches.
template <class Work>
double Time(Work work) {
    EmptyCaches();
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}
