#include <fstream>
#include <string>
#include <vector>

#include "Comparisons.h"

namespace {

/// Where the system does not tell the size of its last-level cache.
constexpr size_t kAssumedCacheBytes = size_t{64} << 20;
constexpr size_t kLineBytes = 64;

/// From sysfs, which gives it as "32768K"; the C library's answer can be far off on a virtual machine.
size_t GetLastLevelCacheBytes() {
    std::ifstream file("/sys/devices/system/cpu/cpu0/cache/index3/size");
    size_t size = 0;
    std::string unit;
    if (!(file >> size >> unit) || size == 0) return kAssumedCacheBytes;
    return unit == "M" ? size << 20 : unit == "K" ? size << 10 : size;
}

std::vector<char>& Flood() {
    static std::vector<char> flood(2 * GetLastLevelCacheBytes(), 1);
    return flood;
}

}  // namespace

void EmptyCaches() {
    std::vector<char>& flood = Flood();
    // Written, so that the lines are the flood's own and no other data's.
    for (size_t i = 0; i < flood.size(); i += kLineBytes) ++flood[i];
}
