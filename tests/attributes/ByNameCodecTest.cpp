/*
 * Checks the codecs that write a reference as a name and look that name up again on import. The
 * first test feeds hand-written elements to the codecs and compares the resulting references, or
 * expects a refusal. The second goes the other way and checks that a reference without a usable
 * name, or of the wrong kind, leaves no element in the file. Some of these failures also raise an
 * assertion, which the test expects by its text right after the write.
 */
#include "attributes/CodecTest.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/layout/PageItemAttributeIDs.h"
#include "host/layout/TransparencyAttributeIDs.h"

namespace {

using ByNameCodecTest = CodecTest;

// The objects named in the rows must exist before the imports run, since apart from languages an
// unknown name is refused and not created.
TEST_F(ByNameCodecTest, ObjectsAreFoundAgainByName) {
    const UID paper = Workspace()->Find(ResourceKind::kSwatch, kPaperSwatchName);
    const UID family = Named(ResourceKind::kFontFamily, kDefaultFontFamilyName);
    // The colon separates the group from the style, so the style is found by the whole path and
    // not by its last part.
    const UID style = Named(ResourceKind::kCharacterStyle, "Group:Strong");
    // Looked up without being made: the workspace is expected to have its default language
    // already.
    const UID english = Workspace()->Find(ResourceKind::kLanguage, kDefaultLanguageName);
    const UID a = Named(ResourceKind::kCondition, "A");
    const UID b = Named(ResourceKind::kCondition, "B");
    const ClassID effectColor = kDropShadowColorAttrs.fill;
    // Each row gives the boss that imports, the element and the expected value, where std::nullopt
    // stands for a refused import. Names are compared by case, so "paper" does not find Paper. For
    // conditions, the value tab, tab, A, tab, tab, B, tab splits into empty parts around A and B
    // and gives the list A, B. An empty value is a valid empty list there, although it is refused
    // for a swatch, a font or a language.
    const ImportCase cases[] = {
        {kTextAttrFillColorBoss, R"(<e cls_id="6913" value="Paper"/>)", paper, false},
        {kTextAttrFillColorBoss, R"(<e cls_id="6913" value="Paper"/>)", paper, true},
        {kTextAttrFillColorBoss, R"(<e cls_id="6913" value="paper"/>)", std::nullopt},
        {kTextAttrFillColorBoss, R"(<e cls_id="6913"/>)", std::nullopt},
        {kTextAttrFillColorBoss, R"(<e value="Paper"/>)", std::nullopt},
        // The element's class decides, not the boss's; one that no kind has is refused without a report.
        {kTextAttrStrokeColorBoss, R"(<e cls_id="6913" value="Paper"/>)", paper},
        {kTextAttrFillColorBoss, R"(<e cls_id="7000" value="Paper"/>)", std::nullopt},
        {kTextAttrFillColorBoss, R"(<e cls_id="6955" value="Paper"/>)", std::nullopt},
        {effectColor, R"(<e cls_id="67812" value="Paper"/>)", paper},
        {kFillColorAttrBoss, R"(<e cls_id="28264" value="Paper"/>)", paper},
        {kFillColorAttrBoss, R"(<e cls_id="28264" value=""/>)", std::nullopt},
        {kFillColorAttrBoss, R"(<e cls_id="6913" value="Paper"/>)", std::nullopt},
        // Fonts by their PostScript name; the technology is not read.
        {kTextAttrFontUIDBoss, R"(<e cls_id="6955" psname="EBGaramond12-Regular" technology="KWM"/>)", family},
        {kTextAttrFontUIDBoss, R"(<e cls_id="6955" psname="EBGaramond12-Regular"/>)", family, false},
        {kTextAttrFontUIDBoss, R"(<e cls_id="6955" psname="NoSuchFont-Regular" technology="Type1"/>)", std::nullopt},
        {kTextAttrFontUIDBoss, R"(<e cls_id="6955" psname="" technology="Type1"/>)", std::nullopt},
        {kTextAttrFontUIDBoss, R"(<e cls_id="6955" value="EB Garamond"/>)", std::nullopt},
        // Styles by their path, with no special names.
        {kTextAttrBulletCharStyleBoss, R"(<e cls_id="107551" value="Group:Strong"/>)", style},
        {kTextAttrBulletCharStyleBoss, R"(<e cls_id="107551" value="Strong"/>)", std::nullopt},
        {kTextAttrBulletCharStyleBoss, R"(<e cls_id="107551" value="NormalParagraphStyle"/>)", std::nullopt},
        {kTextAttrLanguageBoss, R"(<e cls_id="6941" value="English"/>)", english},
        {kTextAttrLanguageBoss, R"(<e cls_id="6941" value=""/>)", std::nullopt},
        // Conditions: empty names are left out; an unknown one refuses the list, whose change would strip the text.
        {kTextAttrConditionsBoss, "<e cls_id=\"132884\" value=\"&#9;&#9;A&#9;&#9;B&#9;\"/>", std::vector{a, b}},
        {kTextAttrConditionsBoss, "<e cls_id=\"132884\" value=\"B&#9;A&#9;B\"/>", std::vector{b, a, b}},
        {kTextAttrConditionsBoss, "<e cls_id=\"132884\" value=\"B&#9;C&#9;B\"/>", std::nullopt},
        {kTextAttrConditionsBoss, R"(<e cls_id="132884" value=""/>)", std::vector<UID>()},
        {kTextAttrConditionsBoss, R"(<e cls_id="132885" value="A"/>)", std::nullopt},
        {kTextAttrConditionsBoss, R"(<e cls_id="132884"/>)", std::nullopt},
    };
    ExpectImports(cases);

    // A language is no more than its name: one that the workspace lacks is made, as a font is found.
    ASSERT_FALSE(Workspace()->Find(ResourceKind::kLanguage, "Klingon"));
    const auto document = ParseText(R"(<e cls_id="6941" value="Klingon"/>)");
    // The boss starts without the language, so the value compared below can only come from the
    // import.
    const auto codec = CreateObject<IFCAttrImportExport>(kTextAttrLanguageBoss);
    ASSERT_TRUE(codec->Import(document->GetDocumentElement()));
    // Find makes nothing, and the same lookup failed before the import, so a result here proves
    // that the import created the language.
    const UID klingon = Workspace()->Find(ResourceKind::kLanguage, "Klingon");
    EXPECT_TRUE(klingon);
    EXPECT_TRUE(IsSameValue(ValueOf(codec), klingon));
}

// An element with an empty or wrong name would fail or mislead on loading, so the codecs must
// write nothing instead.
TEST_F(ByNameCodecTest, WhatCannotBeNamedIsNotWritten) {
    const UID paper = Workspace()->Find(ResourceKind::kSwatch, kPaperSwatchName);
    const UID language = Named(ResourceKind::kLanguage, "Deutsch");
    // `attribute` selects the boss and its codec, `asClass` the class that Export is told to
    // write. They are separate so that the two can disagree.
    const auto write = [&](ClassID attribute, AttributeValue value, ClassID asClass) {
        return WrittenLines([&](IXMLOutStream& stream) {
            InterfacePtr<IFCAttrImportExport>(MakeAttribute(attribute, value))->Export(asClass, stream, U"e");
        });
    };
    // The valid case comes first, to show that the empty results below are due to the values and
    // not to the helper.
    EXPECT_EQ(write(kTextAttrLanguageBoss, language, kTextAttrLanguageBoss),
              std::vector<std::string>{R"(<e cls_id="6941" value="Deutsch"/>)"});
    EXPECT_TRUE(write(kTextAttrLanguageBoss, paper, kTextAttrLanguageBoss).empty()) << "no language";

    // A language is passed where a swatch is needed; the UID exists, but it is of the wrong kind.
    EXPECT_TRUE(write(kTextAttrFillColorBoss, language, kTextAttrFillColorBoss).empty());
    ExpectAssertion("renderingSetup");
    EXPECT_TRUE(write(kTextAttrFontUIDBoss, paper, kTextAttrFontUIDBoss).empty());
    ExpectAssertion("fontFamily");
    // Here the family does exist in the workspace, but no font is found for it, so the failure
    // comes one step later than with the swatch above and has a different assertion.
    EXPECT_TRUE(
        write(kTextAttrFontUIDBoss, Named(ResourceKind::kFontFamily, "Not Installed"), kTextAttrFontUIDBoss).empty());
    ExpectAssertion("font");
    EXPECT_TRUE(write(kTextAttrBulletCharStyleBoss, paper, kTextAttrBulletCharStyleBoss).empty());
    ExpectAssertion("styleHier");
    // One class that the codec does not know and two that other codecs handle: the text colour
    // codec must refuse all three, although the swatch itself could be named.
    for (const ClassID other : {ClassID(7000), kFillColorAttrBoss, kTextAttrConditionsBoss}) {
        EXPECT_TRUE(write(kTextAttrFillColorBoss, paper, other).empty());
        ExpectAssertion("Unknown boss find");
    }
    // The same mismatch the other way round: the page item codec does not accept a text
    // attribute's class.
    EXPECT_TRUE(write(kFillColorAttrBoss, paper, kTextAttrFillColorBoss).empty());
    ExpectAssertion("Unknown boss find");
    // No swatch, or one known only by its colour, would be written as an empty name that reads back as nothing.
    const UID unnamed = Workspace()->FindOrCreate(ResourceKind::kSwatch, "");
    // The three bosses cover text colour, page item colour and the colour query, which must agree
    // on leaving out a swatch without a name.
    for (const ClassID swatch : {kTextAttrFillColorBoss, kFillColorAttrBoss, kColorQuerySwatchBoss}) {
        EXPECT_TRUE(write(swatch, unnamed, swatch).empty());
        EXPECT_TRUE(write(swatch, kInvalidUID, swatch).empty());
    }
    // The wrong kind of object again, but no assertion is expected here, unlike for the text fill
    // colour above.
    EXPECT_TRUE(write(kFillColorAttrBoss, language, kFillColorAttrBoss).empty());
}

}  // namespace
