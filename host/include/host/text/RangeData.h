/*
 * Describes half-open stretches of story text, either by start and end alone or by start and
 * length together with their story.
 */
#pragma once

#include <vector>

#include "host/core/DataInterfaces.h"

/// [start, end) of a story.
struct RangeData {
    /// To which side an empty range clings.
    enum class Lean : int32_t { kForward, kBack };

    TextIndex start = 0;
    TextIndex end = 0;
    Lean lean = Lean::kForward;

    int32_t Length() const { return end - start; }
    bool IsEmpty() const { return start == end; }
    bool Contains(TextIndex position) const { return start <= position && position < end; }
    // Ignores `lean`: two empty ranges at 5 that cling to different sides are equal.
    bool operator==(const RangeData& other) const { return start == other.start && end == other.end; }
};

using RangeList = std::vector<RangeData>;
using IRangeData = IData<RangeData, 0x1015>;

namespace Quillara {

struct TextRange {
    UIDRef story;
    TextIndex start = kInvalidTextIndex;
    int32_t length = 0;

    // Exclusive: start 10 and length 5 give 15, one past the last character.
    TextIndex End() const { return start + length; }
    bool operator==(const TextRange&) const = default;
};

}  // namespace Quillara
