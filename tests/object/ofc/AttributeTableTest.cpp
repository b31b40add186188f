/*
 * Changes, finds and undoes attributes of page items through JSON requests, and checks the results
 * against the overrides stored on the items. The fixture's helpers send the options first and then
 * run a find or a change, so the formats of one call replace those of the call before. A
 * parametrised test walks the table row by row and relies on each row leaving the document as it
 * found it. Several other tests go past the requests and call changers and comparers directly.
 */
#include <gmock/gmock.h>

#include <set>

#include "AttributeJson.h"
#include "Names.h"
#include "TextStriderIDs.h"
#include "host/attribute/AttributeCatalogue.h"
#include "host/core/Session.h"
#include "host/layout/Geometry.h"
#include "host/layout/PageItems.h"
#include "host/layout/Transparency.h"
#include "layout/ItemAttributes.h"
#include "layout/ItemFields.h"
#include "object/AttributeBuilders.h"
#include "object/ofc/ObjectStyle.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<ZQString>;

// The table is included with its row forms defined to give only their first argument, which leaves
// a list of classes in table order. That order decides which share tests a row.
constexpr ClassID kChangeableAttributes[] = {
#define BOTH(attribute, ...) attribute,
#define ALSO BOTH
#define ODD BOTH
#include "object/ofc/AttributeTable.def"
};
static_assert(std::size(kChangeableAttributes) == 507);

/// Between them, its three items have every attribute that can be changed.
constexpr const char* kDocument = R"({
    "swatches": {"Red": [0, 100, 100, 0], "Blue": [100, 60, 0, 0], "Also red": [0, 100, 100, 0],
                 "Fade": {"gradient": "linear", "from": [0, 0, 0, 0], "to": [0, 0, 0, 100]},
                 "Halo": {"gradient": "radial", "from": [0, 0, 0, 0], "to": [0, 0, 0, 100]}},
    "objectStyles": {"Boxed": {"strokeWeight": 2, "fillColor": "Blue", "columnCount": 3, "opticalMargin": true}},
    "namedGrids": ["Grid:A"], "strokeStyles": ["Dots"],
    "stories": [{"id": "body", "content": ["a", {"footnote": ["b"]}, {"anchored": {"id": "icon", "kind": "unassigned"}}]}],
    "spreads": [{"items": [{"id": "frame", "kind": "text", "story": "body"},
                           {"id": "code", "kind": "graphic", "graphic": {"format": "qrCode"}}]}]})";

class ObjectAttributeTest : public EngineTest {
protected:
    void Open(const char* document = kDocument) { Do({{"do", "open"}, {"document", ParseJson(document)}}); }

    void SetFormats(const Json& find, const Json& change = Json::object()) {
        Do({{"do", "options"},
            {"mode", "object"},
            {"scope", "document"},
            {"findFormat", find},
            {"changeFormat", change}});
    }

    /// The ids of the items that have the format, sorted.
    Ids FindFormat(const Json& format) {
        SetFormats(format);
        std::set<ZQString> ids;
        // Finding ends at the first result other than 1 or at an item that has come up before, so
        // a search that starts over can't loop for ever.
        for (Json hit = Do(R"({"do": "find"})"); hit["result"] == 1 && ids.insert(hit["item"]).second;)
            hit = Do(R"({"do": "find"})");
        return {ids.begin(), ids.end()};
    }
    Ids Find(const Json& attributes) { return FindFormat({{"attributes", attributes}}); }

    /// Changes every item and answers how many were changed.
    int32_t ChangeFormat(const Json& format) {
        SetFormats(Json::object(), format);
        return Do(R"({"do": "changeAll"})")["changed"];
    }
    int32_t Change(const Json& attributes) { return ChangeFormat({{"attributes", attributes}}); }

    UIDRef Item(const Json& id) {
        return FindItem(GetRequestedDocument(fWorkbench, JsonView(Json::object())), JsonView(id));
    }
    UIDRef Swatch(const char* name) {
        IDataBase* database = Item("code").GetDataBase();
        return {database, QueryWorkspaceOf(database)->Find(ResourceKind::kSwatch, name)};
    }
    AttributeValue Override(const char* id, ClassID attribute) {
        const AttributeBossList overrides = standin::GetItemOverrides(Item(id));
        return overrides.Has(attribute) ? *overrides.Find(attribute) : AttributeValue();
    }
    std::set<ClassID> OverriddenAttributes() {
        std::set<ClassID> attributes;
        for (const char* id : {"frame", "code", "icon"}) {
            for (const auto& entry : standin::GetItemOverrides(Item(id))) attributes.insert(entry.attribute);
        }
        return attributes;
    }
};

/// A value to change to, and one to change from; only a flag's can be the default.
std::pair<Json, Json> OldAndNewValue(const AttributeInfo& info) {
    if (info.id == kNamedGridAttrBoss) return {"", "Grid:A"};
    // clang-format off
    switch (info.type.kind) {
        case ValueKind::kBool:       return {false, true};
        // A column count of 0 is refused, so this one starts from 2.
        case ValueKind::kInt32:      return {info.id == kColumnCountAttrBoss ? 2 : 0, 1};
        case ValueKind::kReal:       return {3.5, 17.25};
        case ValueKind::kString:     return {"old:text", "new:text"};
        case ValueKind::kPoint:      return {{1, 2}, {1, 3}};
        case ValueKind::kReference:  return {"Red", "Blue"};
        case ValueKind::kStrokeType: return {"0x11", "0x12"};
        default:                     return {ParseJson("[[10, 0, 50, 0]]"), ParseJson("[[20, 0, 50, 0]]")};
    }
    // clang-format on
}

/// What the host may store for a change of the attribute: itself, but for these.
std::set<ClassID> FieldsOf(ClassID attribute) {
    // Left is the attribute that is asked for, right what shows up among the overrides. A
    // reference point, for one, is split: anchoredObjectPoint 6 is stored as 2 for the horizontal
    // and 2 for the vertical field. Column widths and wrap contours write a second field beside
    // their own.
    const std::map<ClassID, std::set<ClassID>> exceptions = {
        {kWrapNonPrintingAttrBoss, {kNonPrintingAttrBoss}},
        {kInlineYOffsetAttrBoss, {kAnchoredYOffsetAttrBoss}},
        {kAboveLineSpaceAfterAttrBoss, {kAboveLineSpaceBeforeAttrBoss}},
        {kDirectionalFeatherWidthAttrs.object, {kDirectionalFeatherWidthLeftAttrs.object}},
        {kDirectionalFeatherWidthAttrs.stroke, {kDirectionalFeatherWidthLeftAttrs.stroke}},
        {kDirectionalFeatherWidthAttrs.fill, {kDirectionalFeatherWidthLeftAttrs.fill}},
        {kDirectionalFeatherWidthAttrs.content, {kDirectionalFeatherWidthLeftAttrs.content}},
        {kAnchoredObjectPointAttrBoss, {kAnchoredObjectHorizontalAttrBoss, kAnchoredObjectVerticalAttrBoss}},
        {kAnchoredPositionPointAttrBoss, {kAnchoredPositionHorizontalAttrBoss, kAnchoredPositionVerticalAttrBoss}},
        {kFirstBaselineOffsetAttrBoss, {kFirstBaselineRuleAttrBoss}},
        {kColumnWidthAttrBoss, {kColumnWidthAttrBoss, kFixedColumnWidthAttrBoss}},
        {kMaxColumnWidthAttrBoss, {kMaxColumnWidthAttrBoss, kFlexibleColumnWidthAttrBoss}},
        {kNamedGridAttrBoss, {kNamedGridAttrBoss, kFrameGridAttrBoss}},
        {kWrapContourTypeAttrBoss, {kWrapContourTypeAttrBoss, kWrapContourPathAttrBoss}},
    };
    return exceptions.contains(attribute) ? exceptions.at(attribute) : std::set{attribute};
}

// The ids are in alphabetical order, as Find returns them, because CheckRow compares the two lists
// as they stand. Content and QR code attributes live on the frame with the graphic. What is
// neither of these nor on the item or its anchor, document settings included, is expected of the
// text frame.
Ids ItemsWith(ClassID attribute) {
    using enum standin::AttributeHome;
    const standin::AttributeHome home = standin::GetHome(attribute);
    if (home == kItem) return {"code", "frame", "icon"};
    if (home == kAnchoredItem) return {"icon"};
    return {home == kContent || home == kQRCode ? "code" : "frame"};
}

/// The parameter picks a share of the table, so that no single test is slow.
class AttributeTableTest : public ObjectAttributeTest, public testing::WithParamInterface<size_t> {
public:
    static constexpr size_t kShares = 4;

protected:
    // Sets the old value, then the new one, and undoes both, with checks after each step but the
    // first. It expects a document without overrides and leaves it that way, which lets the rows
    // of a share use one open document.
    void CheckRow(const AttributeInfo& info) {
        const auto [oldValue, newValue] = OldAndNewValue(info);
        const Json before{{info.name, oldValue}};
        const Json after{{info.name, newValue}};
        const Ids items = ItemsWith(info.id);
        // A document setting counts as changed for the three items, though a search finds it on
        // the text frame alone.
        const bool isOfDocument = standin::GetHome(info.id) == standin::AttributeHome::kDocument;
        // False when the old value is the default already, as a flag's false can be: nothing
        // changes then and no undo step is made.
        const bool hadOldValue = Change(before) > 0;

        EXPECT_EQ(Change(after), isOfDocument ? 3 : Length(items));
        EXPECT_EQ(Find(after), items);
        EXPECT_THAT(Find(before), IsEmpty());
        EXPECT_EQ(OverriddenAttributes(), FieldsOf(info.id));

        // Takes back the new value alone, so the old one must be found again on the same items.
        Do(R"({"do": "undo"})");
        EXPECT_EQ(Find(before), items);
        // Without a step of its own for the old value, a second undo would have nothing of this
        // row to take back.
        if (hadOldValue) Do(R"({"do": "undo"})");
        EXPECT_THAT(OverriddenAttributes(), IsEmpty());
    }
};

TEST_P(AttributeTableTest, ChangesFindsAndUndoesEachAttributeAlone) {
    Open();
    // Share 1, for example, takes rows 1, 5, 9 and so on. Of the 507 rows, shares 0 to 2 get 127
    // each and share 3 gets 126.
    for (size_t row = GetParam(); row < std::size(kChangeableAttributes); row += kShares) {
        const AttributeInfo* info = AttributeCatalogue::Find(kChangeableAttributes[row]);
        ASSERT_TRUE(info) << "row " << row;
        SCOPED_TRACE(info->name);
        CheckRow(*info);
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, AttributeTableTest, testing::Range<size_t>(0, AttributeTableTest::kShares));

// Puts each new value on the first item that can hold it, which makes "code" carry those that suit
// any item. The values of one item are then searched for in one format, so a single one lost in
// the file keeps the item from being found.
TEST_F(ObjectAttributeTest, EveryAttributeOfADocumentFileIsFoundAfterASaveAndReopen) {
    std::map<ZQString, Json> attributesOf;
    for (const ClassID attribute : kChangeableAttributes) {
        const AttributeInfo& info = *AttributeCatalogue::Find(attribute);
        // Its field is taken by the reference point.
        if (attribute != kAnchoredObjectVerticalAttrBoss)
            attributesOf[ItemsWith(attribute).front()][info.name] = OldAndNewValue(info).second;
    }
    Json document = ParseJson(kDocument);
    // Index 2 is the anchored item in the story of kDocument, after the text and the footnote, so
    // the two have to be changed together.
    document["stories"][0]["content"][2]["anchored"]["attributes"] = attributesOf["icon"];
    for (Json& item : document["spreads"][0]["items"]) item["attributes"] = attributesOf[item["id"]];
    Do({{"do", "open"}, {"document", document}});
    Do({{"do", "open"}, {"document", Do(R"({"do": "dump"})")["document"]}});
    for (const auto& [id, attributes] : attributesOf) EXPECT_THAT(Find(attributes), ElementsAre(id));
}

TEST_F(ObjectAttributeTest, ClassesAndCodesKeepTheirNumbers) {
    const std::pair<uint32_t, std::string_view> kNames[] = {
        {0x6E65, "strokeWeight"},     {0x6E68, "fillColor"},
        {0x6E91, "corner2Effect"},    {0x6E92, "corner3Size"},
        {0x1BAB, "rightInset"},       {0x3735, "wrapBottomOffset"},
        {0x8484, "contentFillColor"}, {0x1EB00, "fillInnerGlowOpacity"},
    };
    for (const auto& [number, name] : kNames) EXPECT_EQ(AttributeCatalogue::Find(ClassID(number))->name, name);

    const std::pair<XPAttributeCode, uint32_t> kCodes[] = {
        {0, 0x10816},     {16, 0x10837},    {10101, 0x10890}, {10201, 0x1EBB3},
        {20110, 0x1089E}, {30509, 0x1EB06}, {40903, 0x1EBA7},
    };
    for (const auto& [code, number] : kCodes) {
        EXPECT_EQ(GetClass(UtilsBoss::QueryUtils<IXPAttributeUtils>()->CreateAttribute(code, {})).Get(), number)
            << code;
    }
    // Null is the answer where there is no comparer. Stroke weight can be matched by a value, but
    // not by a range.
    EXPECT_FALSE(CreateComparer(ClassID(0x1BC6), {}));
    EXPECT_FALSE(CreateRangeComparer(kStrokeWeightAttrBoss, 0, 1));
}

TEST_F(ObjectAttributeTest, ColorsOfPlacedFilesAreFoundButNotChanged) {
    Open(R"({"swatches": {"Red": [0, 100, 100, 0]}, "spreads": [{"items": [
        {"id": "image", "kind": "graphic", "graphic": {"format": "image", "colors": ["Black", "Red"]}},
        {"id": "pdf", "kind": "graphic", "graphic": {"format": "pdf"}, "attributes": {"linkedPDFColor": "Red"}},
        {"id": "eps", "kind": "graphic", "graphic": {"format": "eps", "colors": ["Red"]}},
        {"id": "plain", "kind": "graphic", "graphic": {"format": "eps"}}]}]})");
    // A key can be the class number in place of a name. "image" has two colors, and one that fits
    // is enough; "plain" has none and isn't a hit.
    EXPECT_THAT(Find({{"0x1702", "Red"}}), ElementsAre("image"));
    EXPECT_THAT(Find({{"0x2501", "Red"}}), ElementsAre("pdf"));
    EXPECT_THAT(Find({{"0x6601", "Red"}}), ElementsAre("eps"));
    EXPECT_FALSE(CreateChanger(kLinkedPDFColorAttrBoss, {}));
}

TEST_F(ObjectAttributeTest, OnlyAGraphicIsAFramesContent) {
    // The first child of a group, or of a frame of nested items, is an item of its own, with a fill of its own.
    Open(R"({"swatches": {"Red": [0, 100, 100, 0], "Blue": [100, 60, 0, 0]},
             "stories": [{"id": "s", "content": ["x", {"anchored": {"id": "group", "kind": "group", "items": [
                 {"id": "member", "kind": "unassigned", "attributes": {"fillColor": "Red"}}]}}]}],
             "spreads": [{"items": [
                 {"id": "nest", "kind": "graphic", "items": [
                     {"id": "inner", "kind": "unassigned", "attributes": {"fillColor": "Red"}}]},
                 {"id": "picture", "kind": "graphic", "graphic": {"format": "image"},
                  "attributes": {"contentFillColor": "Red"}}]}]})");
    // "nest" has a child with a red fill but isn't a hit, because that child is an item and not a
    // graphic.
    EXPECT_THAT(Find({{"contentFillColor", "Red"}}), ElementsAre("picture"));
    Change({{"contentFillColor", "Blue"}});
    EXPECT_THAT(Find({{"fillColor", "Red"}}), ElementsAre("inner", "member"));
}

TEST_F(ObjectAttributeTest, TintRangesAreInclusiveAndReadAFullTintAs100) {
    Open();
    const UIDRef frame = Item("frame");
    for (const ClassID tint :
         {kFillTintAttrBoss, kVerticalRuleTintAttrBoss, kFootnoteRuleContinuingKindGapTintAttrBoss}) {
        EXPECT_TRUE(CreateRangeComparer(tint, 100, 100)->Compare(frame));
        EXPECT_FALSE(CreateRangeComparer(tint, 0, 99)->Compare(frame));
        ASSERT_TRUE(CreateChanger(tint, {.real = 50})->Change(UIDList(frame), nullptr));
        // The lower end may lie a hair above the value: 5e-9 too much still matches, 0.0001
        // doesn't.
        EXPECT_TRUE(CreateRangeComparer(tint, 50.000000005, 60)->Compare(frame));
        EXPECT_TRUE(CreateRangeComparer(tint, 40, 50)->Compare(frame));
        EXPECT_FALSE(CreateRangeComparer(tint, 50.0001, 60)->Compare(frame));
    }
}

TEST_F(ObjectAttributeTest, SwatchesMatchByColorAndByNameIfBothHaveOne) {
    Open();
    Change({{"fillColor", "Also red"}});
    // The two swatches have the same color values, so their names decide. A color given as bare
    // values has no name and matches by color.
    EXPECT_THAT(Find({{"fillColor", "Red"}}), IsEmpty());
    EXPECT_EQ(Find({{"fillColor", "Also red"}}).size(), 3);
    EXPECT_EQ(Find({{"fillColor", {0, 100, 100, 0}}}).size(), 3);
}

TEST_F(ObjectAttributeTest, StylesAndSwatchesAreImportedAgainAfterAnUndo) {
    Open();
    SetFormats(Json::object(),
               ParseJson(R"({"attributes": {"fillColor": "Red", "strokeType": {"class": "0x12", "style": "Dots"}}})"));
    Open(R"({"spreads": [{"items": [{"id": "code", "kind": "unassigned"}]}]})");
    // The second round shows that nothing relies on the UIDs imported in the first, which the undo
    // has removed from the document.
    for (int round = 0; round < 2; ++round) {
        Do(R"({"do": "changeAll"})");
        EXPECT_EQ(Override("code", kFillColorAttrBoss), AttributeValue(Swatch("Red").GetUID()));
        const auto stroke = std::get<StrokeTypeValue>(Override("code", kStrokeTypeAttrBoss));
        EXPECT_EQ(stroke.kind, ClassID(0x12));
        EXPECT_EQ(GetResourceName({Item("code").GetDataBase(), stroke.customStyle}), "Dots");
        Do(R"({"do": "undo"})");
        EXPECT_FALSE(Swatch("Red"));
    }
}

TEST_F(ObjectAttributeTest, AGradientIsLaidOutOverEachItem) {
    Open();
    // Set before the change, as the gradient is measured when it's applied: a width of 200 gives
    // the linear fill a length of 200 and the radial stroke a radius of 100 around (100, 50).
    standin::SetItemAttribute(Item("code"), kWidthAttrBoss, 200.0);
    Change({{"fillColor", "Fade"}, {"strokeColor", "Halo"}, {"fillGradientAngle", 30}});
    EXPECT_EQ(Override("code", kFillGradientLengthAttrBoss), AttributeValue(200.0));
    EXPECT_EQ(Override("code", kFillGradientCenterAttrBoss), AttributeValue(ZQPoint{0, 100}));
    // The angle asked for in the same change wins; the stroke, for which none was asked, gets 0.
    EXPECT_EQ(Override("code", kFillGradientAngleAttrBoss), AttributeValue(30.0));
    EXPECT_EQ(Override("code", kStrokeGradientRadiusAttrBoss), AttributeValue(100.0));
    EXPECT_EQ(Override("code", kStrokeGradientCenterAttrBoss), AttributeValue(ZQPoint{100, 50}));
    EXPECT_EQ(Override("code", kStrokeGradientAngleAttrBoss), AttributeValue(0.0));
    EXPECT_EQ(Change({{"contentFillColor", "Fade"}}), 0);
}

TEST_F(ObjectAttributeTest, AnEffectThatIsOnHasItsDefaultColor) {
    Open();
    EXPECT_THAT(Find({{"dropShadowColor", "Black"}}), IsEmpty());
    standin::SetItemAttribute(Item("code"), kDropShadowModeAttrs.object, 1);
    standin::SetItemAttribute(Item("frame"), kDropShadowModeAttrs.object, 2);
    standin::SetItemAttribute(Item("icon"), kOuterGlowApplyAttrs.fill, true);
    // Mode 2 on "frame" doesn't make it a hit for Black; mode 1 on "code" does.
    EXPECT_THAT(Find({{"dropShadowColor", "Black"}}), ElementsAre("code"));
    EXPECT_THAT(Find({{"fillOuterGlowColor", "Paper"}}), ElementsAre("icon"));
}

TEST_F(ObjectAttributeTest, AnObjectStyleTakesEffectAndAttributesWinOverIt) {
    Open();
    // These overrides are there before the style: the weight 9 gives way to the style's 2, while
    // the tint 40, on which the style says nothing, stays. Red is part of the same change as the
    // style and wins over its Blue.
    Change({{"strokeWeight", 9}, {"fillTint", 40}});
    EXPECT_EQ(ChangeFormat({{"objectStyle", "Boxed"}, {"attributes", {{"fillColor", "Red"}}}}), 3);
    EXPECT_EQ(FindFormat({{"objectStyle", "Boxed"}}).size(), 3);
    EXPECT_EQ(Find({{"strokeWeight", 2}, {"fillTint", 40}, {"fillColor", "Red"}}).size(), 3);
    EXPECT_THAT(Find({{"columnCount", 3}, {"opticalMargin", true}}), ElementsAre("frame"));
    EXPECT_THAT(Find({{"contentFillColor", "Blue"}}), IsEmpty());
    Do(R"({"do": "undo"})");
    EXPECT_THAT(FindFormat({{"objectStyle", "Boxed"}}), IsEmpty());
}

TEST_F(ObjectAttributeTest, EffectSwitchesAreChangedLast) {
    Open();
    // The switches stand before the stroke weight here and have to come after it, in their own
    // order. The PDF color has no changer and drops out.
    const AttributeBossList list{{kSatinApplyAttrs.stroke, true},
                                 {kLinkedPDFColorAttrBoss, UID()},
                                 {kDropShadowModeAttrs.object, 1},
                                 {kStrokeWeightAttrBoss, 3.0}};
    for (const auto& changer : BuildChangers(&list, kInvalidUIDRef)) changer->Change(UIDList(Item("icon")), nullptr);
    EXPECT_THAT(standin::GetItemOverrides(Item("icon")).GetClasses(),
                ElementsAre(kStrokeWeightAttrBoss, kSatinApplyAttrs.stroke, kDropShadowModeAttrs.object));
}

TEST_F(ObjectAttributeTest, AnAttributeWithoutDataDoesNotInheritAnEarlierValue) {
    Open();
    // The second entry comes right after one with data, so a value left over from it would give a
    // tint of 3 instead of 0.
    const AttributeBossList list{{kStrokeWeightAttrBoss, 3.0}, {kFillTintAttrBoss, {}}};
    for (const auto& changer : BuildChangers(&list, kInvalidUIDRef)) changer->Change(UIDList(Item("icon")), nullptr);
    EXPECT_EQ(Override("icon", kFillTintAttrBoss), AttributeValue(0.0));
}

TEST_F(ObjectAttributeTest, AValueThatMeansNothingChangesNothingAndMatchesNothing) {
    Open();
    // Each value is one the attribute doesn't accept. The change then writes no override, and a
    // search with the same value finds no item instead of ignoring the condition.
    const Json kCases[] = {
        {{"anchoredObjectPoint", 9}}, {{"anchoredPositionPoint", -1}}, {{"firstBaselineOffset", 6}},
        {{"columnCount", 0}},         {{"namedGrid", "No such grid"}}, {{"gradientFeatherOpacityStops", Json::array()}},
    };
    for (const Json& attributes : kCases) {
        SCOPED_TRACE(attributes.dump());
        EXPECT_EQ(Change(attributes), 0);
        EXPECT_THAT(OverriddenAttributes(), IsEmpty());
        EXPECT_THAT(Find(attributes), IsEmpty());
    }

    UIDList skipped;
    EXPECT_FALSE(CreateChanger(kFillColorAttrBoss, {})->Change(UIDList(Item("code")), &skipped));
    EXPECT_EQ(skipped, UIDList(Item("code")));
    UIDList styleless;
    EXPECT_FALSE(OFCObjectStyleChanger().Change(UIDList(Item("code")), &styleless));
    EXPECT_EQ(styleless, UIDList(Item("code")));
    // The count is one past the last kind, so the code is of no known kind: its color can't be
    // changed, but still reads as Black.
    standin::SetItemAttribute(Item("code"), kQRCodeKindAttrBoss, int32_t{kQRCodeKindCount});
    EXPECT_EQ(Change({{"qrCodeColor", "Red"}}), 0);
    EXPECT_THAT(Find({{"qrCodeColor", "Black"}}), ElementsAre("code"));
}

TEST_F(ObjectAttributeTest, AFailedCommandSkipsItsItemsAndTheRestStands) {
    struct Case {
        Json attributes;
        ClassID standin::Faults::*fault;
        ClassID victim;
    };
    constexpr auto kFails = &standin::Faults::failCommandClass;
    constexpr auto kCannotBeMade = &standin::Faults::uncreatableClass;
    const Case kCases[] = {
        {{{"topInset", 4}}, kFails, kTextInsets.command},
        {{{"wrapContourType", 2}}, kFails, kTextWrap.command},
        {{{"wrapInsideEdges", true}}, kFails, kTextWrap.command},
        {{{"footnoteRuleTint", 20}}, kFails, kFootnoteOptions.command},
        {{{"leftCrop", 4}}, kCannotBeMade, kLeftCropAttrBoss},
        {{{"opacity", 40}}, kCannotBeMade, kBlendingOpacityAttrs.object},
        {{{"altText", "x"}}, kCannotBeMade, kSetAltTextCmdBoss},
    };
    Open();
    // A copy, because the stroke weight is added to it. That attribute isn't affected by the fault
    // and has to go through in each case.
    for (Case each : kCases) {
        SCOPED_TRACE(each.attributes.dump());
        each.attributes["strokeWeight"] = 5;
        SetFormats(Json::object(), {{"attributes", each.attributes}});
        // Set after the options and cleared before the overrides are read and the change is
        // undone, so that changeAll alone runs into it.
        Inject().*each.fault = each.victim;
        // The three items count as skipped although their stroke weight was changed, since another
        // attribute failed.
        EXPECT_EQ(Do(R"({"do": "changeAll"})")["skipped"], 3);
        Inject() = {};
        EXPECT_THAT(OverriddenAttributes(), ElementsAre(kStrokeWeightAttrBoss));
        Do(R"({"do": "undo"})");
    }
    ExpectAssertion("Missing IID_ISTRINGDATA interface on command.");
}

TEST_F(ObjectAttributeTest, ValuesAreTranslatedOnTheirWayToTheHost) {
    Open();
    Change({{"anchoredObjectPoint", 6},
            {"firstBaselineOffset", 4},
            {"altTextMetadata", "title"},
            {"columnGutter", -1},
            {"storyDirection", 2}});
    // Point 6 splits into 2 and 2. The offset 4 is stored as 3 here and as 5 after the restart
    // with a Roman locale, so what is written for it depends on the locale.
    EXPECT_EQ(Override("icon", kAnchoredObjectHorizontalAttrBoss), AttributeValue(2));
    EXPECT_THAT(Find({{"anchoredObjectVertical", 2}}), ElementsAre("icon"));
    EXPECT_EQ(Override("frame", kFirstBaselineRuleAttrBoss), AttributeValue(3));
    // Read back, "title" has gained a colon, the gutter of -1 has become 12 and the direction 2
    // has become 0.
    EXPECT_THAT(Find({{"altTextMetadata", ":title"}, {"columnGutter", 12}, {"storyDirection", 0}}),
                ElementsAre("frame"));

    Restart({.locale = {.kind = LocaleKind::kRoman}});
    Open();
    Change({{"firstBaselineOffset", 4}});
    EXPECT_EQ(Override("frame", kFirstBaselineRuleAttrBoss), AttributeValue(5));
}

TEST_F(ObjectAttributeTest, UniformWrapOffsetsPartWhenOneSideChangesAndJoinAgainOnUndo) {
    Open(R"({"spreads": [{"items": [{"id": "photo", "kind": "graphic", "graphic": {"format": "image"},
        "attributes": {"wrapMode": 6, "wrapUniformOffsets": true, "wrapTopOffset": 1, "wrapRightOffset": 4}},
        {"id": "plain", "kind": "graphic", "graphic": {"format": "image"}}]}]})");
    const Json parted{{"wrapTopOffset", 1}, {"wrapLeftOffset", 7}, {"wrapRightOffset", 1}};
    // With uniform offsets on, the top value stands for the other sides, so the 4 given for the
    // right is not to be found.
    EXPECT_THAT(Find({{"wrapRightOffset", 4}}), IsEmpty());
    Change({{"wrapLeftOffset", 7}});
    // One side is changed to 7, and the right takes over the uniform 1, not its earlier 4.
    EXPECT_THAT(Find(parted), ElementsAre("photo"));

    Do(R"({"do": "undo"})");
    EXPECT_THAT(Find({{"wrapLeftOffset", 7}}), IsEmpty());
    EXPECT_EQ(Override("photo", kWrapUniformOffsetsAttrBoss), AttributeValue(true));
    EXPECT_EQ(Override("plain", kWrapLeftOffsetAttrBoss), AttributeValue());
    Do(R"({"do": "redo"})");
    EXPECT_THAT(Find(parted), ElementsAre("photo"));
    EXPECT_THAT(Find({{"wrapLeftOffset", 7}}), ElementsAre("photo", "plain"));
}

TEST_F(ObjectAttributeTest, AnItemInsideAnAnchoredGroupHasTheGroupsAnchorSettings) {
    Open(R"({"stories": [{"id": "body", "content": ["a", {"anchored": {"id": "pair", "kind": "group", "items": [
        {"id": "inner", "kind": "unassigned"}]}}]}],
        "spreads": [{"items": [{"id": "frame", "kind": "text", "story": "body"},
                               {"id": "loose", "kind": "unassigned"}]}]})");
    SetFormats(Json::object(), {{"attributes", {{"anchoredXOffset", 7}}}});
    // The find covers the four items. "frame" and "loose" aren't anchored and are skipped; "inner"
    // counts as changed through its group.
    EXPECT_EQ(Do(R"({"do": "changeAll"})"), Json({{"result", 4}, {"found", 4}, {"changed", 2}, {"skipped", 2}}));
    EXPECT_EQ(Find({{"anchoredXOffset", 7}}), (Ids{"inner", "pair"}));
    EXPECT_EQ(Override("pair", kAnchoredXOffsetAttrBoss), AttributeValue(7.0));
}

TEST_F(ObjectAttributeTest, ACropMovesTheGraphicInItsFrame) {
    Open();
    Change({{"leftCrop", 10}});
    const UIDRef frame = Item("code");
    // The graphic is the frame's first child. Its left edge goes out to -10 and, with a width of
    // 110, its right edge lies at 100, so the crop of 10 shows on the left alone.
    const ZQRect box = InterfacePtr<IGeometry>(frame.GetDataBase(), InterfacePtr<IHierarchy>(frame)->GetChildren()[0])
                           ->GetBoundingBox();
    EXPECT_EQ(box.leftTop, (ZQPoint{-10, 0}));
    EXPECT_EQ(box.Width(), 110);
}

TEST_F(ObjectAttributeTest, OnlyAFrameWithFootnotesHasTheirRules) {
    Open(R"({"stories": [{"id": "noted", "content": ["a", {"footnote": ["b"]}]}, {"id": "plain", "content": ["a"]}],
        "spreads": [{"items": [{"id": "with", "kind": "text", "story": "noted"}, {"id": "without", "kind": "text", "story": "plain"}]}]})");
    EXPECT_THAT(Find({{"footnoteRuleTint", 100}}), ElementsAre("with"));
    // Replaces "a" and the footnote mark after it with "a", which deletes the note. Find switches
    // back to object mode by itself, as it sends the mode each time.
    Do(R"({"do": "options", "mode": "text", "scope": "document", "find": "a^F", "change": "a"})");
    Do(R"({"do": "changeAll"})");
    EXPECT_THAT(Find({{"footnoteRuleTint", 100}}), IsEmpty());
    Do(R"({"do": "undo"})");
    EXPECT_THAT(Find({{"footnoteRuleTint", 100}}), ElementsAre("with"));
}

}  // namespace
