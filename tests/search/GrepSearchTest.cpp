/*
 * Searches stories with grep patterns and compares the hits with written tables, with a plain
 * regular-expression search and with the same search run from the end back. SetContent and SetText
 * build a new story and set fStory and fAll, which the search helpers work on, so a test sets its
 * content before it searches. Hits and BackwardHits walk a range hit by hit and write the hits as
 * text, and ExpectHits demands the same text from both. Positions count whole characters, so an
 * emoji beyond U+FFFF takes one place. Other tests look at the captures kept for the thread,
 * pattern errors, reuse of compiled expressions, skipped positions and the escape table.
 */
#include <array>
#include <charconv>
#include <random>
#include <regex>
#include <thread>

#include "host/attribute/TextAttributeIDs.h"
#include "host/command/CmdUtils.h"
#include "host/core/ErrorUtils.h"
#include "host/text/ITextModelCmds.h"
#include "search/GrepSearch.h"
#include "search/SearchExpressionGenerator.h"
#include "search/Unescape.h"
#include "service/GrepContinuation.h"
#include "support/EngineTest.h"
#include "text/StoryBuilder.h"

namespace {

using standin::ContentPiece;
using standin::ItemContent;

class GrepSearchTest : public EngineTest {
protected:
    // An empty document is enough, as SetContent creates the stories straight in its database.
    GrepSearchTest() { Do(R"({"do": "open", "document": {}})"); }

    void SetContent(standin::ThreadContent content) {
        IDataBase* database = fWorkbench.documents.front().GetDataBase();
        fStory = InterfacePtr<ITextModel>(standin::CreateStory(database, {std::move(content)}));
        // Leaves out the last character of the primary thread, its closing paragraph end. For "ab"
        // the range is 0-2, and an empty match at 2 still counts.
        fAll = {0, fStory->GetPrimaryStoryThreadSpan() - 1};
    }

    void SetText(std::string_view text) { SetContent({{ToWide(text)}}); }

    std::optional<RangeData> Search(std::string_view typed, RangeData range, bool backward = false,
                                    GrepSensitivity sensitivity = {}) {
        // The width option goes into preparing the pattern as well as into the search, so both
        // take it from the same sensitivity.
        const WideString pattern = PrepareGrepFindString(ToWide(typed), sensitivity.width);
        return SearchForGrepText(fStory, pattern, sensitivity, range, backward);
    }

    /// Hit after hit, as "0-2 5-6", each search beginning where the last hit ended.
    std::string Hits(std::string_view typed, RangeData range, GrepSensitivity sensitivity = {}) {
        GrepSearcher searcher(fStory, PrepareGrepFindString(ToWide(typed), sensitivity.width), sensitivity);
        std::string hits;
        TextIndex refusedEmptyAt = kInvalidTextIndex;
        for (;;) {
            const auto hit = searcher.FindFirst(range, refusedEmptyAt);
            if (!hit) break;
            hits += (hits.empty() ? "" : " ") + std::to_string(hit->start) + "-" + std::to_string(hit->end);
            range.start = hit->end;
            refusedEmptyAt = hit->IsEmpty() ? hit->end : kInvalidTextIndex;
        }
        return hits;
    }

    /// The same from the end back, each search ending where the last hit began, and written in forward order.
    std::string BackwardHits(std::string_view typed, RangeData range, GrepSensitivity sensitivity = {}) {
        GrepSearcher searcher(fStory, PrepareGrepFindString(ToWide(typed), sensitivity.width), sensitivity);
        std::string hits;
        TextIndex refusedEmptyAt = kInvalidTextIndex;
        // A place gives at most two hits, an empty one and another.
        for (TextIndex most = 2 * (range.Length() + 1); most > 0; --most) {
            // The bound also ends a walk that makes no progress. A range of two characters has
            // three places and so allows six rounds.
            const auto hit = searcher.FindLast(range, refusedEmptyAt);
            if (!hit) break;
            hits.insert(0, std::to_string(hit->start) + "-" + std::to_string(hit->end) + (hits.empty() ? "" : " "));
            range.end = hit->start;
            refusedEmptyAt = hit->IsEmpty() ? hit->start : kInvalidTextIndex;
        }
        return hits;
    }

    struct Case {
        const char* pattern;
        const char* text;
        const char* hits;
    };

    void ExpectHits(std::initializer_list<Case> cases, GrepSensitivity sensitivity = {}) {
        // A failed expectation does not stop the loop, so one bad pattern leaves the rest of the
        // table checked. Each case gets a story of its own.
        for (const auto& [pattern, text, hits] : cases) {
            SetText(text);
            EXPECT_EQ(Hits(pattern, fAll, sensitivity), hits) << pattern << " in " << text;
            EXPECT_EQ(BackwardHits(pattern, fAll, sensitivity), hits) << pattern << " backward in " << text;
        }
    }

    InterfacePtr<ITextModel> fStory;
    RangeData fAll;
};

// "^" on "a\r\rb\r" is hit at 0, 2, 3 and 5: the last place is the empty line between the typed
// paragraph end and the one that closes the story. "a.b" shows that the dot stops at \r and \n but
// takes an emoji as a single character.
TEST_F(GrepSearchTest, FindsWhatTheSyntaxSays) {
    ExpectHits({
        {"abc|b", "ab", "1-2"},
        {"ab?c", "ac abc", "0-2 3-6"},
        {"ab{2,}", "ab abb abbb", "3-6 7-11"},
        {"ab{0,2}c", "ac", "0-2"},
        {"(?i)é\\w", "Éa éж", "0-2 3-5"},
        {"a.b", "a\rb a\nb a😀b", "8-11"},
        {"\\Aa|b\\z", "ab\rab", "0-1 4-5"},
        {"^", "a\r\rb\r", "0-0 2-2 3-3 5-5"},
        {"^$", "\ra\r\rb", "0-0 3-3"},
        {"\\B", "abc d", "1-1 2-2"},
        {"(?<=b)x*", "aaba", "3-3"},
    });
}

// For "^|a" on "ab\rb" the first hit is the empty one at 0. Refusing it makes the engine go on to
// the second alternative at the same place, which gives 0-1.
TEST_F(GrepSearchTest, EmptyMatchesCountWhereverPerlFindsThem) {
    ExpectHits({
        {"(?=x)", "xax", "0-0 2-2"},
        {"(?=\\d)", "12345", "0-0 1-1 2-2 3-3 4-4"},
        {"\\b", "ab cd", "0-0 2-2 3-3 5-5"},
        {"b?", "ab", "0-0 1-2 2-2"},
        {"b*", "abb", "0-0 1-3 3-3"},
        {"\\d*", "a1b", "0-0 1-2 2-2 3-3"},
        // Behind an empty hit a longer match may begin at the same place.
        {"a??", "aa", "0-0 0-1 1-1 1-2 2-2"},
        {"\\b|a", "aa", "0-0 0-1 1-2 2-2"},
        {"(?=a)|a", "aa", "0-0 0-1 1-1 1-2"},
        {"^|a", "ab\rb", "0-0 0-1 3-3"},
        {"$", "a\r\rb", "1-1 2-2 4-4"},
    });
}

// In "12340" the pattern "\d{1,3}?0+" cannot start at 0, since three digits reach no further than
// 123 and a 4 follows. From 1 it takes 234 and then the zero, hence 1-5. An assertion can fill one
// round of a count: "(?:C|\b){2}o" finds "Co" as the word edge, then the C, then the o.
TEST_F(GrepSearchTest, RepeatsOfLazyCountsAndOfAssertionsAndAstralCharactersAreReadAsPerlReadsThem) {
    ExpectHits({
        {"\\d{1,3}?0+", "12340 9100", "1-5 6-10"},
        {"a{2,3}?a*b", "aaaab", "0-5"},
        {"(?:C|\\b){2}o", "Co o", "0-2 3-4"},
        {"(?:\\b|x){3}y", "xy y", "0-2 3-4"},
        {"b(?:$)+", "ab\rb", "1-2 3-4"},
        {"(?:^)+a", "a\rba", "0-1"},
        {"^*a", "aa", "0-1 1-2"},
        // Above U+FFFF, characters whose low bits are those of a line separator are none.
        {"\u4E2D.\u6587", "\u4E2D\U00020085\u6587 \u4E2D\U00012028\u6587", "0-3 4-7"},
        {".$", "\U00022029\ra\U00010085b", "0-1 4-5"},
        // Extended grapheme clusters: a skin tone, a combining accent, a flag.
        {"\\X", "\U0001F44D\U0001F3FDe\u0301\U0001F1E9\U0001F1EA", "0-2 2-4 4-6"},
    });
}

// Under (?n) plain parentheses capture nothing, so in "(?n)(a)(?<b>b)\1" the reference means the
// named group, and "abb" is the hit. A count behind a property repeats the property: "\P{Lu}{2}"
// takes two characters.
TEST_F(GrepSearchTest, PerlsOwnSpellingsAreRead) {
    ExpectHits({
        {"a{,2}", "aaa", "0-2 2-3 3-3"},
        {"a\\Nb", "a\rb axb", "4-7"},
        {"\\o{101}\\101\\x{42}", "AAB", "0-3"},
        {"\\N{LATIN SMALL LETTER B}|\\N{U+63}", "abc", "1-2 2-3"},
        {"(?P<x>a)(?P=x)", "aaa", "0-2"},
        {"(?n)(a)(?<b>b)\\1", "abb", "0-3"},
        {"(?u)\\w(?iu:A)", "\u00C4a", "0-2"},
        {"\\p{L}{,2}w|\\P{Lu}{2}", "word", "0-1 1-3"},
    });
}

TEST_F(GrepSearchTest, CapturesOfAtomicPartsThatAreBacktrackedOverAreGone) {
    // Perl's answers: the group of a possessive or atomic part that the match gave up took no part.
    const std::pair<const char*, GrepCaptures> kCases[] = {
        {"(?:(b)?+|)b", {{1, 2}, {kInvalidTextIndex, kInvalidTextIndex}}},
        {"(?:(?>(b))|)b", {{1, 2}, {kInvalidTextIndex, kInvalidTextIndex}}},
        {"((.++)?+|\\B)+?the", {{1, 4}, {1, 1}, {kInvalidTextIndex, kInvalidTextIndex}}},
    };
    // The first pair of the captures is the hit itself, the others are its groups. In "ab" the
    // possessive (b)?+ first takes the b and leaves none for the b that must follow. The engine
    // falls back to the empty alternative, the b becomes the hit 1-2, and the group must read as
    // unset.
    for (const auto& [pattern, captures] : kCases) {
        // The pattern that opens with two parentheses needs the text with "the" in it: the hit is
        // 1-4 in "other", and its group 1 ends as the empty match of \B at 1.
        SetText(pattern[0] == '(' && pattern[1] == '(' ? "other curved" : "ab");
        ASSERT_TRUE(Search(pattern, fAll)) << pattern;
        EXPECT_EQ(GetThreadGrepMatchRanges(), captures) << pattern;
    }
}

// \r and \n each end a line. In "a\r\n" both the place between them, 2, and the one behind them,
// 3, are therefore empty lines for "^$". A pattern that spells out "\r\n" still takes the pair as
// 1-3.
TEST_F(GrepSearchTest, AParagraphEndBeforeALineEndEndsALineOfItsOwn) {
    ExpectHits({
        {"^\\n|\\r$", "a\r\nb\r", "1-2 2-3 4-5"},
        {"^$", "a\r\n", "2-2 3-3"},
        {"\\r\\n", "a\r\nb", "1-3"},
        {"(?x) a \\r \\n", "a\r\n", "0-3"},
        {"\\cM|\\x0D|\\o015", "a\rb\r", "1-2 3-4"},
        {"[\\x00-\\x1F]", "a\rb\n", "1-2 3-4"},
        {"[^\\x00-\\x7F]|[[:cntrl:]]+", "é\r\nb", "0-1 1-3"},
        {"[^\\r]+", "ab\rc", "0-2 3-4"},
        {"a\\sb|.", "a\rb\r", "0-3"},
    });
}

// A range that starts inside a word starts no line and no word. In 1-6, "ne tw", the pattern
// "^n|w$|e" finds just the e at 2-3, because the n follows an o and the w stands before one.
TEST_F(GrepSearchTest, AnchorsAndLookBehindsGoByTheStoryNotTheRange) {
    SetText("one two\rthree");
    for (const char* pattern : {"^.", ".$", "\\A.", ".\\z", "\\bn", "w\\b", "(?<!o)n"}) {
        EXPECT_EQ(Hits(pattern, {1, 6}), "") << pattern;
    }
    EXPECT_EQ(Hits("^n|w$|e", {1, 6}), "2-3");
    // The look-behind reads "one " although the range begins after it.
    EXPECT_EQ(Hits("(?<=one )t", {4, 6}), "4-5");
    EXPECT_EQ(Hits("o$", {4, 7}), "6-7");
    EXPECT_EQ(Hits("\\B", {0, 4}), "1-1 2-2");
    // The t that makes the word edge at 4 lies outside the range and still counts.
    EXPECT_EQ(Hits(" \\b", {0, 4}), "3-4");
    EXPECT_EQ(Hits("\\b.+", {0, 4}), "0-4");

    SetContent({{U"a"}, {.item = ItemContent{.kind = kFootnoteBoss, .threads = {{{U"note"}}}}}});
    // The last character of the story belongs to the footnote's thread, so the span around it is
    // that thread. Its closing paragraph end is left out below, as in fAll.
    const RangeData note = fStory->GetSpan(fStory->TotalLength() - 1);
    // \A and \z hold at the ends of the note's thread, not just at those of the whole story.
    EXPECT_EQ(Search("\\A.*note\\z", {note.start, note.end - 1}), (RangeData{note.start, note.end - 1}));
    // The range reaches up to where the note starts, yet that place begins no line of the primary
    // thread, so 0-0 is the one hit.
    EXPECT_EQ(Hits("^", {0, note.start}), "0-0");
}

// A typed straight quote also finds curly ones, alone and as a member of a class. As the end of a
// range it does not: "[!-']+" on "a#’" takes the # and leaves the quote. With a tilde before it,
// the quote means the straight one alone. A backslash takes the meaning from a tilde, so "\~t~t"
// finds the characters "~t" and then a tab.
TEST_F(GrepSearchTest, QuotesTildesAndIdeographsKnowWhetherTheyAreInAClass) {
    ExpectHits({
        {"'", "’'\"", "0-1 1-2"},
        {"'", "`’´′'‚", "1-2 4-5 5-6"},
        {"\"", "″“«\"", "1-2 2-3 3-4"},
        {"a'[bc]", "a’c", "0-3"},
        {"[x\"]+", "x“»y", "0-3"},
        {"[]']+", "]’", "0-2"},
        {"[[:digit:]']+", "1’", "0-2"},
        {"[!-']+", "a#’", "1-2"},
        {"\\Q(\"\\E", "(“", "0-2"},
        {"\\\"|\\'", "“\"’'", "1-2 3-4"},
        {"~\"", "“\"", "1-2"},
        {"~Q.~Z", "\"a\"“b”", "3-6"},
        {"\\~t~t", "~t\t", "0-3"},
        {"\\\\~t", "\\\t", "0-2"},
        {"[a]~i[b]", "a漢b", "0-3"},
        {"[a~i]+", "a漢b", "0-2"},
    });
}

TEST_F(GrepSearchTest, UnicodePropertiesMeanWhatTheyMeanInPerl) {
    // The scripts stand apart so that the hits can be read off: Latin at 0-3, 4-8 and 12-14,
    // digits at 9-11, the comma at 14, Greek at 16-21 and Han at 22-24. The é is one character, as
    // the 5 places of the Greek word show for its accented letter too.
    SetText("The Élan 12 ab, Ωμέγα 漢字");
    const std::pair<const char*, const char*> cases[] = {
        {"\\p{L}+", "0-3 4-8 12-14 16-21 22-24"},
        {"[\\p{L}]+|\\pN+", "0-3 4-8 9-11 12-14 16-21 22-24"},
        {"\\p{Lu}|\\p{ Uppercase Letter }", "0-1 4-5 16-17"},
        {"\\p{P}|\\p{Punctuation}|\\p{gc=P}", "14-15"},
        {"\\p{Greek}+|\\p{Han}+", "16-21 22-24"},
        {"\\p{Script=Latin}+", "0-3 4-8 12-14"},
        {"\\p{IsGreek}\\p{InGreek}", "16-18 18-20"},
        {"\\p{L&}+", "0-3 4-8 12-14 16-21"},
        {"\\P{L}+|\\p{^L}", "3-4 8-12 14-16 21-22"},
        {"[^\\p{L}\\s]+", "9-11 14-15"},
        {"[\\P{L}\\p{Lu}]+", "0-1 3-5 8-12 14-17 21-22"},
        {"(?i)\\p{Lu}+", "0-3 4-8 12-14 16-21"},
        {"\\p{Lu}(?i)\\p{Lu}", "0-2 4-6 16-18"},
        {"(?i)\\P{Lu}+", "3-4 8-12 14-16 21-24"},
        {"(?i)[\\p{Greek}]+", "16-21"},
    };
    // An option set midway counts from where it stands: in "\p{Lu}(?i)\p{Lu}" the first letter
    // must be a capital and the second may be either, which gives "Th", "Él" and "Ωμ".
    for (const auto& [pattern, hits] : cases) EXPECT_EQ(Hits(pattern, fAll), hits) << pattern;
    // An unknown property makes the whole pattern an error.
    EXPECT_TRUE(GetGrepPatternError(U"\\p{Nonesuch}"));

    // Perl's own names, and what a property of one case stands for where case is ignored.
    ExpectHits({
        {"(?i)\\p{Lt}+|(?i)\\p{Upper}+", "aǅⅫª 1", "0-4"},
        {"(?i)\\p{Lu}+", "aĸ ª", "0-2"},
        {"(?i:\\p{Lt})\\p{Lt}|\\P{Lu}(?i)x", "aǅ ǅa ax", "0-2 6-8"},
        {"\\p{PosixAlpha}+|\\p{XPosixDigit}+", "aé1١", "0-1 2-4"},
        {"\\p{XDigit}+|[\\p{PosixPunct}]+", "aF9١g!{~é", "0-3 5-8"},
        {"\\p{Halfwidth_and_Fullwidth_Forms}", "ｱア", "0-1"},
    });

    // The engine sees the story folded, and so do the classes and what they leave out.
    ExpectHits({{"\\p{Katakana}+", "カタ かた", "0-2 3-5"},
                {"\\p{ASCII}+", "ａｂ ab", "0-5"},
                {"\\P{Katakana}+|[^\\p{Katakana}]+", "カかa", "2-3"},
                {"\\P{Latin}+|\\p{^Latin}+", "ａa1", "2-3"}},
               {.width = false, .kana = false});
}

// [[:punct:]] takes ASCII symbols such as = and | along with the comma, but not the euro sign.
// With case ignored, [[:upper:]] finds the a in "한ひ日a1" and passes over the Hangul, kana and Han
// characters, which have no case.
TEST_F(GrepSearchTest, WordCharactersAndPosixClassesAreThoseOfPerl) {
    ExpectHits({
        // Spacing marks, connector punctuation and letters of other categories carry a word on.
        {"\\w+", "हिन्दी مَرْحَبًا a‿b Ⓐ1_", "0-6 7-16 17-20 21-24"},
        {"\\W", "कि ⅻ", "2-3"},
        {"\\b\\w", "कि ⅻ", "0-1 3-4"},
        {"\\w\\B", "कि ab", "0-1 3-4"},
        {"[[:word:]]+|[^\\w ]", "a_b ⓐ!", "0-3 4-5 5-6"},
        {"[[:alpha:]]+", "aⓑ1 कि", "0-2 4-6"},
        {"[[:punct:]]", "a=b|c,d€", "1-2 3-4 5-6"},
        {"[[:^punct:]]+", "a=b", "0-1 2-3"},
        {"[[:upper:]]|[[:lower:]]", "Aⓑ日", "0-1 1-2"},
        {"[[:digit:]]+|[[:xdigit:]]", "١٢ f", "0-2 3-4"},
        {"[[:space:]]+|[[:cntrl:]]", "a\u2003b\x01", "1-2 3-4"},
        // Where case is ignored, the case classes hold what has case, and only that.
        {"(?i)[[:upper:]]", "한ひ日a1", "3-4"},
        {"(?i)[[:lower:]]+|(?i)[^[:upper:][:digit:]]", "Ab日1", "0-2 2-3"},
        {"(?i)[a-c-]|(?i)[[:upper:]-]", "B-x", "0-1 1-2 2-3"},
    });
}

// Since ß folds to ss, a hit may be shorter or longer than the pattern: "STRASSE" has seven
// letters and takes the six of "Straße" as 0-6. "sss" takes "sß" as well as "ßs", two characters
// each.
TEST_F(GrepSearchTest, IgnoredCaseFoldsToMoreCharactersAsPerlDoes) {
    ExpectHits({
        {"(?i)STRASSE", "Straße strasse STRAẞE", "0-6 7-14 15-21"},
        {"(?i)ß", "ss SS ſs ẞ s", "0-2 3-5 6-8 9-10"},
        {"(?i)sss", "sß ßs", "0-2 3-5"},
        {"(?i)fi|(?i)ﬄ", "ﬁ FI ﬀl", "0-1 2-4 5-7"},
        {"(?i)\\QFI.\\E", "fi. ﬁ.", "0-3 4-6"},
        {"(?i)ss+|(?i)\\Qfs\\E+", "sss ß fss", "0-3 6-9"},
        // A class tries its members' folds first.
        {"(?i)[ßa]|(?i)[a-zﬁ]", "SS fi", "0-2 3-5"},
        {"(?i)[ß]+|(?i)[^ﬁ]", "ssss FI", "0-4 4-5 5-6 6-7"},
        // Within a look-behind, which must keep its length, characters fold one to one.
        {"(?i)(?<=ss)x|(?i)(?<![ß])y", "ssx ßy y", "2-3 7-8"},
        // A character cannot be split, nor folded across a group.
        {"(?i)s(s)", "ß", ""},
        {"(?i)as", "aß", ""},
        {"s{2}", "ß", ""},
    });
    // A long run is written stretch by stretch, where every way of reading it would be too many.
    const std::string manyS = "(?i)" + std::string(60, 's');
    std::string manySharpS;
    // ß takes two bytes in UTF-8, so the text is joined from strings and not filled with a single
    // char as the pattern is.
    for (int i = 0; i < 30; ++i) manySharpS += "ß";
    // Sixty letters s pair up into thirty ß, so the hit is thirty characters long.
    ExpectHits({{manyS.c_str(), manySharpS.c_str(), "0-30"}});
}

// Folding makes full-width letters equal to ASCII ones but must not turn them into syntax. The
// full-width parentheses and plus in the fifth pattern are plain characters and find "(a+)" at
// 3-7. Within the braces of a repeat a full-width 2 does count as the number, so two letters are
// taken, 1-3.
TEST_F(GrepSearchTest, FoldingLeavesTheSyntaxAlone) {
    ExpectHits(
        {
            {"(?i)(?:a)(?=b)", "Ａｂ", "0-1"},
            {"(?<=a)[[:alpha:]]{２}", "ａｂc", "1-3"},
            {"[.]\\-\\x{41}\\.", "．－Ａ．", "0-4"},
            {"（\\x{FF41}＋）", "aa (a+)", "3-7"},
            {"\\Q（\\E\\d 1", "(２　１", "0-4"},
            {"[Ａ-Ｃ]+", "ABＣD", "0-3"},
            {"[ -~]+", "漢a＿", "1-3"},
            {"[ｶ-ｸ]+", "かキｸけ", "0-3"},
        },
        {.width = false, .kana = false});
    ExpectHits({{"a|カ", "ａかｶ", ""}});
}

// "abc" gives 1-6: the hit spans the soft hyphen and the joiner between its letters but not the
// soft hyphens at either side. Look-behinds and word edges look past them too. The first b is
// followed by c behind a zero-width space, so it ends no word, and only the b at 8 is hit.
TEST_F(GrepSearchTest, InvisibleCharactersAreSteppedOverUnlessNamed) {
    ExpectHits({
        {"abc", "\u00ADa\u00ADb\u200Dc\u00AD", "1-6"},
        {"\\x{00ad}", "a\u00ADb", "1-2"},
        {"\\o255", "a\u00ADb", "1-2"},
        {"(?<=a)b\\b", "a\u200Bb\u200Bc a\u200Bb", "8-9"},
        {"a\\sb", "a\ab", "0-3"},
        {"ab", "a\ab", "0-3"},
    });
}

TEST_F(GrepSearchTest, EveryCharacterSteppedOverIsFoundWhereThePatternNamesIt) {
    for (const UTF32TextChar c : {U'\0', U'\3', U'\7', U'\x16', U'\xAD', U'\u200B', U'\u200C', U'\u200D', U'\uFEFF'}) {
        std::array<char, 8> digits{};
        // to_chars writes no terminating zero, so the digits end at the returned pointer. U+00AD
        // gives "ad" and the escape "\x{ad}".
        char* end = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<uint32_t>(c), 16).ptr;
        const std::string escape = "\\x{" + std::string(digits.data(), end) + "}";
        // Kept as a std::string with its length, because for U+0000 a C string would end before
        // the character.
        const std::string literal = ToUTF8(WideString{c});
        SetContent({{U"a" + WideString{c} + U"b"}});
        SCOPED_TRACE(escape);
        // The character may be stepped over, typed, or taken by a class. The three ways must give
        // the same hit, 0-3, so naming it must not make the engine lose its place.
        for (const std::string& pattern : {std::string("ab"), "a" + literal + "b", "a[" + escape + "]b",
                                           std::string("a[\\x{0}-\\x{1F}\\x{AD}-\\x{FEFF}]b")}) {
            EXPECT_EQ(Hits(pattern, fAll), "0-3") << pattern;
        }
        // On its own the character is the hit, 1-2, and must not be stepped over, with case
        // ignored as well and in both directions.
        for (const std::string& pattern : {escape, literal, "[" + escape + "]", "(?i)" + escape}) {
            EXPECT_EQ(Hits(pattern, fAll), "1-2") << pattern;
            EXPECT_EQ(BackwardHits(pattern, fAll), "1-2") << pattern;
        }
    }
}

TEST_F(GrepSearchTest, CapturesBelongToTheHitReported) {
    SetText("xa\u00ADb\u00AD ab");
    ASSERT_TRUE(Search("(?<=(x))(a)(z)?(b)", fAll));
    // The first pair is the hit. Group 1 lies before it, since the look-behind caught the x. Group
    // 2 reaches to 3 because the soft hyphen at 2 goes with the a in front of it, and the unused
    // (z)? has no range.
    const GrepCaptures captures{{1, 4}, {0, 1}, {1, 3}, {kInvalidTextIndex, kInvalidTextIndex}, {3, 4}};
    EXPECT_EQ(GetThreadGrepMatchRanges(), captures);

    // A search that is told to keep the previous captures finds its space and leaves those of the
    // last search in place.
    EXPECT_TRUE(SearchForwardForGrepText(fStory, U" ", {}, fAll, CaptureRecording::kKeepPrevious));
    // Captures belong to a thread, so a new one starts with none and cannot disturb those of this
    // thread.
    std::thread([] { EXPECT_TRUE(GetThreadGrepMatchRanges().empty()); }).join();
    EXPECT_EQ(GetThreadGrepMatchRanges(), captures);

    // The match at 2 is refused for its kind of break.
    SetContent({{U"a"}, {U"\r", {.attributes = {{kTextAttrBreakKindBoss, int32_t(BreakKind::kPage)}}}}, {U"b\rc"}});
    EXPECT_EQ(Search("(.)~P", fAll, true), (RangeData{0, 2}));
    // Group 1 must be the a at 0-1, not the b at 2-3 from the refused match.
    EXPECT_EQ(GetThreadGrepMatchRanges(), (GrepCaptures{{0, 2}, {0, 1}}));
}

TEST_F(GrepSearchTest, MarkersOfOneCharacterAreToldApart) {
    // Both kinds of page number are the same marker character in the text; the attribute alone
    // tells them apart.
    const auto pageNumber = [](PageNumberKind kind) {
        return ContentPiece{{kTextChar_ObjectMarker}, {.attributes = {{kTextAttrPageNumberBoss, int32_t(kind)}}}};
    };
    // Each item takes one position: two page numbers at 0 and 1, the variable at 2, the endnote at
    // 3, the footnote at 4, the note at 5, the index marker at 6 and the column break at 7. Then
    // come "ab", an ordinary paragraph end at 10 and the c at 11.
    SetContent({pageNumber(PageNumberKind::kCurrent),
                pageNumber(PageNumberKind::kNext),
                {.item = ItemContent{.kind = kTextVariableBoss, .variableName = "Author"}},
                {.item = ItemContent{.kind = kEndnoteAnchorBoss}},
                {.item = ItemContent{.kind = kFootnoteBoss, .threads = {{}}}},
                {.item = ItemContent{.kind = kNoteBoss, .threads = {{}}}},
                {.item = ItemContent{.kind = kIndexMarkerBoss}},
                {U"\r", {.attributes = {{kTextAttrBreakKindBoss, int32_t(BreakKind::kColumn)}}}},
                {U"ab\rc"}});
    const std::pair<const char*, const char*> cases[] = {
        {"~#", "0-1 1-2"}, {"~=", "0-1"}, {"(~=)~>", "0-2"}, {"~<", ""},      {".~U", "2-4"},   {"~F", "4-5"},
        {"~I", "6-7"},     {"~C", "7-8"}, {"~P", ""},        {"~b", "10-11"}, {"b+~b", "9-11"}, {"~p", "7-8 10-11"},
    };
    // ~# takes either page number and ~= the current one alone. In the same way ~p takes the
    // column break as well as the ordinary paragraph end, while ~b takes just the latter.
    for (const auto& [pattern, hits] : cases) EXPECT_EQ(Hits(pattern, fAll), hits) << pattern;
}

TEST_F(GrepSearchTest, EveryMarkerOfAPatternIsChecked) {
    const auto breakOf = [](BreakKind kind) {
        return ContentPiece{U"\r", {.attributes = {{kTextAttrBreakKindBoss, int32_t(kind)}}}};
    };
    const ContentPiece column = breakOf(BreakKind::kColumn);
    const ContentPiece page = breakOf(BreakKind::kPage);
    // The positions are a 0, column break 1, b 2, page break 3, c 4, column breaks 5 and 6, page
    // break 7 and d 8. All breaks are the same "\r" in the text, so a match on characters alone
    // would confuse them.
    SetContent({{U"a"}, column, {U"b"}, page, {U"c"}, column, column, page, {U"d"}});
    const std::pair<const char*, const char*> cases[] = {
        {"(a)~Cb~C", ""},
        {"(a)~Cb~P", "0-4"},
        {"a~Cb~C", ""},
        {"(a)~P", ""},
        {"(a)(~C)(b)(~P)", "0-4"},
        // Wherever the engine takes a marker: behind classes, alternatives, groups and repeats, and in look-arounds.
        {"(a|x)~C", "0-2"},
        {"[ab]~P", "2-4"},
        {"(?:a)~C", "0-2"},
        {"b~P|a~C", "0-2 2-4"},
        {"\\w+~P", "2-4"},
        {"a(?=~C)", "0-1"},
        {"(?<=~P)c", "4-5"},
        {"(?<x>c)~C~C\\k<x>?~P", "4-8"},
        // Alternatives of single markers, and classes of them, negated ones too.
        {"~C|~P", "1-2 3-4 5-6 6-7 7-8"},
        {"[~C~P]", "1-2 3-4 5-6 6-7 7-8"},
        {"a(~P|~C)b", "0-3"},
        {"[^~C]", "0-1 2-3 3-4 4-5 7-8 8-9"},
        // A repeat holds markers of its kind alone, and gives back the others.
        {"~C+", "1-2 5-7"},
        {"(~C)+", "1-2 5-7"},
        {"~C{2}", "5-7"},
        {"~C+~P", "5-8"},
        {"[^~C]+", "0-1 2-5 7-9"},
        {"(c)~C\\1", ""},
    };
    // "~C+" from 5 could run over three equal characters, but the one at 7 is a page break, so the
    // hit must shrink to 5-7. "~C+~P" then takes all three, 5-8.
    for (const auto& [pattern, hits] : cases) EXPECT_EQ(Hits(pattern, fAll), hits) << pattern;
}

TEST_F(GrepSearchTest, ChunkBordersNeitherHideNorCutAMatch) {
    // Each start makes the five characters "abbbb" straddle a multiple of 20000: from 19998 they
    // reach to 20003.
    for (const TextIndex start : {19998, 39998, 59999}) {
        SetText(std::string(start, '.') + "abbbb" + std::string(25000, '.'));
        // The second and third alternatives cannot match between two dots. They would give extra
        // hits if a border within the text were taken for a word edge or a line end.
        EXPECT_EQ(Hits("a[b]+|\\.\\b\\.|\\.$\\.", fAll), std::to_string(start) + "-" + std::to_string(start + 5));
    }
    // A match as long as the whole range must come back in one piece, across all borders.
    EXPECT_EQ(Search("^.+$", fAll), fAll);
    EXPECT_EQ(Search("$", fAll), (RangeData{fAll.end, fAll.end}));
}

TEST_F(GrepSearchTest, ALookAheadSeesTheWholeRange) {
    // The first a is at 0 and the z at 50001. The second a is at 80003, with 45000 letters b up to
    // the end and no z behind it. Each look-ahead below therefore has to read tens of thousands of
    // characters before it can answer.
    SetText("a" + std::string(50000, 'b') + "z " + std::string(30000, 'c') + "a" + std::string(45000, 'b'));
    EXPECT_EQ(Hits("a(?=.*z)", fAll), "0-1");
    EXPECT_EQ(Hits("a(?!.*z)", fAll), "80003-80004");
    EXPECT_EQ(Hits("a(?=b{45000}$)", fAll), "80003-80004");
    EXPECT_EQ(Hits("a(?=(b)\\1*z)", fAll), "0-1");
}

TEST_F(GrepSearchTest, BackwardGivesTheForwardHitsInReverseAndFollowsEdits) {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "ab ";
    SetText(text);
    RangeData range = fAll;
    // The 3000 words take three places each, so the last one starts three before the end and each
    // hit is expected three places further forward.
    for (TextIndex start = fAll.end - 3; start >= 0; start -= 3) {
        ASSERT_EQ(Search("\\w+", range, true), (RangeData{start, start + 2}));
        range.end = start;
    }
    // A range that ends inside a word cuts the hit, 3-4, while one that takes in the space gives
    // the whole word, 3-5.
    EXPECT_EQ(Search("\\w+", {0, 4}, true), (RangeData{3, 4}));
    EXPECT_EQ(Search("\\w+", {0, 6}, true), (RangeData{3, 5}));

    // Putting an x in place of the first space joins two words into "abxab". An answer from text
    // read before the edit would still be 3-5 and not 0-5.
    CmdUtils::ProcessCommand(InterfacePtr<ITextModelCmds>(fStory)->ReplaceCmd({2, 3}, U"x"));
    EXPECT_EQ(Search("\\w+", {0, 6}, true), (RangeData{0, 5}));
}

TEST_F(GrepSearchTest, BackwardGivesTheForwardHitsInReverseOnRandomText) {
    // The letter a stands twice to make hits more frequent. The soft hyphen and the paragraph end
    // are there because they are stepped over and end lines.
    constexpr std::u32string_view kAlphabet = U"aab \r\u00AD";
    const char* const kPatterns[] = {"a+",   "b*a",     "^a",  "a$",   "\\ba",   "b\\b", "(?<=a)b",
                                     "a|ab", "[ab]{2}", ".a",  "\\Bb", "a(?=b)", "^.+$", "(a)\\1",
                                     "a*",   "(?=a)",   "\\b", "b?",   "(?!a)",  "$"};
    // The fixed seed and the plain remainder give the same texts in each run and on each platform,
    // so a failure can be repeated.
    std::mt19937 random(3);
    for (int32_t round = 0; round < 300; ++round) {
        std::u32string text(1 + random() % (round % 10 == 0 ? 400 : 40), U' ');
        for (char32_t& c : text) c = kAlphabet[random() % kAlphabet.size()];
        SetContent({{WideString(text.begin(), text.end())}});
        for (const char* pattern : kPatterns) {
            // Stops at the first difference, with the text in the message, instead of reporting it
            // for hundreds of rounds.
            ASSERT_EQ(BackwardHits(pattern, fAll), Hits(pattern, fAll))
                << pattern << " in " << ToUTF8(WideString(text.begin(), text.end()));
        }
    }
}

/// The hits of a plain search of the text without its soft hyphens, placed in the text that has them.
std::string ReferenceHits(const std::u32string& text, const char* pattern) {
    std::string stripped;
    std::vector<TextIndex> positions;
    for (size_t at = 0; at < text.size(); ++at) {
        // Soft hyphens are dropped as grep search steps over them, and positions remembers where
        // each kept character stood. For "a", soft hyphen, "b" the kept text is "ab" and the
        // positions are 0 and 2.
        if (text[at] == U'\u00AD') continue;
        // Narrowing to char keeps the character because the callers' alphabets hold nothing but
        // ASCII beside the soft hyphen.
        stripped += static_cast<char>(text[at]);
        positions.push_back(static_cast<TextIndex>(at));
    }
    std::string hits;
    // With multiline, ^ and $ hold at line ends within the text too, as they do in a story.
    const std::regex regex(pattern, std::regex::ECMAScript | std::regex::multiline);
    for (auto it = std::sregex_iterator(stripped.begin(), stripped.end(), regex); it != std::sregex_iterator(); ++it) {
        const size_t first = it->position();
        // Takes the last character of the match, not the place behind it, so that a soft hyphen
        // following the hit stays outside. "ab" in the example above gives 0-3. An empty match has
        // no last character, so the patterns passed in must take at least one.
        const size_t last = first + it->length() - 1;
        hits +=
            (hits.empty() ? "" : " ") + std::to_string(positions[first]) + "-" + std::to_string(positions[last] + 1);
    }
    return hits;
}

TEST_F(GrepSearchTest, FindsWhatAPlainSearchFindsInRandomText) {
    constexpr std::u32string_view kAlphabet = U"aab -\r\n\u00AD";
    // None of these patterns can match nothing, as ReferenceHits requires.
    const char* const kPatterns[] = {"a+",      "b*a",      "^a",      "a$",        "\\ba",   "b\\b",   "a|ab",
                                     "[ab]{2}", ".a",       "\\Bb",    "a(?=b)",    "^.+$",   "(a)\\1", "a.*b",
                                     "-\\w+",   "[^a\\s]+", "(a|b-)+", "\\w+\\s*$", "a{2,3}", "(?!a)b"};
    std::mt19937 random(5);
    for (int32_t round = 0; round < 200; ++round) {
        // Every twentieth text may grow to 50000 characters, long enough to pass the borders
        // probed above. The others stay short, so that the message can show them.
        std::u32string text(1 + random() % (round % 20 == 0 ? 50000 : 60), U' ');
        for (char32_t& c : text) c = kAlphabet[random() % kAlphabet.size()];
        SetContent({{WideString(text.begin(), text.end())}});
        for (const char* pattern : kPatterns) {
            ASSERT_EQ(Hits(pattern, fAll), ReferenceHits(text, pattern))
                << pattern << " in " << (text.size() < 100 ? ToUTF8(WideString(text.begin(), text.end())) : "");
        }
    }
}

TEST_F(GrepSearchTest, RepeatsWithinRepeatsAnswerWhereAMatchCanBeProvedOrRuledOut) {
    std::string words;
    for (int i = 0; i < 60; ++i) words += "word" + std::to_string(i) + " ";
    // Both paragraphs hold the same sixty words, but only the second ends in a semicolon. A nested
    // repeat such as "(\w+\s?)+;" can split the first in a vast number of ways, all of which fail.
    // The run of forty letters a does the same to "(a*)*b".
    const std::string text = words + ".\r" + words + "end;\r" + std::string(40, 'a');
    SetText(text);
    // This paragraph end stands right behind the semicolon, so it is the end of a hit that takes
    // the semicolon, and second is the start of that paragraph. The text is ASCII, so byte offsets
    // serve as story positions.
    const auto last = static_cast<TextIndex>(text.rfind('\r'));
    const auto second = static_cast<TextIndex>(text.find('\r') + 1);
    const std::string kFound[][2] = {
        {"(\\w+\\s?)+;", std::to_string(second) + "-" + std::to_string(last)},
        // Look-arounds and references, which the proof reads more loosely than the engine.
        {"(?=\\w)(\\w+\\s?)+;", std::to_string(second) + "-" + std::to_string(last)},
        {"(\\w+\\s?)+;(?!x)", std::to_string(second) + "-" + std::to_string(last)},
        {"(\\w+\\s?)+;(?=\\s)", std::to_string(second) + "-" + std::to_string(last)},
        {"(?<=d)(\\w+\\s?)+;", std::to_string(second + 4) + "-" + std::to_string(last)},
        {"(\\w)\\1(\\w+\\s?)+;", ""},
        {"(\\w+) \\1(\\w+\\s?)+;", ""},
        {"(a*)*b", ""},
        // Beside a look-around that the nested repeats cannot meet: the engine is shown only where a match starts.
        {"(\\w+\\s?)+;(?!\\s)", ""},
        {"(\\w+\\s?)+$(?<=\\.)", ""},
        {"(\\w+\\s?)+d(?=;)", std::to_string(second) + "-" + std::to_string(last - 1)},
        {"(?i)(?:\\s+|\\p{Lu}+)+\\$", ""},
        {"(.*d){12}", "0-" + std::to_string(words.rfind('d') + 1) + " " + std::to_string(second) + "-" +
                          std::to_string(second + words.size() + 3)},
    };
    for (const auto& [pattern, hits] : kFound) {
        EXPECT_EQ(Hits(pattern, fAll), hits) << pattern;
        // An engine that gives up also reports no hit, so the hits alone could pass for the wrong
        // reason. The error code shows that the answer was really reached.
        EXPECT_EQ(ErrorUtils::ZQGetGlobalErrorCode(), kSuccess) << pattern;
    }
}

TEST_F(GrepSearchTest, LongAlternationsFindWhatAPlainSearchFinds) {
    // Words that begin alike, in an order where a shorter one comes before a longer one, and the other way round.
    const std::vector<std::string> kWords = {"ab", "abc", "a",  "abcd", "ba", "b",  "bab", "cab", "c",   "ca",
                                             "ac", "bc",  "cb", "aa",   "bb", "cc", "aab", "ccb", "bca", "x"};
    std::string alternation;
    // The first alternative that fits wins, not the longest: in "abc" the bare alternation takes
    // "ab" and then "c". Between word edges "ab" fails there, and the engine has to go on to
    // "abc". Sharing common beginnings must not change that order.
    for (const std::string& word : kWords) alternation += (alternation.empty() ? "" : "|") + word;
    // The three forms put the alternation between word edges, in a group with something optional
    // behind it, and on its own.
    const std::string kPatterns[] = {"\\b(?:" + alternation + ")\\b", "(" + alternation + ")c?", alternation};
    constexpr std::u32string_view kAlphabet = U"abc x-\r";
    std::mt19937 random(3);
    for (int round = 0; round < 40; ++round) {
        std::u32string text(1 + random() % (round % 10 == 0 ? 30000 : 200), U' ');
        for (char32_t& c : text) c = kAlphabet[random() % kAlphabet.size()];
        SetContent({{WideString(text.begin(), text.end())}});
        for (const std::string& pattern : kPatterns) {
            ASSERT_EQ(Hits(pattern, fAll), ReferenceHits(text, pattern.c_str())) << pattern;
        }
    }
}

TEST_F(GrepSearchTest, BadPatternsFindNothingAndSayWhy) {
    // A backslash at the very end stands for itself, so "a\" is hit as 0-2.
    ExpectHits({{"(a", "(a", ""}, {"[a", "[a", ""}, {"ab\\2", "aba", "0-3"}, {"a\\", "a\\", "0-2"}});
    // The reference counts the characters as they are typed, not as they are written for the engine.
    ExpectHits({{"ａ\\1", "aa ａａ", "0-2 3-5"}, {"ａb\\2", "aba ａｂａ", "0-3 4-7"}}, {.width = false});
    EXPECT_TRUE(GetGrepPatternError(U"(a"));
    EXPECT_FALSE(GetGrepPatternError(U"ab\\2"));
    // A pattern that cannot be read is told through GetGrepPatternError and leaves the global
    // error code alone.
    EXPECT_EQ(ErrorUtils::ZQGetGlobalErrorCode(), kSuccess);

    // A reference to a group within a look-around leaves the engine on its own, and its repeats within repeats take
    // it exponential time. One to a group that the proof reads is ruled out at once.
    SetText(std::string(40, 'a') + "!");
    // The exclamation mark at the end keeps the forty letters from reaching "$". The answer must
    // come without an error, although the nested \w+ could divide them in very many ways.
    EXPECT_FALSE(Search("(\\w+\\w+)+\\1$", fAll));
    EXPECT_EQ(ErrorUtils::ZQGetGlobalErrorCode(), kSuccess);
    EXPECT_FALSE(Search("(?=(a))(\\w+\\w+)+\\1$", fAll));
    // Here no hit means that the search was broken off, and the error code is what tells a caller
    // so.
    EXPECT_NE(ErrorUtils::ZQGetGlobalErrorCode(), kSuccess);
}

TEST_F(GrepSearchTest, APatternIsCompiledAgainOnlyForOtherOptions) {
    auto& generator = GetThreadSearchExpressionGenerator();
    const auto first = generator.GetExpression(nullptr, U"a", {});
    // The same text and options must give back the very expression compiled before; a difference
    // in the kana option alone must give another one.
    EXPECT_EQ(generator.GetExpression(nullptr, U"a", {}), first);
    EXPECT_NE(generator.GetExpression(nullptr, U"a", {.kana = false}), first);
}

TEST_F(GrepSearchTest, TheNextSearchSkipsOnlyWhatTheAnchorRulesOut) {
    // Two lines, the second starting at 12, and the range ending at 16. From 1, "^d" can next
    // match at a line start, so 12 is the answer, and "\Ad" cannot match again, so the search goes
    // straight to 16. Where the anchor is optional, escaped or in one alternative alone, nothing
    // can be ruled out and the position comes back as it was.
    SetText("don't go-go\rnext");
    const struct {
        const char32_t* pattern;
        TextIndex position;
        TextIndex next;
    } cases[] = {
        {U"^d", 1, 12},     {U"(^d)", 1, 12},  {U"^.+\n", 12, 12}, {U"^", 12, 16},    {U"$", 11, 12},
        {U"t$", 5, 11},     {U"t\\$", 5, 5},   {U"][^a]", 1, 1},   {U"^d\\r", 1, 1},  {U"^d|o$", 1, 1},
        {U"(^| )d", 1, 1},  {U"(^d)?o", 2, 2}, {U"\\Ad", 1, 16},   {U"\\b\\w", 1, 5}, {U"\\bgo", 8, 8},
        {U"\\bd\\s", 1, 1}, {U"^d", 17, 17},
    };
    for (const auto& [pattern, position, next] : cases) {
        // A position beyond the end, 17 in the last case, is also returned unchanged.
        EXPECT_EQ(NextGrepPosition(fStory, pattern, position, fAll.end), next) << ToUTF8(pattern);
    }
}

TEST_F(GrepSearchTest, UnknownEscapesStayAndAreReported) {
    const EscapeTable& table = StringUtils::kSearchableCtrlCharsTable;
    EXPECT_FALSE(UnescapeString(U"😀^t", table).hasInvalidEscape);
    // The first caret is followed by another and stays, the second forms "^t" and becomes a tab,
    // while "^y" and the caret at the end have no entry and stay as typed. One such leftover is
    // enough to set the flag.
    const UnescapedString result = UnescapeString(U"^^t^y^", table);
    EXPECT_EQ(ToUTF8(result.text), "^\t^y^");
    EXPECT_TRUE(result.hasInvalidEscape);

    // The table is a temporary, built just so that its check raises the assertion expected on the
    // next line.
    EscapeTable('^', {{U'a', "^a"}, {U'b', "^bb"}});
    ExpectAssertion("IsValid()");
}

}  // namespace
