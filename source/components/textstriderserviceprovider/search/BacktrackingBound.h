#pragma once

#include <algorithm>
#include <cstdint>

/// How much work the engine may spend on one search before it gives up as "too complex": a fixed allowance, and as
/// much again for every hundred characters at which a match may start, so that the whole search of a text is bounded in
/// proportion to its length. Work is counted in the engine's own steps, the points that it may come back to, so that it
/// is the same on every machine: a paragraph of a thousand characters allows 3,300,000 of them, some hundredths of a
/// second for the compiled engine. The patterns that need more are those whose nested repeats, references and look-
/// arounds leave the engine trying exponentially many ways; a pattern that the other matcher can read (see
/// RegularExpression.cpp) is tried only where a match starts, and a text in which the prefilter proves that none can is
/// never searched at all.
namespace BacktrackingBound {

constexpr int64_t kBaseWork = 300'000;
constexpr int64_t kWorkPerCharacter = 3'000;
/// The memory that the engine may take for the points that it may come back to.
constexpr uint32_t kHeapKibibytes = 1U << 20;

/// The work allowed for a search whose matches may start at any of `characters`.
constexpr uint32_t WorkFor(int64_t characters) {
    return static_cast<uint32_t>(
        std::min<int64_t>(kBaseWork + kWorkPerCharacter * std::max<int64_t>(characters, 0), UINT32_MAX));
}

}  // namespace BacktrackingBound
