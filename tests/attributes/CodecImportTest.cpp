/*
 * Checks what codecs make of attribute elements: which texts they convert, which they refuse, and
 * what they do on a boss that holds no value. The first test is a table that ExpectImports runs
 * row by row, each on a new boss. The second walks kCodecImpls in step with the bosses defined
 * from it in TestAttributeBosses.cpp. The last asks for codecs of classes that have none and
 * expects null.
 */
#include "attributes/CodecImpls.h"
#include "attributes/CodecTest.h"
#include "attributes/TestAttributeBosses.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/layout/ItemSettings.h"
#include "host/layout/PageItemAttributeIDs.h"
#include "host/layout/TransparencyAttributeIDs.h"

namespace {

using CodecImportTest = CodecTest;

// The stop expected from a child with opacity 50, position 20 and midpoint 30. It leaves the
// relative location at its default because that child has no "midpointrelloc", which a stop can do
// without.
const OpacityStop kStop{.opacity = 50, .position = 20, .midpoint = 30};

// Each row gives a class, an element and the value its boss should hold afterwards. std::nullopt
// means that Import must return false and leave the boss as it was, which is different from
// importing a zero: "left" for an alignment succeeds with 0, while a missing "value" fails.
TEST_F(CodecImportTest, ValuesAreReadWhereTheyConvert) {
    // Some expected values need working out. 65535 is 0xFFFF, which is -1 in 16 bits, and 65536 is
    // 0x10000, whose low half is 0; both are still compared as int32_t. Of the design axes, "Axes"
    // is skipped for its capital and the bare "axes" for its missing value, while "wide" converts
    // to 0, which leaves {700, 0}. Of the four opacity stops, the second lacks a midpoint and the
    // fourth has no numeric opacity, so two remain, and position 120 is limited to 100.
    const ImportCase cases[] = {
        // Booleans convert without a check.
        {kTextAttrLigaturesBoss, R"(<e value="1"/>)", true},
        {kTextAttrLigaturesBoss, R"(<e value="0"/>)", false},
        {kTextAttrLigaturesBoss, R"(<e value="7"/>)", true},
        {kOverprintFillAttrBoss, R"(<e value="-1"/>)", true},
        {kOverprintFillAttrBoss, R"(<e value="yes"/>)", false},
        {kTextAttrLigaturesBoss, R"(<e type="1"/>)", std::nullopt},
        {kTextAttrLigaturesBoss, R"(<e/>)", std::nullopt},
        // Whole numbers: 16 bits keep the low half; anything but plain decimal is refused.
        {kTextAttrKentenKindBoss, R"(<e value="-1"/>)", int32_t{-1}},
        {kTextAttrKentenKindBoss, R"(<e value="65535"/>)", int32_t{-1}},
        {kTextAttrKentenKindBoss, R"(<e value="65536"/>)", int32_t{0}},
        {kTextAttrPageNumberBoss, R"(<e value="-2147483648"/>)", int32_t{INT32_MIN}},
        {kTextAttrPageNumberBoss, R"(<e value="2147483648"/>)", std::nullopt},
        {kColumnCountAttrBoss, R"(<e value=" 5"/>)", std::nullopt},
        {kColumnCountAttrBoss, R"(<e value="5x"/>)", std::nullopt},
        {kColumnCountAttrBoss, R"(<e value="+5"/>)", std::nullopt},
        {kColumnCountAttrBoss, R"(<e value="1.5"/>)", std::nullopt},
        // Reals refuse what is no finite number in the C locale.
        {kTextAttrPointSizeBoss, R"(<e value="0.5"/>)", ZQReal{0.5}},
        {kTextAttrPointSizeBoss, R"(<e value="1.2345678e+20"/>)", ZQReal{1.2345678e20}},
        {kStrokeWeightAttrBoss, R"(<e value="nan"/>)", std::nullopt},
        {kStrokeWeightAttrBoss, R"(<e value="inf"/>)", std::nullopt},
        {kStrokeWeightAttrBoss, R"(<e value="1e999"/>)", std::nullopt},
        {kStrokeWeightAttrBoss, R"(<e value="1,5"/>)", std::nullopt},
        {kStrokeWeightAttrBoss, R"(<e value=""/>)", std::nullopt},
        // A point needs both coordinates, and sets neither unless both convert.
        {kPositionAttrBoss, R"(<e XValue="1" YValue="-2.5"/>)", ZQPoint{1, -2.5}},
        {kPositionAttrBoss, R"(<e XValue="1"/>)", std::nullopt},
        {kPositionAttrBoss, R"(<e XValue="1" YValue="y"/>)", std::nullopt},
        // Strings take any text.
        {kAltTextAttrBoss, R"(<e value=""/>)", ZQString()},
        {kAltTextAttrBoss, R"(<e value="a&#9;b&#10;"/>)", ZQString("a\tb\n")},
        // Enumerations take any number, and 0 for what is none.
        {kTextAttrAlignmentBoss, R"(<e value="999"/>)", int32_t{999}},
        {kTextAttrAlignmentBoss, R"(<e value="-5"/>)", int32_t{-5}},
        {kTextAttrAlignmentBoss, R"(<e value="left"/>)", int32_t{0}},
        {kTextAttrAlignmentBoss, R"(<e cls_id="7038"/>)", std::nullopt},
        {kTestKashidaBoss, R"(<e value="3"/>)", int32_t{3}},
        // Classes: signed decimal of all 32 bits; stroke types only from their list.
        {kTestClassBoss, R"(<e value="-2147483647"/>)", ClassID(0x80000001)},
        {kTestClassBoss, R"(<e value="class"/>)", std::nullopt},
        {kTestNumberingStyleBoss, R"(<e value="42"/>)", ClassID(42)},
        {kStrokeTypeAttrBoss, R"(<e value="23081"/>)", StrokeTypeValue{kSolidStrokeBoss}},
        {kStrokeTypeAttrBoss, R"(<e value="0"/>)", std::nullopt},
        {kStrokeTypeAttrBoss, R"(<e value="42"/>)", std::nullopt},
        {kLineStartAttrBoss, R"(<e value="42"/>)", StrokeTypeValue{ClassID(42)}},
        // Bullets and restart policies need all their numbers.
        {kTestBulletCharBoss, R"(<e value="8226" type="2"/>)", BulletCharValue{.type = 2, .value = 8226}},
        {kTestBulletCharBoss, R"(<e value="8226"/>)", std::nullopt},
        {kTestBulletCharBoss, R"(<e value="8226" type="x"/>)", std::nullopt},
        {kTestRestartPolicyBoss, R"(<e value="1" lowerlevel="2" upperlevel="3"/>)", RestartPolicyValue{1, 2, 3}},
        {kTestRestartPolicyBoss, R"(<e value="1" lowerlevel="2"/>)", std::nullopt},
        {kTestRestartPolicyBoss, R"(<e value="1" lowerlevel="x" upperlevel="3"/>)", std::nullopt},
        // Design axes: only "axes" children with a value count, converted without a check.
        {kTextAttrFontStyleBoss,
         R"(<e value="Bold"><axes value="700"/>text<Axes value="1"/><axes/><axes value="wide"/></e>)",
         FontStyleValue{"Bold", {700, 0}}},
        {kTextAttrFontStyleBoss, R"(<e value=""/>)", FontStyleValue{}},
        {kTextAttrFontStyleBoss, R"(<e><axes value="700"/></e>)", std::nullopt},
        // Opacity stops: complete children count, whatever "value" says.
        {kGradientFeatherOpacityStopsAttrs.object,
         R"(<e value="3"><opacitygradientstops opacity="50" position="20" midpoint="30"/>)"
         R"(<opacitygradientstops opacity="50" position="20"/><opacitygradientstops opacity="50" position="120")"
         R"( midpoint="30" midpointrelloc="9"/><opacitygradientstops opacity="x" position="20" midpoint="30"/></e>)",
         OpacityStops{kStop, {.opacity = 50, .position = 100, .midpoint = 30, .midpointRelativeLocation = 9}}},
        {kGradientFeatherOpacityStopsAttrs.object, R"(<e value="0"/>)", std::nullopt},
        {kGradientFeatherOpacityStopsAttrs.object, R"(<e value="1"><opacitygradientstops opacity="1"/></e>)",
         std::nullopt},
    };
    // No row sets isFind, so all of them run with SetFind(true). A refused row is compared with
    // the value read just before its import, so a codec that stores part of a value before failing
    // can be caught. A codec that can't be created ends the whole table at that row.
    ExpectImports(cases);
}

// Covers the codecs' behaviour on a boss without a value: Export writes no element and asserts the
// row's text, and Import returns false and asserts "newValue".
TEST_F(CodecImportTest, ACodecWithoutItsValueInterfaceWritesAndSetsNothing) {
    // One element serves every codec, so it carries all that any of them reads: the point's
    // coordinates, the bullet's type, the restart levels and a complete opacity stop. The value is
    // 23081 because stroke types accept only classes from their list, and that one is
    // kSolidStrokeBoss. This way an import isn't refused merely for lack of an attribute.
    const auto document =
        ParseText(R"(<e cls_id="6913" value="23081" type="1" XValue="1" YValue="2" lowerlevel="1" upperlevel="2">)"
                  R"(<opacitygradientstops opacity="1" position="2" midpoint="3"/></e>)");
    // Must start and advance exactly as the constructor of BossesWithoutValue does. The third row,
    // for example, belongs to 0x7F0302.
    uint32_t boss = kFirstTestBossWithoutValue;
    for (const CodecImpl& row : kCodecImpls) {
        SCOPED_TRACE(row.missingValue);
        const auto codec = CreateObject<IFCAttrImportExport>(ClassID(boss++));
        ASSERT_TRUE(codec);
        // The stream still gets its root and is closed and linted, so an empty result means that
        // the codec added nothing between the root's tags.
        EXPECT_TRUE(WrittenLines([&](IXMLOutStream& stream) { codec->Export(ClassID(boss), stream, U"e"); }).empty());
        // Stands between Export and Import so that each assertion is matched to the call that
        // raised it.
        ExpectAssertion(row.missingValue);
        EXPECT_FALSE(codec->Import(document->GetDocumentElement()));
        ExpectAssertion("newValue");
    }
}

// Covers a number that no boss has, the zero class and the largest 32-bit number; creation must
// answer null for each instead of failing.
TEST_F(CodecImportTest, AnUnknownClassMakesNoCodec) {
    for (const uint32_t number : {7000U, 0U, 0xFFFFFFFFU}) {
        EXPECT_FALSE(CreateObject<IFCAttrImportExport>(ClassID(number)));
    }
    // Unlike the numbers above, this is a named class of the host, and creation still gives null
    // because its boss offers no IFCAttrImportExport.
    EXPECT_FALSE(CreateObject<IFCAttrImportExport>(kTextAttrSpecialGlyphBoss)) << "a kind without a codec";
}

}  // namespace
