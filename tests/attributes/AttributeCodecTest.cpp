/*
 * Checks that attribute values survive the way into a query file and back. The first test writes
 * one sample value for each catalogued attribute whose boss has a codec, parses the file and
 * imports each element into a fresh boss. The second compares the written elements character by
 * character, including values for which nothing may be written. Attributes without a codec pass
 * only if they belong to the accepted exceptions.
 */
#include <set>

#include "attributes/CodecTest.h"
#include "attributes/FCQueryDataStringUtils.h"
#include "core/BossTable.h"
#include "host/attribute/AttributeValueInterfaces.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/layout/ItemSettings.h"
#include "host/layout/PageItemAttributeIDs.h"
#include "host/layout/TransparencyAttributeIDs.h"
#include "queries/SavedQueryXMLNames.h"

namespace {

using AttributeCodecTest = CodecTest;

/// A value of the attribute's kind that no attribute has by default, with references into the workspace.
AttributeValue SampleValue(const AttributeInfo& attribute, IWorkspace& workspace) {
    // Makes the object if the workspace lacks it, so that a reference written by name has
    // something to be found by on import.
    const auto named = [&](ResourceKind kind, std::string_view name) { return workspace.FindOrCreate(kind, name); };
    // clang-format off
    switch (attribute.type.kind) {
        // The opposite of the kind's zero value, so an import that leaves the value untouched
        // would show.
        case ValueKind::kBool:          return !std::get<bool>(AttributeCatalogue::GetZeroValue(ValueKind::kBool));
        case ValueKind::kInt16:         return int32_t{-2};
        case ValueKind::kInt32:         return int32_t{-123456};
        case ValueKind::kEnum:          return int32_t{999};
        case ValueKind::kReal:          return ZQReal{-12.125};
        // A parser turns raw tabs and line breaks in an XML attribute into spaces, and XML 1.0
        // does not admit the character 1 at all, so this string survives only if the writer
        // escapes it.
        case ValueKind::kString:        return ZQString("tab\tline\nend\r\x01 <&> \"quoted\"");
        case ValueKind::kPoint:         return ZQPoint{1.5, -2.25};
        // The top bit is set: as a decimal number this is 2147488308, which does not fit a signed
        // 32-bit integer.
        case ValueKind::kClass:         return ClassID(0x80001234);
        case ValueKind::kStrokeType:    return StrokeTypeValue{kSolidStrokeBoss};
        // The second name holds a comma and a space. Condition names are separated by tabs in the
        // file, so it has to come back as one name, not two.
        case ValueKind::kReferenceList: return std::vector<UID>{named(ResourceKind::kCondition, "B"),
                                                                named(ResourceKind::kCondition, "A, also")};
        case ValueKind::kFontStyle:     return FontStyleValue{"Bold", {700, 100}};
        case ValueKind::kBulletChar:    return BulletCharValue{.type = 2, .value = 0x2022};
        case ValueKind::kRestartPolicy: return RestartPolicyValue{1, 2, 3};
        // Only the first stop sets a relative midpoint location; the second leaves it at its
        // default, so both cases travel in one list.
        case ValueKind::kOpacityStops:  return OpacityStops{{.opacity = 80, .position = 10, .midpoint = 40,
                                                             .midpointRelativeLocation = 12.5},
                                                            {.opacity = 5, .position = 90, .midpoint = 60}};
        case ValueKind::kReference:
            switch (attribute.type.refersTo) {
                // The tab belongs to the name here. A swatch is a single reference, so unlike in a
                // condition list a tab separates nothing.
                case ResourceKind::kSwatch:         return named(ResourceKind::kSwatch, "Sea\tGreen");
                // Fonts are written by PostScript name, so the family must have an installed font;
                // an invented name would write no element.
                case ResourceKind::kFontFamily:     return named(ResourceKind::kFontFamily, kDefaultFontFamilyName);
                case ResourceKind::kCharacterStyle: return named(ResourceKind::kCharacterStyle, "Group:Strong");
                case ResourceKind::kLanguage:       return named(ResourceKind::kLanguage, "Deutsch");
                default:                            return named(attribute.type.refersTo, "Named");
            }
        // Kinds without a sample give an empty value. The feature list and glyph kinds end up
        // here, and MayLackACodec excuses both.
        default:                        return {};
    }
    // clang-format on
}

/// What a saved query would lose, and why that is accepted.
bool MayLackACodec(const AttributeInfo& attribute) {
    // References to paragraph and object styles are excused, while those to character styles,
    // swatches, fonts and languages are not.
    const bool isPlainReference =
        attribute.type.kind == ValueKind::kReference && (attribute.type.refersTo == ResourceKind::kParagraphStyle ||
                                                         attribute.type.refersTo == ResourceKind::kObjectStyle);
    // Among the reference lists only the conditions attribute must have a codec.
    return attribute.type.kind == ValueKind::kFeatureList || attribute.type.kind == ValueKind::kGlyph ||
           (attribute.type.kind == ValueKind::kReferenceList && attribute.id != kTextAttrConditionsBoss) ||
           isPlainReference;
}

// Elements and samples are matched by position, so the codecs must write exactly one element per
// value, in the order of the catalogue.
TEST_F(AttributeCodecTest, EveryAttributeWithACodecTravelsThroughAFile) {
    const InterfacePtr<IWorkspace> workspace = Workspace();
    std::vector<std::pair<const AttributeInfo*, AttributeValue>> written;
    for (const AttributeInfo* attribute : AttributeCatalogue::All()) {
        // The pointer is nil when the attribute's boss does not carry the codec interface.
        if (const InterfacePtr<IFCAttrImportExport> codec{CreateBoss(attribute->id)}) {
            written.emplace_back(attribute, SampleValue(*attribute, *workspace));
        } else {
            EXPECT_TRUE(MayLackACodec(*attribute)) << attribute->name << " has no codec";
        }
    }
    // Guards against an empty success: if the bosses lost their codecs, the loops below would have
    // little or nothing to check.
    ASSERT_GT(written.size(), 500U);

    const std::string path = WriteQuery([&](IXMLOutStream& stream) {
        for (const auto& [attribute, value] : written) {
            // The codec is an interface of the same boss that holds the value, so Export reads the
            // value from its own boss.
            const InterfacePtr<IFCAttrImportExport> codec(MakeAttribute(attribute->id, value));
            codec->Export(attribute->id, stream, SavedQueryXMLNames::kTextAttribute);
        }
    });

    const auto document = ParseFile(path);
    ASSERT_TRUE(document);
    const auto elements = Elements(*document);
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(elements.size(), written.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        const auto& [attribute, value] = written[i];
        SCOPED_TRACE(attribute->name);
        const auto cls = elements[i]->FindAttribute(SavedQueryXMLNames::kClsId);
        ASSERT_TRUE(cls);
        // A class that is not a number becomes 0 and shows up as a difference in the comparison
        // below.
        const ClassID read(static_cast<uint32_t>(StringUtils::GetAsNumber(ToUTF8(*cls)).value_or(0)));
        EXPECT_EQ(read, attribute->id);
        // Made from the class read from the file, as a loader would have to do it, and not from
        // the expected attribute.
        const auto codec = CreateObject<IFCAttrImportExport>(read);
        // Even positions are imported for the find side and odd ones for the change side; the
        // value must be the same either way.
        codec->SetFind(i % 2 == 0);
        ASSERT_TRUE(codec->Import(*elements[i]));
        EXPECT_TRUE(IsSameValue(ValueOf(codec), value));
    }
}

// Pins the exact text of the elements, which a round trip alone cannot do: a codec that wrote and
// read the same wrong name would still pass there.
TEST_F(AttributeCodecTest, ElementsHoldTheClassThenTheDataOfTheirKind) {
    const UID paper = Workspace()->Find(ResourceKind::kSwatch, kPaperSwatchName);
    // Listed twice in a row below to show that duplicates are kept: two references to A are
    // written as A, an escaped tab and A.
    const UID condition = Named(ResourceKind::kCondition, "A");
    const UID family = Named(ResourceKind::kFontFamily, kDefaultFontFamilyName);
    const struct {
        ClassID attribute;
        AttributeValue value;
        const char* line;
    } cases[] = {
        {kTextAttrLigaturesBoss, true, R"(<T cls_id="6920" value="1"/>)"},
        {kTextAttrAlignmentBoss, int32_t{2}, R"(<T cls_id="7038" value="2"/>)"},
        {kTextAttrKentenKindBoss, int32_t{-1}, R"(<T cls_id="16967" value="-1"/>)"},
        {kTextAttrPointSizeBoss, ZQReal{0.5}, R"(<T cls_id="6915" value="0.5"/>)"},
        // Reals in the shortest form that reads back as the same number.
        {kTextAttrTrackingBoss, ZQReal{1.0 / 3}, R"(<T cls_id="6922" value="0.3333333333333333"/>)"},
        {kTextAttrPointSizeBoss, ZQReal{12.123456789}, R"(<T cls_id="6915" value="12.123456789"/>)"},
        {kTextAttrPointSizeBoss, ZQReal{1e21}, R"(<T cls_id="6915" value="1e+21"/>)"},
        {kTextAttrFillColorBoss, paper, R"(<T cls_id="6913" value="Paper"/>)"},
        {kTextAttrFontUIDBoss, family, R"(<T cls_id="6955" psname="EBGaramond12-Regular" technology="Type1"/>)"},
        {kTextAttrConditionsBoss, std::vector<UID>{condition, condition}, "<T cls_id=\"132884\" value=\"A&#9;A\"/>"},
        // Neither a condition that is gone nor one whose name holds the separator would read back.
        {kTextAttrConditionsBoss, std::vector<UID>{condition, UID(99999)}, nullptr},
        {kTextAttrConditionsBoss, std::vector<UID>{Named(ResourceKind::kCondition, "A\tB")}, nullptr},
        {kPositionAttrBoss, ZQPoint{1, 2}, R"(<T cls_id="28352" XValue="1" YValue="2"/>)"},
        {kTextAttrFillColorBoss, kInvalidUID, nullptr},
        {kFillColorAttrBoss, kInvalidUID, nullptr},
        {kTextAttrFontUIDBoss, kInvalidUID, nullptr},
    };
    // A row with a null line expects no element at all, as for an invalid UID.
    for (const auto& row : cases) {
        const auto lines = WrittenLines([&](IXMLOutStream& stream) {
            // The caller chooses the element name; the codec supplies only the attributes.
            InterfacePtr<IFCAttrImportExport>(MakeAttribute(row.attribute, row.value))
                ->Export(row.attribute, stream, U"T");
        });
        if (row.line) {
            EXPECT_EQ(lines, std::vector<std::string>{row.line});
        } else {
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(lines.empty()) << lines.front();
        }
    }
}

}  // namespace
