/*
 * Translates between OpenType feature tags and character attributes, in both directions, from
 * tables of tag, attribute and value. SwitchOnFeature sets the attribute that stands for a
 * feature, or adds the feature to a list attribute when no switch fits. GetSwitchedFeatures turns
 * attributes back into features, but leaves out the dependent switches, which GetLineFeatures
 * derives from the drawing style. A switch added to the plain table therefore works both ways,
 * while a dependent one also needs a place in the drawing style.
 */
#include "font/FeatureSwitches.h"

#include <algorithm>

#include "attribute/AttributeTable.h"
#include "core/BossTable.h"
#include "host/attribute/EnumAttributes.h"
#include "host/core/Session.h"
#include "host/font/FeatureAttributes.h"
#include "host/font/IZQFont.h"

namespace standin {
namespace {

using enum AttributeLevel;
using namespace valuetypes;

/// An attribute that has this value switches this feature on.
struct FeatureSwitch {
    std::string_view tag;
    ClassID attribute;
    AttributeValue value;
};

// clang-format off
const AttributeTable kAttributes{
    // class                              name                      level       type    default
    {kTextAttrPositionModeBoss,           "position",               kCharacter, Enumeration(ITextAttrPositionMode::kIID)},
    {kTextAttrFigureStyleBoss,            "figureStyle",            kCharacter, Enumeration(ITextAttrFigureStyle::kIID)},
    {kTextAttrStylisticSetsBoss,          "stylisticSets",          kCharacter, kInt32},
    {kTextAttrContextualAlternatesBoss,   "contextualAlternates",   kCharacter, kBool,  true},
    {kTextAttrSlashedZeroBoss,            "slashedZero",            kCharacter, kBool},
    {kTextAttrOrdinalsBoss,               "ordinals",               kCharacter, kBool},
    {kTextAttrFractionsBoss,              "fractions",              kCharacter, kBool},
    {kTextAttrDiscretionaryLigaturesBoss, "discretionaryLigatures", kCharacter, kBool},
    {kTextAttrAlternateKanaBoss,          "alternateKana",          kCharacter, kBool},
    {kTextAttrRomanItalicsBoss,           "romanItalics",           kCharacter, kBool},
    {kTextAttrGlyphFormBoss,              "glyphForm",              kCharacter, Enumeration(ITextAttrGlyphForm::kIID)},
    {kTextAttrSwashBoss,                  "swash",                  kCharacter, kBool},
    {kTextAttrFeatureListBoss,            "features",               kCharacter, {ValueKind::kFeatureList}},
    {kTextAttrKerningBoss,                "kerning",                kCharacter, kReal,  kAutomaticKerning},
};

// Rows that share an attribute exclude each other, as it holds one value: "subs" after "sups"
// replaces 1 with 2. The value 0 of these enumerations is in no row and so switches nothing on.
const FeatureSwitch kPlainSwitches[] = {
    {"sups", kTextAttrPositionModeBoss,           1},
    {"subs", kTextAttrPositionModeBoss,           2},
    {"numr", kTextAttrPositionModeBoss,           3},
    {"dnom", kTextAttrPositionModeBoss,           4},
    {"lnum", kTextAttrFigureStyleBoss,            1},
    {"onum", kTextAttrFigureStyleBoss,            2},
    {"calt", kTextAttrContextualAlternatesBoss,   true},
    {"zero", kTextAttrSlashedZeroBoss,            true},
    {"ordn", kTextAttrOrdinalsBoss,               true},
    {"frac", kTextAttrFractionsBoss,              true},
    {"dlig", kTextAttrDiscretionaryLigaturesBoss, true},
    {"swsh", kTextAttrSwashBoss,                  true},
    {"trad", kTextAttrGlyphFormBoss,              1},
    {"expt", kTextAttrGlyphFormBoss,              2},
    {"jp78", kTextAttrGlyphFormBoss,              3},
    {"jp83", kTextAttrGlyphFormBoss,              4},
    {"jp90", kTextAttrGlyphFormBoss,              5},
    {"jp04", kTextAttrGlyphFormBoss,              6},
    {"nlck", kTextAttrGlyphFormBoss,              7},
};

/// A drawing style reports these attributes themselves.
const FeatureSwitch kDependentSwitches[] = {
    {"liga", kTextAttrLigaturesBoss,     true},
    {"smcp", kTextAttrCapitalModeBoss,   int32_t{kSmallCapitals}},
    {"case", kTextAttrCapitalModeBoss,   int32_t{kAllCapitals}},
    {"c2sc", kTextAttrCapitalModeBoss,   int32_t{kAllSmallCapitals}},
    {"hkna", kTextAttrAlternateKanaBoss, true},
    {"ital", kTextAttrRomanItalicsBoss,  true},
};
// clang-format on

constexpr int32_t kStylisticSetCount = 20;

/// "ss01" for 0.
uint32_t StylisticSetTag(int32_t index) {
    // Tags have two digits, so a zero is added below ten: index 8 gives "ss09" and index 9 gives
    // "ss10".
    const ZQString number = std::to_string(index + 1);
    return FeatureTag((number.size() == 1 ? "ss0" : "ss") + number);
}

// Returns whether the table has the tag; if not, the attributes stay as they were and the caller
// can try the next table.
bool SetSwitch(std::span<const FeatureSwitch> switches, uint32_t tag, AttributeBossList& attributes) {
    const auto row = std::ranges::find(switches, tag, [](const FeatureSwitch& each) { return FeatureTag(each.tag); });
    if (row != switches.end()) attributes.Set(row->attribute, row->value);
    return row != switches.end();
}

bool SetStylisticSet(uint32_t tag, AttributeBossList& attributes) {
    for (int32_t index = 0; index < kStylisticSetCount; ++index) {
        if (StylisticSetTag(index) != tag) continue;
        // Each set has its own bit, and the shift binds before the bitwise or, so sets add up:
        // with "ss01" on, the value is 1, and "ss03" adds 4 to make 5.
        attributes.Set(kTextAttrStylisticSetsBoss, attributes.GetOr(kTextAttrStylisticSetsBoss, 0) | 1 << index);
        return true;
    }
    return false;
}

class GlyphUtils final : public CZQUnknown<IGlyphUtils> {
public:
    using CZQUnknown::CZQUnknown;

    void SwitchOnFeature(FontFeature feature, AttributeBossList& attributes) const override {
        // A switch cannot say which alternate is meant.
        const bool isSimplyOn = feature.value == kFeatureOn;
        // Stops at the first table that knows the tag. A feature with another value, such as
        // "swsh" with 2, skips them all and goes to the list with its value, as does a tag that no
        // table has.
        if (isSimplyOn &&
            (SetSwitch(kPlainSwitches, feature.tag, attributes) ||
             SetSwitch(kDependentSwitches, feature.tag, attributes) || SetStylisticSet(feature.tag, attributes))) {
            return;
        }
        FontFeatureList others = attributes.GetOr(kTextAttrFeatureListBoss, FontFeatureList());
        // Switching the same feature on twice leaves one entry.
        if (std::ranges::find(others, feature) == others.end()) others.push_back(feature);
        attributes.Set(kTextAttrFeatureListBoss, std::move(others));
    }
};

const BossTable kBosses{{kUtilsBoss, {Host<GlyphUtils>()}}};

}  // namespace

// Gives the listed features first, then the plain switches in table order, then the stylistic sets
// in ascending order; GetLineFeatures relies on this when it reverses them.
FontFeatureList GetSwitchedFeatures(const AttributeBossList& attributes) {
    FontFeatureList features = attributes.GetOr(kTextAttrFeatureListBoss, FontFeatureList());
    for (const FeatureSwitch& row : kPlainSwitches) {
        // Only attributes present in the list count, not their defaults: "calt" is on by default,
        // yet a list without its attribute does not yield it. ReadDrawingStyle therefore fills in
        // the attributes before it calls this.
        const AttributeValue* value = attributes.Find(row.attribute);
        if (value && *value == row.value) features.push_back({FeatureTag(row.tag), kFeatureOn});
    }
    const int32_t sets = attributes.GetOr(kTextAttrStylisticSetsBoss, 0);
    for (int32_t index = 0; index < kStylisticSetCount; ++index) {
        // Tests one bit per set: 5 gives "ss01" and "ss03". Bits from 20 upwards name no set and
        // are ignored.
        if ((sets >> index & 1) != 0) features.push_back({StylisticSetTag(index), kFeatureOn});
    }
    return features;
}

}  // namespace standin
