/*
 * Gives the same numbers to a UIDSet and to a standard set and compares every answer, then checks
 * the invalid UID by itself.
 */
#include <gmock/gmock.h>

#include <unordered_set>

#include "object/UIDSet.h"

namespace {

// Runs of neighbours, as page items have, and numbers far apart that meet in a small table.
TEST(UIDSetTest, AgreesWithAStandardSetThroughManyGrowths) {
    UIDSet set;
    std::unordered_set<uint32_t> expected;
    const auto insert = [&](uint32_t number) { EXPECT_EQ(set.Insert(UID(number)), expected.insert(number).second); };
    for (uint32_t number = 1; number <= 5'000; ++number) insert(number);
    // Stays far below the range of 32 bits: the last step starts at no more than 100'000'000 and
    // gives about 300'000'000.
    for (uint32_t number = 1; number <= 100'000'000; number = number * 3 + 7) insert(number);
    for (uint32_t number = 1'024; number <= 1'024 * 64; number += 1'024) insert(number);
    // Each of these is in the set since the first run, so Insert has to answer false.
    for (uint32_t number = 1; number <= 5'000; number += 7) insert(number);

    EXPECT_EQ(set.Size(), expected.size());
    for (uint32_t number = 0; number <= 70'000; ++number) {
        EXPECT_EQ(set.Contains(UID(number)), expected.contains(number)) << number;
    }
}

TEST(UIDSetTest, HoldsTheInvalidUIDApart) {
    UIDSet set;
    EXPECT_FALSE(set.Contains(kInvalidUID));
    EXPECT_TRUE(set.Insert(kInvalidUID));
    EXPECT_FALSE(set.Insert(kInvalidUID));
    EXPECT_TRUE(set.Contains(kInvalidUID));
    EXPECT_FALSE(set.Contains(UID(1)));
    EXPECT_EQ(set.Size(), 1U);
}

}  // namespace
