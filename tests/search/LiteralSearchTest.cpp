/*
 * Checks literal text search on small stories, with the expected hits written out as half-open
 * index ranges, and then against a slow reference search on generated text. Most tests build a
 * story and hand a find string, flags and ranges to one helper, which searches fStory forward and
 * backward through the same lambda. The random test runs fUtils and the reference over equal text
 * and compares their hits in each direction. The remaining tests cover several strings at once,
 * the function object, runs of a character type and transliteration.
 */
#include <random>

#include "IFindStringFunObj.h"
#include "TextStriderIDs.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/command/CmdUtils.h"
#include "host/core/UnicodeClass.h"
#include "host/text/ITextModelCmds.h"
#include "host/text/TextMarkers.h"
#include "search/CharacterTypes.h"
#include "search/LiteralPattern.h"
#include "search/StoryTest.h"

using namespace FindChangeStriderUtils;

namespace {

class LiteralSearchTest : public StoryTest {
protected:
    // The lambda leaves range and direction to ExpectBothWays, so one list of hits serves both
    // directions. The trace names the find string in a failure, which the line inside this helper
    // could not tell apart.
    void ExpectHits(const WideString& find, const TextSearchFlags& flags, const Hits& expected) {
        SCOPED_TRACE(ToUTF8(find));
        ExpectBothWays(expected, [&](RangeData range, ScanDirection direction) {
            return fUtils->SearchForRawText(fStory, flags, find, range, direction);
        });
    }

    // The language belongs to this piece alone, so a story can change language from one piece to
    // the next.
    standin::ContentPiece In(std::string_view language, WideString text) {
        return With(std::move(text), {{kTextAttrLanguageBoss, Resource(ResourceKind::kLanguage, language)}});
    }
};

TEST_F(LiteralSearchTest, FoldsAndStepsOverWhatTheFlagsAllow) {
    const struct {
        // Positions count whole characters: in "𐐀x 𐐨x" the second hit is {3, 5}, although these
        // letters lie beyond 16 bits. The rows with U+0000 pass a length of 5, because a string
        // made from the bare literal would end at the first zero.
        WideString text;
        WideString find;
        // Empty flags fold case, width and kana; a row names what it changes from that.
        TextSearchFlags flags;
        // A character that is stepped over counts when it lies between matched ones, not at the
        // edges: the soft hyphens in the "hyphen" row stand at 0, 3 and 8, and the hit is {1, 8}.
        // With entireWord a soft hyphen does not end a word, so "cat" joined by one to "con" or
        // "s" is no hit.
        Hits hits;
    } kCases[] = {
        {U"Été été ÉTÉ", U"été", {}, {{0, 3}, {4, 7}, {8, 11}}},
        {U"Été été ÉTÉ", U"été", {.caseSensitive = true}, {{4, 7}}},
        {U"𐐀x 𐐨x", U"𐐨x", {}, {{0, 2}, {3, 5}}},
        {U"ab ａｂ", U"AB", {}, {{0, 2}, {3, 5}}},
        {U"ab ａｂ", U"AB", {.widthSensitive = true}, {{0, 2}}},
        {U"かな カナ", U"カナ", {}, {{0, 2}, {3, 5}}},
        {U"かな カナ", U"カナ", {.kanaSensitive = true}, {{3, 5}}},
        {U"ｶﾞ ｶ ガ", U"ガ", {}, {{0, 2}, {5, 6}}},
        {U"カ ガ", U"ｶﾞ", {}, {{2, 3}}},
        {U"ガ", U"ｶﾞ", {}, {{0, 1}}},
        {U"ｶﾞ ｶ", U"ｶ", {.widthSensitive = true}, {{3, 4}}},
        {U"aﾞb", U"ab", {}, {{0, 3}}},
        {U"\u00ADhy\u00ADphen\u00AD", U"hyphen", {}, {{1, 8}}},
        {WideString(U"a\0b\0c", 5), U"b", {}, {{2, 3}}},
        {WideString(U"a\0b\0c", 5), U"ab", {}, {{0, 3}}},
        {U"a\u00ADb ab", U"a\u00ADb", {}, {{0, 3}}},
        {U"كـتب", U"كتب", {.kashidasInsensitive = true}, {{0, 4}}},
        {U"كـتب", U"كتب", {}, {}},
        {U"ــ", U"ـ", {.kashidasInsensitive = true}, {}},
        {U"re\u0301sume", U"resume", {.diacriticsInsensitive = true}, {{0, 7}}},
        {U"cats cat, \u3000cat con\u00ADcat cat\u00ADs", U"cat", {.entireWord = true}, {{5, 8}, {11, 14}}},
        {U"\uFEFFcat", U"cat", {.entireWord = true}, {{1, 4}}},
        {U"cat_ ⒸⒶcat cat‿ cat", U"cat", {.entireWord = true}, {{16, 19}}},
        {U"«“\"＂", U"«", {}, {{0, 1}}},
        {U"«“\"＂'", {kCode_AnyDoubleQuote}, {}, {{0, 1}, {1, 2}, {2, 3}}},
        {U"’`\"‹´′'", {kCode_AnySingleQuote}, {}, {{0, 1}, {3, 4}, {6, 7}}},
        {U"`｀", U"`", {}, {{0, 1}, {1, 2}}},
        {U"a1 字2 ж３ カ4", {kCode_AnyLetter, kCode_AnyDigit}, {}, {{0, 2}, {6, 8}}},
        {U"字\u3000〆 字\t", {kCode_AnyIdeograph, kCode_AnyWhiteSpace}, {}, {{0, 2}, {4, 6}}},
        {U"cat cut ct", {U'c', kCode_AnyCharacter, U't'}, {}, {{0, 3}, {4, 7}}},
    };
    for (const auto& [text, find, flags, hits] : kCases) {
        MakeStory({{text}});
        ExpectHits(find, flags, hits);
    }
}

TEST_F(LiteralSearchTest, TrailingDiacriticsJoinAForwardHitWithinTheRange) {
    MakeStory({{U"ce\u0301\u0302 "}});
    const auto find = [&](RangeData range, ScanDirection direction) {
        return fUtils->SearchForRawText(fStory, {.diacriticsInsensitive = true}, U"e", range, direction);
    };
    // The marks stand at 2 and 3, so the hit on the "e" at 1 runs on to 4.
    EXPECT_EQ(find({0, 5}, kForward), (RangeData{1, 4}));
    // The range ends before the first mark, and the hit does not grow past it.
    EXPECT_EQ(find({0, 2}, kForward), (RangeData{1, 2}));
    EXPECT_EQ(find({0, 1}, kForward), std::nullopt);
    // Backward the hit keeps to the bare letter. The directions differ here, which is why this
    // test does without ExpectHits and its single list.
    EXPECT_EQ(find({0, 5}, kBackward), (RangeData{1, 2}));
}

TEST_F(LiteralSearchTest, EveryCharacterSteppedOverIsFoundWhereTheFindStringNamesIt) {
    // WideString{c} holds exactly one character, U+0000 included, so the concatenations below keep
    // it.
    for (const UTF32TextChar c : {U'\0', U'\3', U'\7', U'\xAD', U'\u200B', U'\u200C', U'\u200D', U'\uFEFF'}) {
        MakeStory({{U"a" + WideString{c} + U"b"}});
        // Left unnamed, the character is covered by the hit around it; named, as in the next two
        // searches, it is matched and can even be a hit by itself.
        ExpectHits(U"ab", {}, {{0, 3}});
        ExpectHits(U"a" + WideString{c} + U"b", {}, {{0, 3}});
        ExpectHits(WideString{c}, {}, {{1, 2}});
    }
    // A named U+0000 is no stand-in for what the flags make vanish.
    MakeStory({{U"a\u0640b"}});
    ExpectHits(U"ab", {.kashidasInsensitive = true}, {{0, 3}});
    ExpectHits(WideString{U'a', U'\0', U'b'}, {.kashidasInsensitive = true}, {});
}

TEST_F(LiteralSearchTest, CaseAndQuotesFollowTheLanguageOfTheText) {
    // The English piece takes positions 0 to 6, the Turkish one 7 to 12, the German one 13 and 14,
    // and the piece without a valid language 15 to 17.
    MakeStory({In("English", U"IŞ İŞ “"), In("Turkish", U"IŞ İŞ "), In("German", U"„“"),
               With(U"“IŞ", {{kTextAttrLanguageBoss, kInvalidUID}})});
    for (const bool widthSensitive : {false, true}) {
        // The dotted "i" meets "I" in English at 0 and without a language at 16, but "İ" in
        // Turkish at 10. The dotless "ı" below meets only the Turkish "I" at 7.
        ExpectHits(U"iş", {.widthSensitive = widthSensitive}, {{0, 2}, {10, 12}, {16, 18}});
        ExpectHits(U"ış", {.widthSensitive = widthSensitive}, {{7, 9}});
    }
    // The same “ opens at 6 and 15 but closes in German at 14, where the „ at 13 opens.
    ExpectHits({kCode_DoubleOpeningQuote}, {}, {{6, 7}, {13, 14}, {15, 16}});
    ExpectHits({kCode_DoubleClosingQuote}, {}, {{14, 15}});
}

TEST_F(LiteralSearchTest, TheFourLettersIFoldByUnicodeOutsideTurkishText) {
    // Unicode's folding leaves the dotless i and the dotted capital to themselves; Turkish pairs each with the other.
    MakeStory({In("English", U"ıİiI"), In("Turkish", U"ıİiI")});
    // Positions 0 to 3 are English and 4 to 7 Turkish. Searching for "I" therefore gives "i" and
    // "I" at 2 and 3, then "ı" and "I" at 4 and 7.
    const std::vector<std::pair<WideString, Hits>> cases{
        {U"ı", {{0, 1}, {4, 5}, {7, 8}}},
        {U"İ", {{1, 2}, {5, 6}, {6, 7}}},
        {U"i", {{2, 3}, {3, 4}, {5, 6}, {6, 7}}},
        {U"I", {{2, 3}, {3, 4}, {4, 5}, {7, 8}}},
    };
    for (const bool widthSensitive : {false, true}) {
        for (const auto& [find, hits] : cases) ExpectHits(find, {.widthSensitive = widthSensitive}, hits);
    }
}

TEST_F(LiteralSearchTest, MarkerCodesFindOnlyTheirOwnKind) {
    // The variable items below carry just a name; the table says which kind each name has, and
    // that decides whether kCode_ChapterNumberVariable finds it.
    InterfacePtr<ITextVariableTable>(fWorkspace)
        ->Set({{"File", kFileNameVariableBoss}, {"Chapter", kChapterNumberVariableBoss}});
    const auto item = [](standin::ItemContent content) { return standin::ContentPiece{.item = std::move(content)}; };
    // After five characters of text and the page break at 5 come the page numbers at 6 and 7, the
    // variables at 8 and 9, the footnote at 10, the endnote at 11 and the index marker at 12. The
    // text inside the footnote does not shift what follows it.
    MakeStory({{U"ab\rab"},
               With(U"\r", {{kTextAttrBreakKindBoss, static_cast<int32_t>(BreakKind::kPage)}}),
               {U"\x18"},
               With(U"\x18", {{kTextAttrPageNumberBoss, static_cast<int32_t>(PageNumberKind::kNext)}}),
               item({.kind = kTextVariableBoss, .variableName = "File"}),
               item({.kind = kTextVariableBoss, .variableName = "Chapter"}),
               item({.kind = kFootnoteBoss, .threads = {{{U"note"}}}}),
               item({.kind = kEndnoteAnchorBoss}),
               item({.kind = kIndexMarkerBoss}),
               {U"\uFEFF"},
               item({.kind = kTableBoss, .threads = {{{U"cell"}}}})});

    // This takes the "\r" at 2 and not the one at 5, whose attribute makes it a page break; the
    // next search does the reverse.
    ExpectHits({U'a', U'b', kCode_PlainParagraphEnd}, {}, {{0, 3}});
    ExpectHits({U'a', U'b', kCode_PageBreak}, {}, {{3, 6}});
    ExpectHits({kCode_ColumnBreak}, {}, {});
    ExpectHits({kCode_AnyPageNumber}, {}, {{6, 7}, {7, 8}});
    ExpectHits({kCode_NextPageNumber}, {}, {{7, 8}});
    ExpectHits({kCode_AnyVariable}, {}, {{8, 9}, {9, 10}});
    ExpectHits({kCode_ChapterNumberVariable}, {}, {{9, 10}});
    ExpectHits({kTextChar_FootnoteMarker}, {}, {{10, 11}});
    ExpectHits({kTextChar_EndnoteMarker}, {}, {{11, 12}});
    ExpectHits({kCode_IndexMarker}, {}, {{12, 13}});
    // After the endnote at 11 come the index marker, U+FEFF and the table, and the wildcard
    // accepts none of them.
    ExpectHits({kTextChar_EndnoteMarker, kCode_AnyCharacter}, {}, {});
}

/// Tries every window in turn, and knows no code but the wildcard for any character.
class NaiveSearch {
public:
    // The pattern is mapped under the same flags as the text, so that both sides are compared in
    // the same folded form.
    NaiveSearch(WideString text, const WideString& find, const TextSearchFlags& flags)
        : fText(std::move(text)), fPattern(MapFindString(find, flags)), fFlags(flags) {}

    std::optional<RangeData> Forward(RangeData range) const {
        const WideString reversed(fPattern.rbegin(), fPattern.rend());
        // Each pattern character needs at least one position, so no earlier end can close a hit.
        // An empty pattern must not get into the loop, since Walk reads its front and IsVoiced its
        // back.
        for (TextIndex end = range.start + Length(fPattern); end <= range.end && !fPattern.empty(); ++end) {
            while (end < range.end && Mapped(end) == kVanished) ++end;
            const auto first = Walk(reversed, end - 1, -1, range);
            if (first && !IsVoiced(end)) return RangeData{*first, end};
        }
        return std::nullopt;
    }

    // Tries the latest possible start first and walks onward from it.
    std::optional<RangeData> Backward(RangeData range) const {
        for (TextIndex start = range.end - Length(fPattern); start >= range.start && !fPattern.empty(); --start) {
            const auto last = Walk(fPattern, start, 1, range);
            // A hit that would cut a kana from its voicing mark is dropped, and the next earlier
            // start is tried.
            if (!last || IsVoiced(*last + 1)) continue;
            const TextIndex end = *last + 1;
            // One vanished voicing mark joins the hit, if it lies in the range. Other vanished
            // characters, such as a diacritic, stay outside a backward hit.
            const bool hasMark = end < range.end && IsHalfWidthVoicingMark(fText[end]) && Mapped(end) == kVanished;
            return RangeData{start, hasMark ? end + 1 : end};
        }
        return std::nullopt;
    }

private:
    // The next character goes along because a half-width kana and its mark fill two positions but
    // can match one character, as ｶﾞ does ガ.
    UTF32TextChar Mapped(TextIndex at) const { return MapSearchCharacter(fText[at], fText[at + 1], fFlags); }

    // Detects a mark that mapping has left standing after a pattern that ends in katakana. In a
    // width-sensitive search of "ｶﾞ ｶ" for "ｶ", the end 1 is turned down for the mark at 1, and
    // the end 4 is accepted. A pattern that itself ends in a mark is exempt.
    bool IsVoiced(TextIndex end) const {
        return IsHalfWidthVoicingMark(Mapped(end)) && UnicodeClass::IsKatakana(fPattern.back()) &&
               !IsHalfWidthVoicingMark(fPattern.back());
    }

    // The arguments are not interchangeable: a comes from the pattern and may be the wildcard, b
    // comes from the text.
    bool IsEqual(UTF32TextChar a, UTF32TextChar b) const {
        return a == b || a == kCode_AnyCharacter ||
               (!fFlags.caseSensitive && UnicodeClass::ToUpper(a) == UnicodeClass::ToUpper(b));
    }

    /// The position of the last character compared.
    std::optional<TextIndex> Walk(WideStringView wanted, TextIndex at, int32_t step, RangeData range) const {
        // Running out of the range gives no result, so a hit lies wholly inside it.
        for (; range.Contains(at); at += step) {
            const UTF32TextChar c = Mapped(at);
            if (c == kVanished || (c != wanted.front() && UnicodeClass::IsIgnoredCharacter(c))) continue;
            if (!IsEqual(wanted.front(), c)) break;
            wanted.remove_prefix(1);
            if (wanted.empty()) return at;
        }
        return std::nullopt;
    }

    WideString fText;
    // Held in mapped form, whereas fText stays raw and is mapped position by position.
    WideString fPattern;
    TextSearchFlags fFlags;
};

TEST_F(LiteralSearchTest, SkippingMissesNothingThatANaiveSearchFinds) {
    constexpr WideStringView kAlphabet = U"aaabbbcAＡiI\u00AD\u0301\u0640ｶﾞガかｶ𐐀𐐨 ";
    // Mostly plain text, long enough for whole blocks of it to be passed over, with now and then a character of the
    // alphabet above or a control character that is stepped over.
    constexpr WideStringView kPlain = U"aaabbbcABiI \t";
    constexpr WideStringView kRare = U"\3\7Ａ\u00ADｶﾞ𐐨";
    // The fixed seed lets a failing round come up again on the next run.
    std::mt19937 random(1);
    const auto below = [&](int32_t limit) { return static_cast<int32_t>(random() % limit); };
    const auto coin = [&] { return below(2) == 1; };
    for (int32_t round = 0; round < 1000; ++round) {
        const bool isPlain = round % 2 == 1;
        WideString text(isPlain ? 400 : 120, U' ');
        for (UTF32TextChar& c : text) {
            // In plain rounds about one character in 60 comes from kRare, six or seven in a text
            // of 400.
            const WideStringView alphabet = !isPlain ? kAlphabet : below(60) == 0 ? kRare : kPlain;
            c = alphabet[below(Length(alphabet))];
        }
        // The last edit leaves the story in two blocks.
        const TextIndex cut = below(Length(text));
        // The story is built without the character at cut, and the command puts it back, so it
        // reads like text again.
        MakeStory({{WideString(text).erase(cut, 1)}});
        CmdUtils::ProcessCommand(InterfacePtr<ITextModelCmds>(fStory)->InsertCmd(cut, {text[cut]}));

        // Taken from the text itself, so that hits are likely. The start lies below the text's
        // length, so find is never empty, though near the end it can be shorter than drawn.
        WideString find = text.substr(below(Length(text)), 1 + below(coin() ? 3 : 10));
        if (below(4) == 0) find[below(Length(find))] = kCode_AnyCharacter;
        // NaiveSearch looks at caseSensitive itself and leaves the other flags to the mapping
        // functions. The fourth flag stays off throughout.
        const TextSearchFlags flags{coin(), coin(), coin(), false, coin(), coin()};
        // Mapped reads a position and the one after it; the added character keeps a lookup just
        // past the end of text within the string.
        const NaiveSearch naive(text + U"\r", find, flags);
        for (const ScanDirection direction : {kForward, kBackward}) {
            ASSERT_EQ(AllHits(direction,
                              [&](RangeData range) {
                                  return fUtils->SearchForRawText(fStory, flags, find, range, direction);
                              }),
                      AllHits(direction,
                              [&](RangeData range) {
                                  return direction == kForward ? naive.Forward(range) : naive.Backward(range);
                              }))
                << ToUTF8(find) << " in " << ToUTF8(text);
        }
    }
}

TEST_F(LiteralSearchTest, OfSeveralStringsTheNearestWinsAndThenTheFirstListed) {
    MakeStory({{U"a ffi f"}});
    const WideString strings[] = {U"", U"ff", U"f", U"fi"};
    const auto find = [&](RangeData range, ScanDirection direction) {
        // No hit turns into index -1 with an empty range, so that one tuple covers both outcomes.
        const auto hit = fUtils->SearchForStrings(fStory, strings, range, direction).value_or(StringHit{-1});
        return std::tuple(hit.index, hit.range.start, hit.range.end);
    };
    // "ff" and "f" both start at 2, and "ff" is listed first. The empty string at index 0 does not
    // win.
    EXPECT_EQ(find({0, 7}, kForward), std::tuple(1, 2, 4));
    EXPECT_EQ(find({0, 3}, kForward), std::tuple(2, 2, 3));
    // Backward, the end decides which is nearest: "fi" ends at 5 and beats "f", which is listed
    // earlier but ends at 4.
    EXPECT_EQ(find({0, 6}, kBackward), std::tuple(3, 3, 5));
    EXPECT_EQ(find({4, 6}, kBackward), std::tuple(-1, 0, 0));
}

TEST_F(LiteralSearchTest, TheFunctionObjectAnswersWithTheEndOfItsHit) {
    MakeStory({{U"cats Cat"}});
    const auto search = CreateObject<IFindStringFunObj>(kFindStringFunObjBoss);
    Quillara::TextRange hit;
    // Without a string set, the search reports no hit.
    EXPECT_EQ(search->Search(fStory, 0, 8, hit), kInvalidTextIndex);

    search->Set(U"cat", false, false, false, true);
    // The numbers are a start and a length, so the range reaches 8, and the result is the end of
    // "Cat" at 5.
    EXPECT_EQ(search->Search(fStory, 1, 7, hit), 8);
    search->SetCaseSensitive(true);
    EXPECT_EQ(search->Search(fStory, 0, 8, hit), kInvalidTextIndex);
    // The failed search above has left the earlier hit in place, with start 5 and length 3.
    EXPECT_EQ(hit, (Quillara::TextRange{GetUIDRef(fStory), 5, 3}));
}

TEST_F(LiteralSearchTest, FindsRunsOfACharacterType) {
    MakeStory({{U"漢字かなｶﾞカナé(a)ＡＢ（12٣۴"}});
    // Types may overlap: the digits at 15 and 16 count as half-width Roman and as Western Arabic
    // digits. The parentheses belong to none of the types listed.
    const std::pair<FindChangeCharType, Hits> kCases[] = {
        {kCharTypeKanji, {{0, 2}}},
        {kCharTypeFullWidthHiragana, {{2, 4}}},
        {kCharTypeHalfWidthKatakana, {{4, 6}}},
        {kCharTypeFullWidthKatakana, {{6, 8}}},
        {kCharTypeHalfWidthRoman, {{8, 9}, {10, 11}, {15, 17}}},
        {kCharTypeFullWidthRoman, {{12, 14}}},
        {kCharTypeWesternArabicDigits, {{15, 17}}},
        {kCharTypeArabicIndicDigits, {{17, 18}}},
        {kCharTypeFarsiDigits, {{18, 19}}},
        {kCharTypeNone, {}},
    };
    for (const auto& row : kCases) {
        ExpectBothWays(row.second, [&](RangeData range, ScanDirection direction) {
            return SearchForCharacterType(fStory, row.first, range, direction);
        });
    }
    // Raised by the kCharTypeNone row, which finds nothing.
    ExpectAssertion("IsCharacterType encountered unexpected 'search for' type");
    // The run {0, 2} is cut off where the range starts.
    EXPECT_EQ(SearchForCharacterType(fStory, kCharTypeKanji, {1, 9}, kBackward), (RangeData{1, 2}));
}

TEST_F(LiteralSearchTest, TransliteratesBetweenTypes) {
    const struct {
        // Each row is checked in both directions, so the two strings must be exact counterparts.
        // Lengths may differ, as ｶﾞ becomes the single ガ, and characters outside the type, such as
        // 字, pass through unchanged.
        FindChangeCharType one;
        FindChangeCharType other;
        WideString asOne;
        WideString asOther;
    } kCases[] = {
        {kCharTypeHalfWidthKatakana, kCharTypeFullWidthKatakana, U"ｶﾞﾂﾞﾄﾞﾎﾟｳﾞｦﾞｱｰ字", U"ガヅドポヴヺアー字"},
        {kCharTypeHalfWidthKatakana, kCharTypeFullWidthHiragana, U"ﾞｶﾞﾊﾟｯ", U"゛がぱっ"},
        {kCharTypeFullWidthHiragana, kCharTypeFullWidthKatakana, U"ぁゔx", U"ァヴx"},
        {kCharTypeHalfWidthRoman, kCharTypeFullWidthRoman, U"a~ (¥)é", U"ａ～ (￥)é"},
        {kCharTypeWesternArabicDigits, kCharTypeFarsiDigits, U"09x", U"۰۹x"},
        {kCharTypeArabicIndicDigits, kCharTypeWesternArabicDigits, U"٠٩", U"09"},
    };
    for (const auto& [one, other, asOne, asOther] : kCases) {
        EXPECT_EQ(ToUTF8(MapStringCharacterType(asOne, one, other)), ToUTF8(asOther));
        EXPECT_EQ(ToUTF8(MapStringCharacterType(asOther, other, one)), ToUTF8(asOne));
        EXPECT_EQ(MapStringCharacterType(asOne, one, kCharTypeNone), asOne);
    }

    // ｱ has no voiced form, so its mark survives as a separate full-width ゛ and an assertion is
    // raised.
    EXPECT_EQ(MapStringCharacterType(U"ｱﾞ", kCharTypeHalfWidthKatakana, kCharTypeFullWidthKatakana), U"ア゛");
    ExpectAssertion("TransliterateCharacter: Suspicious voicing mark after non-voiceable character");
    // Roman text cannot become kana; the letter is still widened, and an assertion is raised.
    EXPECT_EQ(MapStringCharacterType(U"a", kCharTypeHalfWidthRoman, kCharTypeFullWidthHiragana), U"ａ");
    ExpectAssertion("::TransliterateCharacter-- transliterating between Roman and kana is unsupported");
}

}  // namespace
