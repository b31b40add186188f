#pragma once

#include <cstdint>

/// Where in a scope a cursor stands. What is removed from a scope leaves an empty slot, so that a place, even one in an
/// undo snapshot, goes on meaning the same range.
struct StriderPlace {
    static constexpr int32_t kNone = -1;

    int32_t document = kNone;
    int32_t story = kNone;
    int32_t list = kNone;
    int32_t range = kNone;
};
