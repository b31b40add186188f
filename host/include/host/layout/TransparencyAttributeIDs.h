#pragma once

#include "host/core/Types.h"

/// The attribute classes of one transparency setting, one for each target that the effect can be applied to.
struct EffectAttributes {
    constexpr explicit EffectAttributes(uint32_t onObject, uint32_t onStroke = 0, uint32_t onFill = 0,
                                        uint32_t onContent = 0)
        : object(onObject), stroke(onStroke), fill(onFill), content(onContent) {}

    constexpr bool Contains(ClassID attribute) const {
        return attribute && (attribute == object || attribute == stroke || attribute == fill || attribute == content);
    }

    ClassID object;
    ClassID stroke;
    ClassID fill;
    ClassID content;
};

// Blending
inline constexpr EffectAttributes kBlendingOpacityAttrs{0x10816, 0x10891, 0x108D8, 0x1EB28};
inline constexpr EffectAttributes kBlendingBlendModeAttrs{0x10817, 0x10892, 0x108D9, 0x1EB29};
inline constexpr EffectAttributes kBlendingKnockoutGroupAttrs{0x10818, 0x10893, 0x108DA, 0x1EB2A};
inline constexpr EffectAttributes kBlendingIsolationGroupAttrs{0x10819, 0x10894, 0x108DB, 0x1EB2B};

// Drop shadow
inline constexpr EffectAttributes kDropShadowModeAttrs{0x1081A, 0x10895, 0x108DC, 0x1EB2C};
inline constexpr EffectAttributes kDropShadowOffsetXAttrs{0x1081B, 0x10896, 0x108DD, 0x1EB2D};
inline constexpr EffectAttributes kDropShadowOffsetYAttrs{0x1081C, 0x10897, 0x108DE, 0x1EB2E};
inline constexpr EffectAttributes kDropShadowOpacityAttrs{0x1081E, 0x10898, 0x108DF, 0x1EB2F};
inline constexpr EffectAttributes kDropShadowBlendModeAttrs{0x1081F, 0x10899, 0x108E0, 0x1EB30};
inline constexpr EffectAttributes kDropShadowBlurRadiusAttrs{0x10820, 0x1089A, 0x108E1, 0x1EB31};
inline constexpr EffectAttributes kDropShadowSpreadAttrs{0x1084A, 0x1089B, 0x108E2, 0x1EB32};
inline constexpr EffectAttributes kDropShadowNoiseAttrs{0x1084B, 0x1089C, 0x108E3, 0x1EB33};
inline constexpr EffectAttributes kDropShadowColorAttrs{0x10837, 0x1089D, 0x108E4, 0x1EB34};
inline constexpr EffectAttributes kDropShadowUseGlobalLightAttrs{0x10890, 0x1089E, 0x108E5, 0x1EB35};
inline constexpr EffectAttributes kDropShadowKOAttrs{0x1EB6F, 0x1EB70, 0x1EB71, 0x1EB72};
inline constexpr EffectAttributes kDropShadowHonorFXAttrs{0x1EBCB, 0x1EBCC, 0x1EBCD, 0x1EBCE};

// Feather
inline constexpr EffectAttributes kFeatherModeAttrs{0x10821, 0x1089F, 0x108E6, 0x1EB36};
inline constexpr EffectAttributes kFeatherWidthAttrs{0x10822, 0x108A0, 0x108E7, 0x1EB37};
inline constexpr EffectAttributes kFeatherCornersAttrs{0x10825, 0x108A3, 0x108EA, 0x1EB3A};
inline constexpr EffectAttributes kFeatherNoiseAttrs{0x1084C, 0x108A4, 0x108EB, 0x1EB3B};
inline constexpr EffectAttributes kFeatherChokeAttrs{0x1EBB3};
inline constexpr EffectAttributes kFeatherInnerOpacityAttrs{0x10824};
inline constexpr EffectAttributes kFeatherOuterOpacityAttrs{0x10823};

// Inner shadow
inline constexpr EffectAttributes kInnerShadowApplyAttrs{0x1084D, 0x108A5, 0x108EC, 0x1EB3C};
inline constexpr EffectAttributes kInnerShadowColorAttrs{0x1084E, 0x108A6, 0x108ED, 0x1EB3D};
inline constexpr EffectAttributes kInnerShadowBlendModeAttrs{0x1084F, 0x108A7, 0x108EE, 0x1EB3E};
inline constexpr EffectAttributes kInnerShadowOpacityAttrs{0x10850, 0x108A8, 0x108EF, 0x1EB3F};
inline constexpr EffectAttributes kInnerShadowAngleAttrs{0x10851, 0x108A9, 0x108F0, 0x1EB40};
inline constexpr EffectAttributes kInnerShadowDistanceAttrs{0x10852, 0x108AA, 0x108F1, 0x1EB41};
inline constexpr EffectAttributes kInnerShadowUseGlobalLightAttrs{0x10853, 0x108AB, 0x108F2, 0x1EB42};
inline constexpr EffectAttributes kInnerShadowChokeAttrs{0x10854, 0x108AC, 0x108F3, 0x1EB43};
inline constexpr EffectAttributes kInnerShadowSizeAttrs{0x10855, 0x108AD, 0x108F4, 0x1EB44};
inline constexpr EffectAttributes kInnerShadowNoiseAttrs{0x10856, 0x108AE, 0x108F5, 0x1EB45};

// Outer glow
inline constexpr EffectAttributes kOuterGlowApplyAttrs{0x10857, 0x108AF, 0x108F6, 0x1EB46};
inline constexpr EffectAttributes kOuterGlowBlendModeAttrs{0x10858, 0x108B0, 0x108F7, 0x1EB47};
inline constexpr EffectAttributes kOuterGlowOpacityAttrs{0x10859, 0x108B1, 0x108F8, 0x1EB48};
inline constexpr EffectAttributes kOuterGlowNoiseAttrs{0x1085A, 0x108B2, 0x108F9, 0x1EB49};
inline constexpr EffectAttributes kOuterGlowColorAttrs{0x1085B, 0x108B3, 0x108FA, 0x1EB4A};
inline constexpr EffectAttributes kOuterGlowTechniqueAttrs{0x1085C, 0x108B4, 0x108FB, 0x1EB4B};
inline constexpr EffectAttributes kOuterGlowSpreadAttrs{0x1085D, 0x108B5, 0x108FC, 0x1EB4C};
inline constexpr EffectAttributes kOuterGlowSizeAttrs{0x1085E, 0x108B6, 0x108FD, 0x1EB4D};

// Inner glow
inline constexpr EffectAttributes kInnerGlowApplyAttrs{0x1085F, 0x108B7, 0x108FE, 0x1EB4E};
inline constexpr EffectAttributes kInnerGlowBlendModeAttrs{0x10860, 0x108B8, 0x108FF, 0x1EB4F};
inline constexpr EffectAttributes kInnerGlowOpacityAttrs{0x10861, 0x108B9, 0x1EB00, 0x1EB50};
inline constexpr EffectAttributes kInnerGlowNoiseAttrs{0x10862, 0x108BA, 0x1EB01, 0x1EB51};
inline constexpr EffectAttributes kInnerGlowColorAttrs{0x10863, 0x108BB, 0x1EB02, 0x1EB52};
inline constexpr EffectAttributes kInnerGlowTechniqueAttrs{0x10864, 0x108BC, 0x1EB03, 0x1EB53};
inline constexpr EffectAttributes kInnerGlowSpreadAttrs{0x10865, 0x108BD, 0x1EB04, 0x1EB54};
inline constexpr EffectAttributes kInnerGlowSizeAttrs{0x10866, 0x108BE, 0x1EB05, 0x1EB55};
inline constexpr EffectAttributes kInnerGlowSourceAttrs{0x10867, 0x108BF, 0x1EB06, 0x1EB56};

// Bevel and emboss
inline constexpr EffectAttributes kBevelEmbossApplyAttrs{0x10868, 0x108C0, 0x1EB07, 0x1EB57};
inline constexpr EffectAttributes kBevelEmbossStyleAttrs{0x10869, 0x108C1, 0x1EB08, 0x1EB58};
inline constexpr EffectAttributes kBevelEmbossTechniqueAttrs{0x1086A, 0x108C2, 0x1EB09, 0x1EB59};
inline constexpr EffectAttributes kBevelEmbossDepthAttrs{0x1086B, 0x108C3, 0x1EB0A, 0x1EB5A};
inline constexpr EffectAttributes kBevelEmbossDirectionAttrs{0x1086C, 0x108C4, 0x1EB0B, 0x1EB5B};
inline constexpr EffectAttributes kBevelEmbossSizeAttrs{0x1086D, 0x108C5, 0x1EB0C, 0x1EB5C};
inline constexpr EffectAttributes kBevelEmbossSoftenAttrs{0x1086E, 0x108C6, 0x1EB0D, 0x1EB5D};
inline constexpr EffectAttributes kBevelEmbossAngleAttrs{0x1086F, 0x108C7, 0x1EB0E, 0x1EB5E};
inline constexpr EffectAttributes kBevelEmbossAltitudeAttrs{0x10870, 0x108C8, 0x1EB0F, 0x1EB5F};
inline constexpr EffectAttributes kBevelEmbossUseGlobalLightAttrs{0x10871, 0x108C9, 0x1EB10, 0x1EB60};
inline constexpr EffectAttributes kBevelEmbossHighlightColorAttrs{0x10872, 0x108CA, 0x1EB11, 0x1EB61};
inline constexpr EffectAttributes kBevelEmbossHighlightBlendModeAttrs{0x10873, 0x108CB, 0x1EB12, 0x1EB62};
inline constexpr EffectAttributes kBevelEmbossHighlightOpacityAttrs{0x10874, 0x108CC, 0x1EB13, 0x1EB63};
inline constexpr EffectAttributes kBevelEmbossShadowColorAttrs{0x10875, 0x108CD, 0x1EB14, 0x1EB64};
inline constexpr EffectAttributes kBevelEmbossShadowBlendModeAttrs{0x10876, 0x108CE, 0x1EB15, 0x1EB65};
inline constexpr EffectAttributes kBevelEmbossShadowOpacityAttrs{0x10877, 0x108CF, 0x1EB16, 0x1EB66};

// Satin
inline constexpr EffectAttributes kSatinApplyAttrs{0x10878, 0x108D0, 0x1EB17, 0x1EB67};
inline constexpr EffectAttributes kSatinColorAttrs{0x10879, 0x108D1, 0x1EB18, 0x1EB68};
inline constexpr EffectAttributes kSatinBlendModeAttrs{0x1087A, 0x108D2, 0x1EB19, 0x1EB69};
inline constexpr EffectAttributes kSatinOpacityAttrs{0x1087B, 0x108D3, 0x1EB1A, 0x1EB6A};
inline constexpr EffectAttributes kSatinAngleAttrs{0x1087C, 0x108D4, 0x1EB1B, 0x1EB6B};
inline constexpr EffectAttributes kSatinDistanceAttrs{0x1087D, 0x108D5, 0x1EB1C, 0x1EB6C};
inline constexpr EffectAttributes kSatinSizeAttrs{0x1087E, 0x108D6, 0x1EB1D, 0x1EB6D};
inline constexpr EffectAttributes kSatinInvertAttrs{0x1087F, 0x108D7, 0x1EB1E, 0x1EB6E};

// Directional feather
inline constexpr EffectAttributes kDirectionalFeatherApplyAttrs{0x1EB74, 0x1EB79, 0x1EB7E, 0x1EB83};
inline constexpr EffectAttributes kDirectionalFeatherWidthAttrs{0x1EB75, 0x1EB7A, 0x1EB7F, 0x1EB84};
inline constexpr EffectAttributes kDirectionalFeatherWidthLeftAttrs{0x1EBB7, 0x1EBBB, 0x1EBBF, 0x1EBC3};
inline constexpr EffectAttributes kDirectionalFeatherWidthRightAttrs{0x1EBB8, 0x1EBBC, 0x1EBC0, 0x1EBC4};
inline constexpr EffectAttributes kDirectionalFeatherWidthTopAttrs{0x1EBB9, 0x1EBBD, 0x1EBC1, 0x1EBC5};
inline constexpr EffectAttributes kDirectionalFeatherWidthBottomAttrs{0x1EBBA, 0x1EBBE, 0x1EBC2, 0x1EBC6};
inline constexpr EffectAttributes kDirectionalFeatherAngleAttrs{0x1EB76, 0x1EB7B, 0x1EB80, 0x1EB85};
inline constexpr EffectAttributes kDirectionalFeatherFollowShapeAttrs{0x1EB77, 0x1EB7C, 0x1EB81, 0x1EB86};
inline constexpr EffectAttributes kDirectionalFeatherNoiseAttrs{0x1EB78, 0x1EB7D, 0x1EB82, 0x1EB87};
inline constexpr EffectAttributes kDirectionalFeatherChokeAttrs{0x1EBC7, 0x1EBC8, 0x1EBC9, 0x1EBCA};

// Gradient feather
inline constexpr EffectAttributes kGradientFeatherApplyAttrs{0x1EB8A, 0x1EB93, 0x1EB9C, 0x1EBA5};
inline constexpr EffectAttributes kGradientFeatherTypeAttrs{0x1EB8B, 0x1EB94, 0x1EB9D, 0x1EBA6};
inline constexpr EffectAttributes kGradientFeatherOpacityStopsAttrs{0x1EB8C, 0x1EB95, 0x1EB9E, 0x1EBA7};
inline constexpr EffectAttributes kGradientFeatherAngleAttrs{0x1EB8D, 0x1EB96, 0x1EB9F, 0x1EBA8};
inline constexpr EffectAttributes kGradientFeatherLengthAttrs{0x1EB8E, 0x1EB97, 0x1EBA0, 0x1EBA9};
inline constexpr EffectAttributes kGradientFeatherCenterAttrs{0x1EB8F, 0x1EB98, 0x1EBA1, 0x1EBAA};
inline constexpr EffectAttributes kGradientFeatherRadiusAttrs{0x1EB90, 0x1EB99, 0x1EBA2, 0x1EBAB};
inline constexpr EffectAttributes kGradientFeatherHiliteAngleAttrs{0x1EB91, 0x1EB9A, 0x1EBA3, 0x1EBAC};
inline constexpr EffectAttributes kGradientFeatherHiliteLengthAttrs{0x1EB92, 0x1EB9B, 0x1EBA4, 0x1EBAD};

/// The settings that name a swatch.
inline constexpr EffectAttributes kEffectColorAttrs[] = {
    kDropShadowColorAttrs,           kInnerShadowColorAttrs,       kOuterGlowColorAttrs, kInnerGlowColorAttrs,
    kBevelEmbossHighlightColorAttrs, kBevelEmbossShadowColorAttrs, kSatinColorAttrs,
};

constexpr bool IsEffectColorAttribute(ClassID attribute) {
    for (const EffectAttributes& colors : kEffectColorAttrs) {
        if (colors.Contains(attribute)) return true;
    }
    return false;
}
