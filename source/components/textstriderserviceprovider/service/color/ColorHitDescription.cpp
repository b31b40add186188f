/*
 * Puts the attribute class of a colour hit into words for the user. Ordinary classes are looked up
 * in a map that is built once, at load time, from a table of categories and a table of effects;
 * the two string keys found there are translated and joined. Classes that stand for colours inside
 * placed files are not in the map: for these the description is taken from the link of the graphic
 * in the found frame. FindLinkOf also serves the change-all command, which collects the links of
 * such hits.
 */
#include "service/color/ColorHitDescription.h"

#include <map>

#include "TextStriderIDs.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/core/Assert.h"
#include "host/core/StringUtils.h"
#include "host/database/IDataBase.h"
#include "host/layout/Links.h"
#include "host/layout/PageItemAttributeIDs.h"
#include "host/layout/PageItems.h"
#include "host/layout/TransparencyAttributeIDs.h"

namespace {

/// Two string keys: what has the colour, and as what.
using Category = std::pair<std::string_view, std::string_view>;

// One group and kind with the attribute classes that share them. The views do not own their text,
// so they must point at string literals or other text that outlives the map.
struct CategoryRow {
    std::string_view group;
    std::string_view kind;
    std::vector<ClassID> attributes;
};

// Several classes may share a description: the four footnote rule classes, gaps included, all give
// kFCFootnote, while cell strokes and their gaps are kept apart. A class should stand in one row,
// as the map holds one category for each.
const CategoryRow kCategories[] = {
    {"kTableProp",
     "kFCColorFill",
     {kTableAttrFirstRowsFillColorBoss, kTableAttrNextRowsFillColorBoss, kTableAttrFirstColumnsFillColorBoss,
      kTableAttrNextColumnsFillColorBoss}},
    {"kTableProp",
     "kFCColorStroke",
     {kTableAttrLeftBorderColorBoss, kTableAttrTopBorderColorBoss, kTableAttrRightBorderColorBoss,
      kTableAttrBottomBorderColorBoss, kTableAttrRowStrokeColorBoss, kTableAttrColumnStrokeColorBoss,
      kTableAttrFirstRowsStrokeColorBoss, kTableAttrNextRowsStrokeColorBoss, kTableAttrFirstColumnsStrokeColorBoss,
      kTableAttrNextColumnsStrokeColorBoss}},
    {"kTableProp",
     "kFCColorStrokeGap",
     {kTableAttrLeftBorderGapColorBoss, kTableAttrTopBorderGapColorBoss, kTableAttrRightBorderGapColorBoss,
      kTableAttrBottomBorderGapColorBoss, kTableAttrRowStrokeGapColorBoss, kTableAttrColumnStrokeGapColorBoss,
      kTableAttrFirstRowsStrokeGapColorBoss, kTableAttrNextRowsStrokeGapColorBoss,
      kTableAttrFirstColumnsStrokeGapColorBoss, kTableAttrNextColumnsStrokeGapColorBoss}},
    {"kTableCellProp", "kFCColorFill", {kCellAttrFillColorBoss}},
    {"kTableCellProp",
     "kFCColorStroke",
     {kCellAttrLeftStrokeColorBoss, kCellAttrTopStrokeColorBoss, kCellAttrRightStrokeColorBoss,
      kCellAttrBottomStrokeColorBoss, kCellAttrDiagonalColorBoss}},
    {"kTableCellProp",
     "kFCColorStrokeGap",
     {kCellAttrLeftStrokeGapColorBoss, kCellAttrTopStrokeGapColorBoss, kCellAttrRightStrokeGapColorBoss,
      kCellAttrBottomStrokeGapColorBoss, kCellAttrDiagonalGapColorBoss}},
    {"kParaShadingProp", "kFCColorFill", {kTextAttrShadingColorBoss}},
    {"kParaRuleProp", "kFCColorStroke", {kTextAttrRuleAboveColorBoss, kTextAttrRuleBelowColorBoss}},
    {"kParaRuleProp", "kFCColorStrokeGap", {kTextAttrRuleAboveGapColorBoss, kTextAttrRuleBelowGapColorBoss}},
    {"kParaBorderProp", "kFCColorStroke", {kTextAttrBorderColorBoss}},
    {"kParaBorderProp", "kFCColorStrokeGap", {kTextAttrBorderGapColorBoss}},
    {"kTextProp", "kFCColorUnderlineStroke", {kTextAttrUnderlineColorBoss}},
    {"kTextProp", "kFCColorUnderlineStrokeGap", {kTextAttrUnderlineGapColorBoss}},
    {"kTextProp", "kFCColorStrikethroughStroke", {kTextAttrStrikethroughColorBoss}},
    {"kTextProp", "kFCColorStrikethroughStrokeGap", {kTextAttrStrikethroughGapColorBoss}},
    {"kTextProp", "kFCColorFill", {kTextAttrFillColorBoss}},
    {"kTextProp", "kFCColorStroke", {kTextAttrStrokeColorBoss}},
    {"kBulletNumberingProp", "kFCColorBulletsFill", {kBulletsFillColorAttrBoss}},
    {"kBulletNumberingProp", "kFCColorBulletsStroke", {kBulletsStrokeColorAttrBoss}},
    {"kBulletNumberingProp", "kFCColorNumberingFill", {kNumberingFillColorAttrBoss}},
    {"kBulletNumberingProp", "kFCColorNumberingStroke", {kNumberingStrokeColorAttrBoss}},
    {"Ruby", "kFCColorFill", {kTextAttrRubyFillColorBoss}},
    {"Kenten", "kFCColorFill", {kTextAttrKentenFillColorBoss}},
    {"Ruby", "kFCColorStroke", {kTextAttrRubyStrokeColorBoss}},
    {"Kenten", "kFCColorStroke", {kTextAttrKentenStrokeColorBoss}},
    {"kObjectProp", "kFCColorFill", {kFillColorAttrBoss, kGraphicContentFillColorAttrBoss}},
    {"kObjectProp", "kFCColorStroke", {kStrokeColorAttrBoss}},
    {"kObjectProp", "kFCColorStrokeGap", {kGapColorAttrBoss}},
    {"kTextFrameProp", "kFCColorColumnRule", {kVerticalRuleColorAttrBoss}},
    {"kQRCodeProp", "kFCColorFill", {kQRCodeColorAttrBoss}},
    {"kTextProp",
     "kFCFootnote",
     {kFootnoteRuleNewKindColorAttrBoss, kFootnoteRuleContinuingKindColorAttrBoss, kFootnoteRuleNewKindGapColorAttrBoss,
      kFootnoteRuleContinuingKindGapColorAttrBoss}},
};

/// An effect's group is what it is applied to.
constexpr std::pair<std::string_view, EffectAttributes> kEffectKinds[] = {
    {"kFCColorDropShadow", kDropShadowColorAttrs},
    {"kFCColorInnerShadow", kInnerShadowColorAttrs},
    {"kFCColorOuterGlow", kOuterGlowColorAttrs},
    {"kFCColorInnerGlow", kInnerGlowColorAttrs},
    {"kFCColorBevelEmboss", kBevelEmbossShadowColorAttrs},
    {"kFCColorBevelEmboss_Highlight", kBevelEmbossHighlightColorAttrs},
    {"kFCColorSatin", kSatinColorAttrs},
};

// Both tables must stay above this definition: kCategories holds vectors that are filled at run
// time, and objects of one source file are initialized in the order in which they are defined.
const std::map<ClassID, Category> ColorAttributeCategoryMap = [] {
    std::map<ClassID, Category> categories;
    for (const CategoryRow& row : kCategories) {
        // Turns the rows round, from class to category. For example, kCellAttrTopStrokeColorBoss
        // leads to kTableCellProp and kFCColorStroke. Assignment lets a later entry replace an
        // earlier one for the same class.
        for (const ClassID attribute : row.attributes) categories[attribute] = {row.group, row.kind};
    }
    for (const auto& [kind, attributes] : kEffectKinds) {
        // Each effect gives four entries, with the effect as the kind and its target as the group.
        // A drop shadow on the stroke, for instance, becomes kFCColorStroke with
        // kFCColorDropShadow.
        categories[attributes.object] = {"kObjectProp", kind};
        categories[attributes.stroke] = {"kFCColorStroke", kind};
        categories[attributes.fill] = {"kFCColorFill", kind};
        categories[attributes.content] = {"kTextProp", kind};
    }
    return categories;
}();

ZQString DescribeLinkedMedia(const UIDRef& item) {
    const UIDRef link = FindLinkOf(item);
    // An item without a link gets an empty description and no assertion; a link without its
    // resource does assert.
    if (!link) return {};
    const InterfacePtr<ILinkResource> resource(link);
    if (!Assert(resource, "MediaContent::GetMediaFileName - no link resource on linked media content?")) return {};
    return resource->Get();
}

}  // namespace

// These three classes have no row in kCategories, so DescribeColorHit has to ask for them before
// it uses the map. A new class of this sort belongs here as well.
bool IsLinkedAssetColor(ClassID attribute) {
    return attribute == kLinkedEPSColorAttrBoss || attribute == kLinkedPDFColorAttrBoss ||
           attribute == kLinkedImageColorAttrBoss;
}

UIDRef FindLinkOf(const UIDRef& frame) {
    const InterfacePtr<IHierarchy> hierarchy(frame);
    // The graphic is taken to be the frame's first child, so an empty frame, or an item outside
    // the page hierarchy, has no link. The test also guards the call of front() further down.
    if (!hierarchy || hierarchy->GetChildren().empty()) return kInvalidUIDRef;
    // The link manager belongs to the database root, not to the frame.
    const InterfacePtr<ILinkManager> manager(frame.GetDataBase()->GetRoot());
    if (!Assert(manager, "MediaContent::GetLocation - no link manager on database?")) return kInvalidUIDRef;
    const std::vector<UID> links = manager->GetLinkResources(hierarchy->GetChildren().front());
    if (links.empty()) return kInvalidUIDRef;
    // This only reports the surprise: with two links the first is still returned.
    Assert(links.size() == 1, "result.size() == 1");
    // A UID has meaning only within its database, so the link is paired with the one the frame
    // came from.
    return {frame.GetDataBase(), links.front()};
}

ZQString DescribeColorHit(const IFindChangeColorData& data) {
    const ClassID attribute = data.GetFoundAttributeClass();
    // No attribute class means that there is no hit to describe.
    if (!attribute) return {};
    if (IsLinkedAssetColor(attribute)) return DescribeLinkedMedia(data.GetFoundItem());
    const auto found = ColorAttributeCategoryMap.find(attribute);
    // The end of the map must not be dereferenced, so a class without an entry gets a pair of
    // empty keys.
    const auto [group, kind] = found == ColorAttributeCategoryMap.end() ? Category() : found->second;
    // The two keys are translated separately, so one translated kind serves several groups.
    return StringUtils::Translate(group) + ": " + StringUtils::Translate(kind);
}
