/*
 * Splits a pass over a long text into parts by its size and the number of cores, and runs them
 * together on threads.
 */
#include "Parallel.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

/// Past this, more threads mostly wait for the same memory.
constexpr size_t kMostParts = 8;
/// Below this, starting a thread costs more than it saves.
constexpr size_t kLeastBytesOfPart = size_t{2} << 20;

}  // namespace

size_t PartsFor(size_t bytes) {
    // The system may answer 0 when it cannot tell, and clamp needs an upper bound no lower than 1.
    const size_t cores = std::max<size_t>(std::thread::hardware_concurrency(), 1);
    return std::clamp<size_t>(bytes / kLeastBytesOfPart, 1, std::min(cores, kMostParts));
}

void RunTogether(size_t count, const std::function<void(size_t)>& task) {
    std::vector<std::jthread> others;
    others.reserve(count > 0 ? count - 1 : 0);
    // These threads are joined when `others` is destroyed, after task(0) has returned.
    for (size_t i = 1; i < count; ++i) others.emplace_back(task, i);
    if (count > 0) task(0);
}

bool HoldsInSomePart(WideStringView text, const std::function<bool(WideStringView)>& holds) {
    const size_t count = PartsFor(text.size() * sizeof(char32_t));
    // Not `bool`, whose vector packs its elements into shared bytes that the threads would race
    // for.
    std::vector<char> found(count);
    RunTogether(count, [&](size_t i) {
        // Ten characters in three parts are cut at 3 and 6, without gap or overlap.
        const size_t start = text.size() * i / count;
        found[i] = static_cast<char>(holds(text.substr(start, text.size() * (i + 1) / count - start)));
    });
    return std::ranges::any_of(found, [](char part) { return part != 0; });
}
