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
    const size_t cores = std::max<size_t>(std::thread::hardware_concurrency(), 1);
    return std::clamp<size_t>(bytes / kLeastBytesOfPart, 1, std::min(cores, kMostParts));
}

void RunTogether(size_t count, const std::function<void(size_t)>& task) {
    std::vector<std::jthread> others;
    others.reserve(count > 0 ? count - 1 : 0);
    for (size_t i = 1; i < count; ++i) others.emplace_back(task, i);
    if (count > 0) task(0);
}
