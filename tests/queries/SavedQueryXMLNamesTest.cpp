/*
 * Collects the names of kAll in a set, whose size falls below kNameCount if two are equal, and
 * then checks that the two restart policy names are new to it as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "queries/SavedQueryXMLNames.h"

namespace {

TEST(SavedQueryXMLNamesTest, TheNamesArePlainAndDistinct) {
    std::set<WideString> names;
    for (const WideString* name : SavedQueryXMLNames::kAll) {
        EXPECT_FALSE(name->empty());
        EXPECT_TRUE(std::ranges::all_of(*name, [](char32_t c) { return c > U' ' && c < 0x7F; }));
        names.insert(*name);
    }
    EXPECT_EQ(names.size(), SavedQueryXMLNames::kNameCount);
    EXPECT_TRUE(names.insert(RestartPolicyXMLNames::kLowerLevel).second);
    EXPECT_TRUE(names.insert(RestartPolicyXMLNames::kUpperLevel).second);
}

}  // namespace
