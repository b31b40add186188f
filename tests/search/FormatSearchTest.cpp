/*
 * Builds small stories from formatted pieces, searches them for styles, attributes and text, and
 * applies changes of style, attribute and case. The search helpers hand a lambda to the base
 * fixture, which runs it in both directions against one list of hits. Ranges are half open and
 * count characters from the start of the story, so expected numbers follow from the lengths of the
 * pieces. A story has to be made before anything is searched, and the options are the session's,
 * so filters set in a test stay on for its later searches.
 */
#include "IFindChangeOptions.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/text/AutomaticStyles.h"
#include "search/ChangeFormatting.h"
#include "search/StoryTest.h"

using namespace FindChangeStriderUtils;

namespace {

class FormatSearchTest : public StoryTest {
protected:
    static constexpr FindChangeSearchMode kMode = kTextSearchMode;

    void ExpectStyleHits(UID style, const Hits& expected) {
        ExpectBothWays(expected, [&](RangeData range, ScanDirection direction) {
            return fUtils->SearchForCharacterStyle(fStory, style, range, direction);
        });
    }

    void ExpectAttributeHits(const AttributeBossList& attributes, const Hits& expected) {
        ExpectBothWays(expected, [&](RangeData range, ScanDirection direction) {
            return fUtils->SearchForAttributes(fStory, attributes, range, direction);
        });
    }

    // Search has no direction argument and reads it from the options, so the flag is set before
    // each call. The mode is taken from the options too: a test switches mode first and then calls
    // this.
    void ExpectSearchHits(const WideString& find, const Hits& expected, int32_t wildcardRun = 0) {
        const FindChangeSearchMode mode = fOptions->GetSearchMode();
        fOptions->SetFindString(find, mode);
        ExpectBothWays(expected, [&](RangeData range, ScanDirection direction) {
            fOptions->SetSearchBackwards(direction == kBackward, mode);
            return fUtils->Search(fStory, find, range, fOptions, wildcardRun);
        });
    }

    AttributeValue ValueAt(TextIndex position, ClassID attribute) const {
        return InterfacePtr<IComposeScanner>(fStory)->GetAttributeAt(position, attribute);
    }

    InterfacePtr<IFindChangeOptions> fOptions = QuerySessionPreferences<IFindChangeOptions>();
    const UID fStrong = Resource(ResourceKind::kCharacterStyle, "Strong");
    const UID fHeading = Resource(ResourceKind::kParagraphStyle, "Heading");
    const AttributeBossList fLarge{{kTextAttrPointSizeBoss, 18.0}};
};

TEST_F(FormatSearchTest, AStyleHitSpansItsNeighboursAndIsClippedToTheRange) {
    // The pieces start at 0, 2, 5, 6 and 8. The heading is given to b and c only, but c's
    // paragraph runs on to the return at 7, so the hit is 2 to 8. Strong joins d and e into 5 to 8
    // although their sizes differ.
    MakeStory({{U"a\r"}, {U"b\rc", {{}, fHeading}}, {U"d", {fStrong}}, {U"e\r", {fStrong, {}, fLarge}}, {U"f"}});
    ExpectBothWays({{2, 8}}, [&](RangeData range, ScanDirection direction) {
        return fUtils->SearchForParagraphStyle(fStory, fHeading, range, direction);
    });
    ExpectStyleHits(fStrong, {{5, 8}});
    ExpectStyleHits(kInvalidUID, {});
    // The range lies inside the hit, which is cut to it and not reported at its full width.
    EXPECT_EQ(fUtils->SearchForCharacterStyle(fStory, fStrong, {6, 7}, kForward), (RangeData{6, 7}));
    EXPECT_EQ(fUtils->SearchForParagraphStyle(fStory, fHeading, {3, 6}, kBackward), (RangeData{3, 6}));
}

TEST_F(FormatSearchTest, FindsStylesThatAreAppliedByRule) {
    const UID other = Resource(ResourceKind::kCharacterStyle, "Other");
    // Each list gives its first entry to the first word or line and its second to the next. That
    // makes two strong at 4 to 7, and cd with its line break at 17 to 20. The digits at 25 come by
    // rule and th at 27 directly, yet they form one hit. The digits 34 stand in a later paragraph
    // without the rule.
    MakeStory({With(U"one two three\r", {{kTextAttrWordStylesBoss, std::vector{other, fStrong}}}),
               With(U"ab\ncd\nef\r", {{kTextAttrLineStylesBoss, std::vector{other, fStrong}}}),
               With(U"x 12", {{kTextAttrDigitStylesBoss, std::vector{fStrong}}}),
               {U"th", {fStrong}},
               {U" y\r34"}});
    ExpectStyleHits(fStrong, {{4, 7}, {17, 20}, {25, 29}});
    // The search for the root style looks past the rules: only th, with its directly applied
    // style, interrupts it.
    ExpectStyleHits(fWorkspace->GetRootStyle(ResourceKind::kCharacterStyle), {{0, 27}, {29, 34}});
}

TEST_F(FormatSearchTest, AttributesAreComparedByWhatTheyMean) {
    const auto font = [&](std::string_view family, const ZQString& style, std::vector<ZQReal> axes = {}) {
        return AttributeBossList{{kTextAttrFontUIDBoss, Resource(ResourceKind::kFontFamily, family)},
                                 {kTextAttrFontStyleBoss, FontStyleValue{style, std::move(axes)}}};
    };
    MakeStory({With(U"aa", font("Serif", "Roman")), With(U"bb", font("Serif", "Bold", {700})),
               With(U"cc", font("Serif ", "Regular")), With(U"dd", font("Sans", "Bold"))});
    // Roman counts as Regular, and the space after the second family name makes no difference, so
    // aa and cc both match.
    ExpectAttributeHits(font("Serif", "Regular"), {{0, 2}, {4, 6}});
    // The bold text in this family has an axis value that the search lacks, so it is no hit. Asked
    // for by style name alone, below, it is one.
    ExpectAttributeHits(font("Serif", "Bold"), {});
    ExpectAttributeHits({{kTextAttrFontStyleBoss, FontStyleValue{"Bold"}}}, {{2, 4}, {6, 8}});
    ExpectAttributeHits({}, {});
}

TEST_F(FormatSearchTest, AttributesJustOutsideTheRangeAreNoHitUnlessItIsEmpty) {
    MakeStory({With(U"aa", fLarge), {U"bb"}, With(U"cc", fLarge)});
    for (const ScanDirection direction : {kForward, kBackward}) {
        // Large text touches this range at both ends but lies outside it. An empty range at 4 does
        // match, as the character there is large, while 7 is past the six characters.
        EXPECT_EQ(fUtils->SearchForAttributes(fStory, fLarge, {2, 4}, direction), std::nullopt);
        EXPECT_EQ(fUtils->SearchForAttributes(fStory, fLarge, {4, 4}, direction), (RangeData{4, 4}));
        EXPECT_EQ(fUtils->SearchForAttributes(fStory, fLarge, {7, 7}, direction), std::nullopt);
    }
}

TEST_F(FormatSearchTest, InAJapaneseLocaleRubyAttributesNeedRuby) {
    const AttributeBossList tint{{kTextAttrRubyFillTintBoss, 40.0}};
    MakeStory({With(U"aa", tint), With(U"bb", {{kTextAttrRubyFillTintBoss, 40.0}, {kTextAttrRubyOnBoss, true}})});
    // Only bb has ruby switched on. In the Roman locale the tint alone is enough, and the hit
    // grows to take in aa.
    ExpectAttributeHits(tint, {{2, 4}});
    standin::TheEnvironment().locale.kind = LocaleKind::kRoman;
    ExpectAttributeHits(tint, {{0, 4}});
}

TEST_F(FormatSearchTest, AnEditIsSeenByTheNextSearchForTheSameFormat) {
    MakeStory({{U"abcdef", {fStrong, {}, fLarge}}});
    // Returns where the first hit of each kind ends, which is where an edit inside it must show.
    const auto find = [&] {
        return std::pair(fUtils->SearchForCharacterStyle(fStory, fStrong, Body(), kForward).value().end,
                         fUtils->SearchForAttributes(fStory, fLarge, Body(), kForward).value().end);
    };
    EXPECT_EQ(find(), std::pair(6, 6));
    ApplyChangeStyles(fStory, {2, 3}, StyleStrand::kCharacter, Resource(ResourceKind::kCharacterStyle, "Other"));
    const AttributeBossList small{{kTextAttrPointSizeBoss, 6.0}};
    ApplyChangeAttributes(fStory, {4, 5}, SplitChangeAttributes(&small), kReplaceConditions);
    // A result kept from the first pass would still say 6. The style edit at 2 cuts only the style
    // hit and the size edit at 4 only the attribute hit, so each search follows its own format.
    EXPECT_EQ(find(), std::pair(2, 4));
}

TEST_F(FormatSearchTest, TextIsSearchedWithinEveryStretchThatPassesAllFilters) {
    // The word stands at 3, 7, 11, 18 and 22. The first lacks the character style, the second the
    // size, and the last is in a paragraph without the heading, so only 11 and 18 pass all three
    // filters.
    MakeStory({{U"no ", {fStrong, fHeading, fLarge}},
               {U"cat ", {{}, {}, fLarge}},
               {U"cat ", {fStrong}},
               {U"cat 12 cat\r", {fStrong, {}, fLarge}},
               {U"cat", {fStrong, {}, fLarge}}});
    for (const FindChangeSearchMode mode : {kTextSearchMode, kGrepSearchMode, kTransliterateSearchMode}) {
        // The filters are stored for each mode, so all three modes need their own before the mode
        // is switched.
        fOptions->SetFindCharStyle(fStrong, fDataBase, mode);
        fOptions->SetFindParaStyle(fHeading, fDataBase, mode);
        fOptions->SetFindAttributes(&fLarge, fDataBase, mode);
    }
    ExpectSearchHits(U"cat", {{11, 14}, {18, 21}});
    fOptions->SetSearchMode(kGrepSearchMode);
    ExpectSearchHits(U"c.t", {{11, 14}, {18, 21}});
    fOptions->SetSearchMode(kTransliterateSearchMode);
    fOptions->SetFindCharType(kCharTypeWesternArabicDigits);
    ExpectSearchHits({}, {{15, 17}});
}

TEST_F(FormatSearchTest, AFormatAloneLeavesTablesOutUnlessOnlyFormatsChange) {
    const standin::ContentPiece table{{}, {fStrong}, {{.kind = kTableBoss, .threads = {{{U"cell"}}}}}};
    // The tables take one character each, at 0 and 4, and carry the same style as the text around
    // them.
    MakeStory({table, {U"a"}, {U"bb", {fStrong}}, table, {U"cc", {fStrong}}});
    fOptions->SetFindCharStyle(fStrong, fDataBase, kMode);
    // The table at 4 splits the stretch from 2 to 7 in two, and the one at 0 is no hit.
    ExpectSearchHits({}, {{2, 4}, {5, 7}});

    // With a format to apply and no replacement text, tables count as hits, and a lone wildcard
    // takes in the whole stretch and not one character.
    fOptions->SetChangeAttributes(&fLarge, fDataBase, kMode);
    ExpectSearchHits({}, {{0, 1}, {2, 7}});
    ExpectSearchHits({kCode_AnyCharacter}, {{0, 1}, {2, 7}}, 1);

    // Replacement text brings the first behaviour back: tables drop out and the wildcard matches
    // character by character.
    fOptions->SetChangeString(U"x", kMode);
    ExpectSearchHits({}, {{2, 4}, {5, 7}});
    ExpectSearchHits({kCode_AnyCharacter}, {{2, 3}, {3, 4}, {5, 6}, {6, 7}}, 1);
}

TEST_F(FormatSearchTest, ByDefaultKashidasArePassedOverAndDiacriticsAreNot) {
    MakeStory({{U"a\u0640b a\u0301b"}});
    // The kashida at 1 is passed over, so the hit is three characters long for a two-letter
    // search. The accent at 5 is not, so the second pair does not match.
    ExpectSearchHits(U"ab", {{0, 3}});
    // With neither text nor format to look for there is no hit, and without options the search
    // gives none and asserts.
    ExpectSearchHits({}, {});
    EXPECT_EQ(fUtils->Search(fStory, U"ab", Body(), nullptr, 0), std::nullopt);
    ExpectAssertion("Fail to obtain a find change option interface");
}

TEST_F(FormatSearchTest, AddedConditionsJoinThoseOfEachRun) {
    const UID draft = Resource(ResourceKind::kCondition, "Draft");
    const UID print = Resource(ResourceKind::kCondition, "Print");
    const UID web = Resource(ResourceKind::kCondition, "Web");
    MakeStory({With(U"a", {{kTextAttrConditionsBoss, std::vector{draft}}}),
               With(U"b", {{kTextAttrConditionsBoss, std::vector{web, print}}}),
               {U"cd"}});
    const AttributeBossList change{{kTextAttrConditionsBoss, std::vector{web}}, {kTextAttrLeftIndentBoss, 9.0}};

    ApplyChangeAttributes(fStory, {0, 3}, SplitChangeAttributes(&change), kAddConditions);
    // Web is appended to the run that has draft, is not doubled in the run that already holds it,
    // and becomes the only condition of the bare one. Existing entries keep their order.
    EXPECT_EQ(ValueAt(0, kTextAttrConditionsBoss), AttributeValue(std::vector{draft, web}));
    EXPECT_EQ(ValueAt(1, kTextAttrConditionsBoss), AttributeValue(std::vector{web, print}));
    EXPECT_EQ(ValueAt(2, kTextAttrConditionsBoss), AttributeValue(std::vector{web}));
    // Position 3 is outside the changed range, but the indent belongs to the paragraph and so
    // reaches it.
    EXPECT_EQ(ValueAt(3, kTextAttrLeftIndentBoss), AttributeValue(9.0));

    // Replacing drops draft, which adding had kept.
    ApplyChangeAttributes(fStory, {0, 3}, SplitChangeAttributes(&change), kReplaceConditions);
    EXPECT_EQ(ValueAt(0, kTextAttrConditionsBoss), AttributeValue(std::vector{web}));
}

TEST_F(FormatSearchTest, OnlyTheRootParagraphStyleKeepsOverrides) {
    MakeStory({With(U"a", {{kTextAttrLeftIndentBoss, 9.0}})});
    // Applying the root style leaves the indent of 9 in place; applying the heading after it
    // clears the indent to 0.
    ApplyChangeStyles(fStory, Body(), StyleStrand::kParagraph, fWorkspace->GetRootStyle(ResourceKind::kParagraphStyle));
    EXPECT_EQ(ValueAt(0, kTextAttrLeftIndentBoss), AttributeValue(9.0));
    ApplyChangeStyles(fStory, Body(), StyleStrand::kParagraph, fHeading);
    EXPECT_EQ(ValueAt(0, kTextAttrLeftIndentBoss), AttributeValue(0.0));
}

TEST_F(FormatSearchTest, ChangesCaseByName) {
    // Names are matched with their exact case: the last one differs from UPPERCASE only in that
    // and gives lower case. The full stop starts a new sentence for Sentence case.
    const std::pair<const char*, const char*> kCases[] = {
        {"lowercase", "one two. six"},     {"UPPERCASE", "ONE TWO. SIX"}, {"TitleCase", "One Two. Six"},
        {"Sentence case", "One two. Six"}, {"uppercase", "one two. six"},
    };
    for (const auto& [name, expected] : kCases) {
        MakeStory({{U"oNE tWo. siX"}});
        ApplyChangeCase(fStory, Body(), name);
        EXPECT_EQ(ToUTF8(InterfacePtr<IComposeScanner>(fStory)->CopyText(0, Body().end)), expected);
    }
}

TEST_F(FormatSearchTest, ACapitalAtTheStartOfTheFoundTextCarriesOver) {
    // The first letter found decides, and the hyphen and soft hyphen before it are skipped. A
    // lower-case first letter, or no letter at all, leaves the replacement as it is, and a capital
    // already in the replacement is never lowered.
    const std::array<WideString, 3> kCases[] = {
        {U"-\u00ADOld", U"élan", U"Élan"},
        {U"oLD", U"new", U"new"},
        {U"old", U"New", U"New"},
        {U"-", U"new", U"new"},
        {U"Old", U"", U""},
    };
    // Taken by value because the replacement is changed in place.
    for (auto [found, replacement, expected] : kCases) {
        MakeStory({{found}});
        MatchFoundCase(fStory, Body(), replacement);
        EXPECT_EQ(replacement, expected);
    }
}

}  // namespace
