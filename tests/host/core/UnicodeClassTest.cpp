/*
 * Checks character classes at their borders and the mapping between narrow and full-width forms.
 * Each row of the first test pairs a function with characters it must accept and characters it
 * must refuse.
 */
#include "host/core/UnicodeClass.h"

#include <gtest/gtest.h>

#include "host/core/StringUtils.h"

namespace {

using namespace UnicodeClass;

TEST(UnicodeClassTest, ClassesHoldTheirBorderCases) {
    const struct {
        bool (*test)(UTF32TextChar);
        WideString members;
        WideString others;
    } kCases[] = {
        {IsNonCJKLetter, U"aЖａب", U"1字かｶー한"},
        {IsRomanDigit, U"09０９", U"a٣²"},
        {IsWordCharacter, U"a1字\u0301\u0640", U"_'- \r\x04$"},
        {IsIgnoredCharacter, U"\u00AD\uFEFF\u200B", U"\x04\r\x18\u0640\u0301 "},
        {IsComplexScriptDiacritic, U"\u0301\u064E\u05B4", U"é\u3099\u0941\uFF9E\uFE0F"},
        {IsKatakana, U"ァヺーｦﾟ", U"あ・･"},
        {IsCJKFullWidth, U"カＡ字", U"ｶAé"},
    };
    for (const auto& [test, members, others] : kCases) {
        for (const UTF32TextChar c : members) EXPECT_TRUE(test(c)) << ToUTF8({&c, 1});
        for (const UTF32TextChar c : others) EXPECT_FALSE(test(c)) << ToUTF8({&c, 1});
        // The largest value of the type lies far above U+10FFFF, and a class must refuse it too.
        EXPECT_FALSE(test(std::numeric_limits<UTF32TextChar>::max()));
    }
}

TEST(UnicodeClassTest, WidthVariantsComeInPairs) {
    constexpr WideStringView kNarrow = U" !~¥¯ｱｰ｢ﾞé𐐀";
    constexpr WideStringView kFullWidth = U"\u3000！～￥￣アー「゛é𐐀";
    // The strings run in step, and the mapping is checked in both directions. The last two
    // characters have no counterpart and must map to themselves.
    for (size_t index = 0; index < kNarrow.size(); ++index) {
        EXPECT_EQ(ToFullWidthVariant(kNarrow[index]), kFullWidth[index]) << index;
        EXPECT_EQ(ToNarrowVariant(kFullWidth[index]), kNarrow[index]) << index;
    }
}

}  // namespace
