/*
 * Tests a prefilter that predicts, from a byte mirror of the text, where a regular expression can
 * first match. Generated patterns and texts go through both prefilter and engine, and the engine's
 * answer is the measure: a verdict of no match has to hold, and a reported start may not lie after
 * the real one. Other tests fix which patterns are taken and how positions and character classes
 * carry over beyond ASCII. The mirror must be filled from the same characters that the subject
 * points into before FindStart is called.
 */
#include <gtest/gtest.h>

#include <random>

#include "host/core/StringUtils.h"
#include "search/MatchPrefilter.h"

namespace {

using Character = RegularExpression::Character;
using Verdict = MatchPrefilter::Verdict;

/// A pattern in the first engine's syntax, from a small grammar of the constructs that the prefilter takes.
class PatternMaker {
public:
    // The generator is shared with the caller, so patterns and texts draw on one sequence, and it
    // must outlive the maker.
    explicit PatternMaker(std::mt19937& random) : fRandom(random) {}

    std::string Make() {
        std::string pattern = Pick(4) == 0 ? "(?i)" : "";
        return pattern + Sequence(2);
    }

private:
    size_t Pick(size_t count) { return fRandom() % count; }

    // At least one piece is added, so no group or alternative comes out empty.
    std::string Sequence(int depth) {
        std::string sequence;
        for (size_t i = 1 + Pick(3); i > 0; --i) sequence += Piece(depth);
        return sequence;
    }

    std::string Piece(int depth) {
        static const char* const kAssertions[] = {"^",   "$",     "\\b",   "\\B",    "\\A",
                                                  "\\z", "(?=a)", "(?!b)", "(?<=a)", "(?<! )"};
        // An assertion is returned without a repeat: the prefilter refuses repeated ones such as
        // "(?=a)*", and the generated test demands that every pattern be taken.
        if (Pick(8) == 0) return kAssertions[Pick(std::size(kAssertions))];
        return Atom(depth) + Repeat();
    }

    std::string Atom(int depth) {
        static const char* const kAtoms[] = {"a",   "b",   "A",    " ",           ",",       ";",
                                             "\\n", ".",   "[ab]", "[^a,]",       "\\w",     "\\s",
                                             "\\d", "\\W", "\\S",  "[[:alpha:]]", "\\x{e9}", "[a-c\\s]"};
        // Each group lowers depth by one, so from the 2 that Make passes, groups nest at most two
        // deep and the recursion ends.
        if (depth > 0 && Pick(4) == 0) {
            std::string group = Pick(2) == 0 ? "(" : "(?:";
            // Counting down puts "|" after each alternative but the last.
            for (size_t i = 1 + Pick(3); i > 0; --i) group += Sequence(depth - 1) + (i > 1 ? "|" : "");
            return group + ")";
        }
        return kAtoms[Pick(std::size(kAtoms))];
    }

    std::string Repeat() {
        // The three empty entries among eleven leave roughly a quarter of the atoms unrepeated.
        static const char* const kRepeats[] = {"", "", "", "*", "+", "?", "{2}", "{1,3}", "{2,}", "*?", "+?"};
        return kRepeats[Pick(std::size(kRepeats))];
    }

    std::mt19937& fRandom;
};

std::vector<Character> MakeText(std::mt19937& random, size_t length, bool wide) {
    static constexpr std::u32string_view kNarrow = U"aabbA ,;9_\n\f";
    // Holds letters, a line separator and a space beyond ASCII, and one character above 65535, for
    // which the prefilter may decline to answer.
    static constexpr std::u32string_view kWide = U"aab ,;\f\u00E9\u00C9\u2028\u00A0\u201C\U0001F600";
    const std::u32string_view alphabet = wide ? kWide : kNarrow;
    std::vector<Character> text(length);
    for (Character& c : text) c = static_cast<Character>(alphabet[random() % alphabet.size()]);
    return text;
}

/// A stretch of the text as the search shows it to the engine: what follows it sets the flags at its end.
RegularExpression::Subject MakeSubject(std::mt19937& random, const std::vector<Character>& text) {
    const auto size = static_cast<int32_t>(text.size());
    // Both ends may fall on the end of the text, so empty stretches occur too.
    const int32_t begin = static_cast<int32_t>(random() % (text.size() + 1));
    int32_t end = begin + static_cast<int32_t>(random() % (size - begin + 1));
    // The engine cannot be told that a word goes on past the end; the search makes up for that itself.
    if (end < size && RegularExpression::IsWordCharacter(static_cast<UTF32TextChar>(text[end]))) end = size;
    // The context starts either with the text or one character before begin, which is as far back
    // as the generated lookbehinds and word boundaries look.
    const int32_t context = random() % 2 == 0 ? 0 : std::max(0, begin - 1);
    RegularExpression::Subject subject{.context = text.data() + context,
                                       .begin = text.data() + begin,
                                       .end = text.data() + end,
                                       .contextStartsText = context == 0};
    // At the end of the text the defaults stand. Otherwise the flags describe text[end], and
    // endsWord always comes out true, because end has been moved to the end of the text if a word
    // character followed.
    if (end < size) {
        subject.endsText = false;
        subject.endsLine = RegularExpression::IsLineSeparator(static_cast<UTF32TextChar>(text[end]));
        subject.endsWord = !RegularExpression::IsWordCharacter(static_cast<UTF32TextChar>(text[end]));
    }
    return subject;
}

TEST(MatchPrefilter, FindsWhereTheEngineFindsTheFirstMatchOnGeneratedPatterns) {
    std::mt19937 random(11);
    PatternMaker maker(random);
    std::vector<RegularExpression::Group> groups;
    int answered = 0;
    for (int round = 0; round < 1500; ++round) {
        const std::string pattern = maker.Make();
        const RegularExpression regex(ToWide(pattern));
        const auto prefilter = MatchPrefilter::Make(ToWide(pattern));
        ASSERT_FALSE(regex.GetError()) << pattern;
        ASSERT_TRUE(prefilter) << pattern;
        for (int text = 0; text < 8; ++text) {
            // Texts 3 and 7 of the eight are wide, and lengths run from 1 to 40.
            const std::vector<Character> characters = MakeText(random, 1 + random() % 40, text % 4 == 3);
            PrefilterText mirror;
            // Gives each text its own number: round 2, text 5 makes 21.
            mirror.Mirror(characters, round * 8 + text);
            const RegularExpression::Subject subject = MakeSubject(random, characters);
            const auto [verdict, start] = prefilter->FindStart(mirror, characters, subject);
            if (verdict == Verdict::kCannotTell) continue;
            // Counted before the engine runs, so a search that it gives up as too complex is
            // included.
            ++answered;
            bool matched = false;
            try {
                matched = regex.Search(subject, groups);
            } catch (const RegularExpression::TooComplex&) {
                // Without an answer from the engine there is nothing to compare.
                continue;
            }
            // The check is one-sided: kMayStart without a match is allowed, kNoMatch with a match
            // is not. When it fails there was a match, so groups holds the range that the message
            // prints.
            ASSERT_TRUE(verdict == Verdict::kMayStart || !matched)
                << (subject.context - characters.data()) << " " << (subject.begin - characters.data()) << " "
                << (subject.end - characters.data()) << " " << subject.endsText << subject.endsLine << subject.endsWord
                << " match " << (groups.front().begin - characters.data()) << "-"
                << (groups.front().end - characters.data()) << " " << pattern << " -> " << prefilter->GetTranslation()
                << " in " << ToUTF8(WideString(characters.begin(), characters.end()));
            if (!matched) continue;
            // A line feed in the pattern stands for any line end, and a word character beyond ASCII, in the pattern
            // or in a class that holds some, for any such, as the prefilter reads them; otherwise the two agree.
            const auto holds = [&](const char* piece) { return pattern.find(piece) != std::string::npos; };
            const bool isWide = text % 4 == 3;
            const bool isLoose = holds("\\n") || holds("(?=") || holds("(?!") || holds("(?<") || holds("x{e9}") ||
                                 (isWide && (holds("\\d") || holds(":alpha:")));
            // A loose reading may report a start before the real match but never after it, since a
            // later one would make the search skip a hit.
            ASSERT_TRUE(isLoose ? start <= groups.front().begin : start == groups.front().begin)
                << pattern << " -> " << prefilter->GetTranslation() << " in "
                << ToUTF8(WideString(characters.begin(), characters.end()));
        }
    }
    // Of 1500 times 8, or 12000, texts more than two thirds must get an answer; otherwise the test
    // could pass on kCannotTell alone.
    EXPECT_GT(answered, 8000);
}

TEST(MatchPrefilter, TakesOnlyWhatItReadsAsTheEngineDoes) {
    const char* const kTaken[] = {R"((\w+\s?)+;)",  "(.*,){12}", R"(\b(?:one|two|three)\b)",
                                  "[^a-z]+",        "(?i)abc",   "a{2,5}?b",
                                  R"(\Q(a)\E)",     "(?i:a)b",   "(?#note)a",
                                  "a(?=b)",         "(?<=a)b",   R"((a)\1+)",
                                  R"((?=(a))(b)\2)"};
    // Several entries differ little from accepted ones: a group may be referred to after it closes
    // but not from within itself, and "(?i:a)b" is taken while "(?s)." is not.
    const char* const kRefused[] = {R"((a\1))",     R"((a)\10)",   R"((?i)(a)(?-i)\1)",
                                    R"((?=(a))\1)", "(?=(?<n>a))", "(?=a)*",
                                    "a\\b*",        "a++",         "a*+",
                                    R"(\p{L})",     "(?x) a",      R"(a\Z)",
                                    "(?s).",        R"(\X)",       R"(a\Kb)",
                                    "(?>a*)",       "(?|a)",       "a{,2}",
                                    "a{2000}",      "a\\",         "(?<n>a)b"};
    for (const char* pattern : kTaken) EXPECT_TRUE(MatchPrefilter::Make(ToWide(pattern))) << pattern;
    for (const char* pattern : kRefused) EXPECT_FALSE(MatchPrefilter::Make(ToWide(pattern))) << pattern;

    // True where a repeated group can itself match in several ways, as "(a|aa)+b" can split "aaa"
    // differently. A repeat of fixed text, as in "(ab)+c*", or a choice that is not repeated, as
    // in "a+b*(c|d)", does not count.
    const std::pair<const char*, bool> kRepeatsChoices[] = {
        {R"((\w+\s?)+;)", true}, {"(.*,){12}", true},  {"(?:a(b|c+))*", true}, {"(a|aa)+b", true},
        {"(ab)+c*", false},      {"a+b*(c|d)", false}, {"(?:a|b)c+", false},
    };
    for (const auto& [pattern, repeats] : kRepeatsChoices) {
        // The result of Make is used directly, so a pattern in this table must be one that the
        // prefilter takes.
        EXPECT_EQ(MatchPrefilter::Make(ToWide(pattern))->RepeatsChoices(), repeats) << pattern;
    }
}

TEST(MatchPrefilter, MapsPositionsThroughCharactersBeyondASCII) {
    const WideString text = U"\u00E9t\u00E9 \U0001F600 a\u2028b";
    const std::vector<Character> characters(text.begin(), text.end());
    PrefilterText mirror;
    mirror.Mirror(characters, 1);
    // The bound is inclusive because the position after the last character has to map back as
    // well.
    for (int32_t index = 0; index <= std::ssize(characters); ++index) {
        EXPECT_EQ(mirror.IndexOf(mirror.ByteOf(index)), index);
    }
    // Only the "t" at 1 lies in this range; the next one reaches the é at 2. The end is exclusive.
    EXPECT_FALSE(mirror.Holds(PrefilterText::kWide, 1, 2));
    EXPECT_TRUE(mirror.Holds(PrefilterText::kWide, 1, 3));
    // The character above 65535 stands at 4, so a range must end at 5 to hold it.
    EXPECT_FALSE(mirror.Holds(PrefilterText::kAstral, 0, 4));
    EXPECT_TRUE(mirror.Holds(PrefilterText::kAstral, 0, 5));

    // Beyond ASCII, classes and word boundaries are read as the engine reads them below 65536, case folding not.
    const auto subjectOf = [&](int32_t end) {
        return RegularExpression::Subject{
            .context = characters.data(), .begin = characters.data(), .end = characters.data() + end};
    };
    const auto startOf = [&](const char* pattern, int32_t end) {
        const auto [verdict, at] = MatchPrefilter::Make(ToWide(pattern))->FindStart(mirror, characters, subjectOf(end));
        return verdict == Verdict::kMayStart  ? std::to_string(at - characters.data())
               : verdict == Verdict::kNoMatch ? "none"
                                              : "cannot tell";
    };
    // The "a" at 6 is followed by U+2028, which "$" accepts as a line end.
    EXPECT_EQ(startOf("a$", 9), "6");
    // The é at 2 counts as a word character.
    EXPECT_EQ(startOf("\\w$", 3), "2");
    EXPECT_EQ(startOf("\\s\\S", 3), "none");
    EXPECT_EQ(startOf("\\w$", 9), "cannot tell");  // a character above 65535
    // The é before the "t" is a word character, so there is no boundary between them.
    EXPECT_EQ(startOf(R"(\bt)", 3), "none");
    // The é at 0 has "t" after it and the é at 2 has "t" before it, so neither has a boundary on
    // both sides.
    EXPECT_EQ(startOf(R"(\b\x{e9}\b)", 4), "none");
    EXPECT_EQ(startOf(R"(t\x{e9}\b)", 3), "1");
    EXPECT_EQ(startOf("(?i)T", 3), "cannot tell");

    // It looks for a match byte by byte: one that it finds within a character is none.
    const WideString quoted = U"a\u201C b";
    const std::vector<Character> quotedCharacters(quoted.begin(), quoted.end());
    PrefilterText quotedMirror;
    quotedMirror.Mirror(quotedCharacters, 2);
    const RegularExpression::Subject whole{.context = quotedCharacters.data(),
                                           .begin = quotedCharacters.data(),
                                           .end = quotedCharacters.data() + quotedCharacters.size()};
    // The quotation mark takes three bytes, and between them "\B" holds as well. The first place
    // between whole characters where it holds is 2, with the mark before it and the space after
    // it.
    const auto withinWords = MatchPrefilter::Make(U"\\B")->FindStart(quotedMirror, quotedCharacters, whole);
    EXPECT_EQ(withinWords.at - quotedCharacters.data(), 2);
}

}  // namespace
