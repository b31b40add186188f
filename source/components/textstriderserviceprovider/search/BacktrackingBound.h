#pragma once

#include <algorithm>
#include <cstdint>

/// How much work the engine may spend on a search before it gives up as "too complex": a fixed allowance, and as much
/// again for each character that a match may start at. It is counted in the engine's own steps, each a point that it
/// may come back to, so that it is the same on every machine; a paragraph of a thousand characters allows some forty
/// million, a fraction of a second's work for the engine.
namespace BacktrackingBound {

constexpr int64_t kBaseWork = 10'000'000;
constexpr int64_t kWorkPerCharacter = 30'000;
/// The memory that the engine may take for the points that it may come back to.
constexpr uint32_t kHeapKibibytes = 1U << 20;

/// The work allowed for a search whose matches may start at any of `characters`.
constexpr uint32_t WorkFor(int64_t characters) {
    return static_cast<uint32_t>(
        std::min<int64_t>(kBaseWork + kWorkPerCharacter * std::max<int64_t>(characters, 0), UINT32_MAX));
}

}  // namespace BacktrackingBound
