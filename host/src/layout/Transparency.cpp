/*
 * Defines the transparency effect attributes and translates numeric attribute codes into their
 * classes. At start-up EffectCatalogue walks kSettings and registers an attribute for the whole
 * object and, where the setting allows it, for stroke, fill and content as well. In the same pass
 * it builds the map from code to class. XPAttributeUtils then uses that map to read a value,
 * create an attribute or choose a default colour. The tables must therefore be complete before
 * kEffects is constructed, and they do not change afterwards.
 */
#include "host/layout/Transparency.h"

#include <cctype>
#include <deque>
#include <unordered_map>

#include "attribute/AttributeTable.h"
#include "core/BossTable.h"
#include "host/core/Session.h"

namespace standin {
namespace {

using namespace valuetypes;

/// One setting of an effect. It makes an attribute for each target: "satinAngle", "strokeSatinAngle" and so on.
struct Setting {
    // Holds one attribute class per target; the constructor reads the object's directly and the
    // others through Target::attribute.
    EffectAttributes classes;
    // Used unchanged for the object; on the other targets it follows the prefix with its first
    // letter raised.
    std::string_view name;
    // A complete code, used as it stands. It follows no common formula: opacity has 0 here but 1
    // on the other targets, so neither column can be derived from the other.
    XPAttributeCode objectCode;
    // Added to the target's firstCode. For satinAngle, 705 gives 20705 on the stroke, 30705 on the
    // fill and 40705 on the content, while the object uses 10705. kNoCode means that the setting
    // exists for the object alone.
    XPAttributeCode codeWithinTarget;  // on the other targets
    ValueType type;
    // Rows that give no default leave this value-initialised.
    AttributeValue defaultValue;
};

// Negative, so it cannot be mistaken for a real code: the table's codes start at 0. It is tested
// before any sum is made, since 20000 + -1 would otherwise be registered as 19999.
constexpr XPAttributeCode kNoCode = -1;
// Wraps the kind as a ValueType so that the gradient feather's row can name its type in the same
// short way as the others.
constexpr ValueType kOpacityStops{ValueKind::kOpacityStops};
// Default of the gradient feather's stops, running from fully opaque at the start to fully clear
// at the end. It must stay above kSettings, which copies it during initialisation.
const OpacityStops kOpaqueToClear{{.opacity = 100, .position = 0, .midpoint = 50},
                                  {.opacity = 0, .position = 100, .midpoint = 50}};

// clang-format off
const Setting kSettings[] = {
    // classes                            name                             object others   type           default
    {kBlendingOpacityAttrs,               "opacity",                       0,     1,       kReal,         100.0},
    {kBlendingBlendModeAttrs,             "blendMode",                     1,     2,       kInt32},
    {kBlendingKnockoutGroupAttrs,         "knockoutGroup",                 2,     3,       kBool},
    {kBlendingIsolationGroupAttrs,        "isolationGroup",                3,     4,       kBool},

    {kDropShadowModeAttrs,                "dropShadowMode",                4,     101,     kInt32},
    {kDropShadowOffsetXAttrs,             "dropShadowOffsetX",             5,     102,     kReal,         6.0},
    {kDropShadowOffsetYAttrs,             "dropShadowOffsetY",             6,     103,     kReal,         6.0},
    {kDropShadowOpacityAttrs,             "dropShadowOpacity",             8,     104,     kReal,         75.0},
    {kDropShadowBlendModeAttrs,           "dropShadowBlendMode",           9,     105,     kInt32},
    {kDropShadowBlurRadiusAttrs,          "dropShadowBlurRadius",          10,    106,     kReal,         6.0},
    {kDropShadowSpreadAttrs,              "dropShadowSpread",              17,    107,     kReal},
    {kDropShadowNoiseAttrs,               "dropShadowNoise",               18,    108,     kReal},
    {kDropShadowColorAttrs,               "dropShadowColor",               16,    109,     kSwatch},
    {kDropShadowUseGlobalLightAttrs,      "dropShadowUseGlobalLight",      10101, 110,     kBool},
    {kDropShadowKOAttrs,                  "dropShadowKnocksOut",           10102, 111,     kBool},
    {kDropShadowHonorFXAttrs,             "dropShadowHonorsEffects",       10103, 112,     kBool},

    {kFeatherModeAttrs,                   "featherMode",                   11,    201,     kInt32},
    {kFeatherWidthAttrs,                  "featherWidth",                  12,    202,     kReal,         6.0},
    {kFeatherCornersAttrs,                "featherCorners",                15,    203,     kInt32},
    {kFeatherNoiseAttrs,                  "featherNoise",                  19,    204,     kReal},
    {kFeatherChokeAttrs,                  "featherChoke",                  10201, kNoCode, kReal},
    {kFeatherInnerOpacityAttrs,           "featherInnerOpacity",           14,    kNoCode, kReal,         100.0},
    {kFeatherOuterOpacityAttrs,           "featherOuterOpacity",           13,    kNoCode, kReal},

    {kInnerShadowApplyAttrs,              "innerShadow",                   10301, 301,     kBool},
    {kInnerShadowColorAttrs,              "innerShadowColor",              10302, 302,     kSwatch},
    {kInnerShadowBlendModeAttrs,          "innerShadowBlendMode",          10303, 303,     kInt32},
    {kInnerShadowOpacityAttrs,            "innerShadowOpacity",            10304, 304,     kReal,         75.0},
    {kInnerShadowAngleAttrs,              "innerShadowAngle",              10305, 305,     kReal,         45.0},
    {kInnerShadowDistanceAttrs,           "innerShadowDistance",           10306, 306,     kReal,         6.0},
    {kInnerShadowUseGlobalLightAttrs,     "innerShadowUseGlobalLight",     10307, 307,     kBool},
    {kInnerShadowChokeAttrs,              "innerShadowChoke",              10308, 308,     kReal},
    {kInnerShadowSizeAttrs,               "innerShadowSize",               10309, 309,     kReal,         6.0},
    {kInnerShadowNoiseAttrs,              "innerShadowNoise",              10310, 310,     kReal},

    {kOuterGlowApplyAttrs,                "outerGlow",                     10401, 401,     kBool},
    {kOuterGlowBlendModeAttrs,            "outerGlowBlendMode",            10402, 402,     kInt32},
    {kOuterGlowOpacityAttrs,              "outerGlowOpacity",              10403, 403,     kReal,         75.0},
    {kOuterGlowNoiseAttrs,                "outerGlowNoise",                10404, 404,     kReal},
    {kOuterGlowColorAttrs,                "outerGlowColor",                10405, 405,     kSwatch},
    {kOuterGlowTechniqueAttrs,            "outerGlowTechnique",            10406, 406,     kInt32},
    {kOuterGlowSpreadAttrs,               "outerGlowSpread",               10407, 407,     kReal},
    {kOuterGlowSizeAttrs,                 "outerGlowSize",                 10408, 408,     kReal,         6.0},

    {kInnerGlowApplyAttrs,                "innerGlow",                     10501, 501,     kBool},
    {kInnerGlowBlendModeAttrs,            "innerGlowBlendMode",            10502, 502,     kInt32},
    {kInnerGlowOpacityAttrs,              "innerGlowOpacity",              10503, 503,     kReal,         75.0},
    {kInnerGlowNoiseAttrs,                "innerGlowNoise",                10504, 504,     kReal},
    {kInnerGlowColorAttrs,                "innerGlowColor",                10505, 505,     kSwatch},
    {kInnerGlowTechniqueAttrs,            "innerGlowTechnique",            10506, 506,     kInt32},
    {kInnerGlowSpreadAttrs,               "innerGlowSpread",               10507, 507,     kReal},
    {kInnerGlowSizeAttrs,                 "innerGlowSize",                 10508, 508,     kReal,         6.0},
    {kInnerGlowSourceAttrs,               "innerGlowSource",               10509, 509,     kInt32},

    {kBevelEmbossApplyAttrs,              "bevelEmboss",                   10601, 601,     kBool},
    {kBevelEmbossStyleAttrs,              "bevelEmbossStyle",              10602, 602,     kInt32},
    {kBevelEmbossTechniqueAttrs,          "bevelEmbossTechnique",          10603, 603,     kInt32},
    {kBevelEmbossDepthAttrs,              "bevelEmbossDepth",              10604, 604,     kReal,         100.0},
    {kBevelEmbossDirectionAttrs,          "bevelEmbossDirection",          10605, 605,     kInt32},
    {kBevelEmbossSizeAttrs,               "bevelEmbossSize",               10606, 606,     kReal,         6.0},
    {kBevelEmbossSoftenAttrs,             "bevelEmbossSoften",             10607, 607,     kReal},
    {kBevelEmbossAngleAttrs,              "bevelEmbossAngle",              10608, 608,     kReal,         45.0},
    {kBevelEmbossAltitudeAttrs,           "bevelEmbossAltitude",           10609, 609,     kReal,         45.0},
    {kBevelEmbossUseGlobalLightAttrs,     "bevelEmbossUseGlobalLight",     10610, 610,     kBool},
    {kBevelEmbossHighlightColorAttrs,     "bevelEmbossHighlightColor",     10611, 611,     kSwatch},
    {kBevelEmbossHighlightBlendModeAttrs, "bevelEmbossHighlightBlendMode", 10612, 612,     kInt32},
    {kBevelEmbossHighlightOpacityAttrs,   "bevelEmbossHighlightOpacity",   10613, 613,     kReal,         75.0},
    {kBevelEmbossShadowColorAttrs,        "bevelEmbossShadowColor",        10614, 614,     kSwatch},
    {kBevelEmbossShadowBlendModeAttrs,    "bevelEmbossShadowBlendMode",    10615, 615,     kInt32},
    {kBevelEmbossShadowOpacityAttrs,      "bevelEmbossShadowOpacity",      10616, 616,     kReal,         75.0},

    {kSatinApplyAttrs,                    "satin",                         10701, 701,     kBool},
    {kSatinColorAttrs,                    "satinColor",                    10702, 702,     kSwatch},
    {kSatinBlendModeAttrs,                "satinBlendMode",                10703, 703,     kInt32},
    {kSatinOpacityAttrs,                  "satinOpacity",                  10704, 704,     kReal,         75.0},
    {kSatinAngleAttrs,                    "satinAngle",                    10705, 705,     kReal,         45.0},
    {kSatinDistanceAttrs,                 "satinDistance",                 10706, 706,     kReal,         6.0},
    {kSatinSizeAttrs,                     "satinSize",                     10707, 707,     kReal,         6.0},
    {kSatinInvertAttrs,                   "satinInvert",                   10708, 708,     kBool},

    {kDirectionalFeatherApplyAttrs,       "directionalFeather",            10801, 801,     kBool},
    {kDirectionalFeatherWidthAttrs,       "directionalFeatherWidth",       10802, 802,     kReal},
    {kDirectionalFeatherWidthLeftAttrs,   "directionalFeatherWidthLeft",   10802, 802,     kReal},
    {kDirectionalFeatherWidthRightAttrs,  "directionalFeatherWidthRight",  10803, 803,     kReal},
    {kDirectionalFeatherWidthTopAttrs,    "directionalFeatherWidthTop",    10804, 804,     kReal},
    {kDirectionalFeatherWidthBottomAttrs, "directionalFeatherWidthBottom", 10805, 805,     kReal},
    {kDirectionalFeatherAngleAttrs,       "directionalFeatherAngle",       10806, 806,     kReal},
    {kDirectionalFeatherFollowShapeAttrs, "directionalFeatherFollowShape", 10807, 807,     kInt32},
    {kDirectionalFeatherNoiseAttrs,       "directionalFeatherNoise",       10808, 808,     kReal},
    {kDirectionalFeatherChokeAttrs,       "directionalFeatherChoke",       10809, 809,     kReal},

    {kGradientFeatherApplyAttrs,          "gradientFeather",               10901, 901,     kBool},
    {kGradientFeatherTypeAttrs,           "gradientFeatherType",           10902, 902,     kInt32},
    {kGradientFeatherOpacityStopsAttrs,   "gradientFeatherOpacityStops",   10903, 903,     kOpacityStops, kOpaqueToClear},
    {kGradientFeatherAngleAttrs,          "gradientFeatherAngle",          10904, 904,     kReal},
    {kGradientFeatherLengthAttrs,         "gradientFeatherLength",         10905, 905,     kReal},
    {kGradientFeatherCenterAttrs,         "gradientFeatherCenter",         10906, 906,     kPoint},
    {kGradientFeatherRadiusAttrs,         "gradientFeatherRadius",         10907, 907,     kReal},
    {kGradientFeatherHiliteAngleAttrs,    "gradientFeatherHiliteAngle",    10908, 908,     kReal},
    {kGradientFeatherHiliteLengthAttrs,   "gradientFeatherHiliteLength",   10909, 909,     kReal},
};
// clang-format on

struct Target {
    // A pointer to member, so one loop can pick the stroke, fill or content class out of any
    // setting.
    ClassID EffectAttributes::*attribute;
    std::string_view prefix;
    // Start of the target's block of codes. The blocks are 10000 apart and the largest code within
    // a target is 909, so they cannot overlap. The object's codes end at 10909, below the first
    // block.
    XPAttributeCode firstCode;
};

// The whole object is missing here on purpose of the layout: its names have no prefix and its
// codes come straight from objectCode.
constexpr Target kPartialTargets[] = {
    {&EffectAttributes::stroke, "stroke", 20000},
    {&EffectAttributes::fill, "fill", 30000},
    {&EffectAttributes::content, "content", 40000},
};

/// Adds every setting on every target to the catalogue, and knows their codes.
class EffectCatalogue {
public:
    // Registers the attributes as a side effect of construction, in table order. That order
    // matters where two settings share a code, because Add lets the later one win.
    EffectCatalogue() {
        for (const Setting& setting : kSettings) {
            // The name can be passed on without KeepName, because it views a string literal that
            // lives as long as the program.
            Add(setting, setting.classes.object, setting.name, setting.objectCode);
            // Skips the three feather settings that have no code on the other targets: choke,
            // inner opacity and outer opacity.
            if (setting.codeWithinTarget == kNoCode) continue;
            for (const Target& target : kPartialTargets) {
                Add(setting, setting.classes.*target.attribute, KeepName(target.prefix, setting.name),
                    target.firstCode + setting.codeWithinTarget);
            }
        }
    }

    // An unknown code gives kInvalidClass and not an error, so the callers below hand that value
    // on.
    ClassID Find(XPAttributeCode code) const {
        const auto found = fAttributes.find(code);
        return found == fAttributes.end() ? kInvalidClass : found->second;
    }

private:
    // Fills two tables: the shared attribute table, where both class and name are registered, and
    // the local map used by Find.
    void Add(const Setting& setting, ClassID attribute, std::string_view name, XPAttributeCode code) {
        AddAttribute({attribute, name, AttributeLevel::kPageItem, setting.type, setting.defaultValue});
        // Of the directional feather's two widths with one code, the later is the field that stores both.
        fAttributes[code] = attribute;
    }

    // Joins prefix and name and returns a view that stays valid as long as the catalogue. "stroke"
    // and "satinAngle" are first joined to "strokesatinAngle"; then the character at index 6, the
    // length of the prefix, becomes "S".
    std::string_view KeepName(std::string_view prefix, std::string_view name) {
        ZQString& joined = fNames.emplace_back(prefix).append(name);
        // The index is the prefix length, which is where the name begins, so the name must not be
        // empty.
        joined[prefix.size()] = static_cast<char>(std::toupper(name.front()));
        return joined;
    }

    // A deque leaves its elements in place when it grows at the end. A vector would move the
    // strings, and the views handed to AddAttribute could then point to freed or reused memory.
    std::deque<ZQString> fNames;  // the catalogue only views them
    // Holds the codes of all four targets together, so a lookup needs no knowledge of which target
    // a code belongs to.
    std::unordered_map<XPAttributeCode, ClassID> fAttributes;
};

// Objects in one source file are initialised in the order they are defined, so this must stay
// below kSettings and kPartialTargets. Moved above them, the constructor could read settings that
// are not built yet.
const EffectCatalogue kEffects;

class XPAttributeUtils final : public CZQUnknown<IXPAttributeUtils> {
public:
    using CZQUnknown::CZQUnknown;

    // Reads from the settings it is given and keeps nothing itself; the code serves only to find
    // the class.
    XPAttributeValue GetValue(XPAttributeCode code, const IItemSettings& graphicAttributes) const override {
        return graphicAttributes.Get(kEffects.Find(code));
    }

    // The code decides the class and the value is set afterwards. When CreateObject yields
    // nothing, the result is null, so callers have to test it.
    InterfacePtr<IAttributeData> CreateAttribute(XPAttributeCode code, const XPAttributeValue& value) const override {
        auto attribute = CreateObject<IAttributeData>(kEffects.Find(code));
        if (attribute) attribute->Set(value);
        return attribute;
    }

    // Picks a swatch by the role of the colour: paper for both glows and the bevel highlight,
    // black for everything else, such as shadows and satin. A code that is no colour at all also
    // ends up with black.
    UID GetDefaultColor(XPAttributeCode colorCode, IDataBase* database) const override {
        const ClassID attribute = kEffects.Find(colorCode);
        // Compares classes and not codes, so one test per setting covers its targets. Codes 10405
        // and 20405, the outer glow colour of object and stroke, both lead to paper.
        const bool isLight = kOuterGlowColorAttrs.Contains(attribute) || kInnerGlowColorAttrs.Contains(attribute) ||
                             kBevelEmbossHighlightColorAttrs.Contains(attribute);
        // The swatch is looked up in the workspace that belongs to the given database, since a UID
        // has meaning only within its own database.
        const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(database);
        // Without a workspace there is no swatch to name, and kInvalidUID tells the caller so.
        return workspace ? workspace->Find(ResourceKind::kSwatch, isLight ? kPaperSwatchName : kBlackSwatchName)
                         : kInvalidUID;
    }
};

// Adds the class to kUtilsBoss, the same boss that carries the page item, text frame and story
// order utilities.
const BossTable kBosses{{kUtilsBoss, {Host<XPAttributeUtils>()}}};

}  // namespace
}  // namespace standin
