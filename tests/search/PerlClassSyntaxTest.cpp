#include <gtest/gtest.h>

#include <array>

#include "host/core/StringUtils.h"
#include "search/PerlClasses.h"
#include "search/RegularExpression.h"

namespace {

using Character = RegularExpression::Character;

/// Whether the pattern matches the two characters in full.
bool MatchesWhole(const RegularExpression& regex, std::array<Character, 2> text) {
    std::vector<RegularExpression::Group> groups;
    const RegularExpression::Subject subject{.context = text.data(), .begin = text.data(), .end = text.data() + 2};
    return regex.Search(subject, groups) && groups.front().begin == text.data() &&
           groups.front().end == text.data() + 2;
}

/// The characters where a class may go wrong: each end of each of its ranges, and those beside them.
std::vector<Character> EdgesOf(const icu::UnicodeSet& members) {
    std::vector<Character> edges;
    for (int32_t range = 0; range < members.getRangeCount(); ++range) {
        for (const UChar32 edge : {members.getRangeStart(range), members.getRangeEnd(range)}) {
            for (const UChar32 c : {edge - 1, edge, edge + 1}) {
                if (c >= 0 && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF)) edges.push_back(c);
            }
        }
    }
    return edges;
}

}  // namespace

// The engine must take Perl's members for every class, wherever it stands, and the word anchors must go by the same
// word characters, whether or not the pattern tells what is beside them: each is asked at every edge of the class,
// beside an "a".
TEST(PerlClassSyntax, TheEngineTakesPerlsMembersForEveryClass) {
    struct Case {
        const char* name;
        const char* pattern;  ///< matches "a" and then the character if it is a member
        bool isNegated;
        bool isAhead = false;  ///< the character stands before the "a"
    };
    static constexpr std::array kCases{
        Case{"w", R"(a\w)", false},
        Case{"w", R"(a[\W])", true},
        Case{"w", R"(a\W)", true},
        Case{"w", R"((?s)a\B.)", false},
        Case{"w", R"((?s)a\b.)", true},
        Case{"w", R"((?s)[a]\b.)", true},
        Case{"w", R"((?s).\ba)", true, true},
        Case{"w", R"((?s).\Ba)", false, true},
        Case{"w", R"((?s).\<\w)", true, true},
        Case{"w", R"((?s)(?:a|\w+)\b.)", true},
        Case{"w", R"((?s).\b(a|(?:\w)))", true, true},
        Case{"w", R"((?s)a\>.)", true},
        Case{"w", R"((?i)a[^\w])", true},
        Case{"word", "a[[:word:]-]", false},
        Case{"alpha", "a[[:alpha:]]", false},
        Case{"alpha", "a[[:^alpha:]]", true},
        Case{"alnum", "a[[:alnum:]]", false},
        Case{"upper", "a[[:upper:]]", false},
        Case{"lower", "a[[:^lower:]]", true},
        Case{"punct", "a[[:punct:]]", false},
        Case{"punct", "a[^[:punct:]]", true},
        Case{"graph", "a[[:graph:]]", false},
        Case{"print", "a[[:print:]]", false},
        Case{"cntrl", "a[[:^cntrl:]]", true},
        Case{"xdigit", "a[[:xdigit:]]", false},
    };
    for (const Case& test : kCases) {
        const size_t index = *FindPerlClass(ToWide(test.name));
        const RegularExpression regex(ToWide(test.pattern));
        ASSERT_FALSE(regex.GetError()) << test.pattern;
        int wrong = 0;
        for (const Character c : EdgesOf(GetPerlClassMembers(index))) {
            const bool isMember = IsInPerlClass(index, static_cast<UTF32TextChar>(c)) != test.isNegated;
            // A hyphen behind the class stays a character, not the end of a range.
            const bool isHyphen = c == U'-' && std::string_view(test.pattern).ends_with("-]");
            const std::array<Character, 2> text =
                test.isAhead ? std::array{c, Character{U'a'}} : std::array{Character{U'a'}, c};
            if (MatchesWhole(regex, text) != (isMember || isHyphen) && ++wrong <= 3) {
                ADD_FAILURE() << test.pattern << " on U+" << std::hex << c;
            }
        }
    }
}
