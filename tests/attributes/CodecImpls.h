/*
 * Lists the implementation ID of each codec beside the text it is expected to assert when its
 * value interface is missing. Two places walk the table in the same order: TestAttributeBosses.cpp
 * defines one boss for each row, and CodecImportTest.cpp creates those bosses again and checks
 * them. Both count class IDs up from kFirstTestBossWithoutValue, so a row's position is its only
 * link to its boss. A new row therefore needs no other change, and rows may be reordered freely,
 * as long as both loops visit every row.
 */
#pragma once

#include "TextStriderImplementationIDs.h"

/// Every codec of the module, with what it reports when its boss lacks the value interface of its kind.
struct CodecImpl {
    // Becomes the only interface of the row's boss, so the codec finds no value beside it.
    ImplementationID impl;
    // Expected after Export alone; a failed Import reports "newValue" for every row, so that text
    // has no column here. Many rows share a text, as the "iidData" ones do, so a failure trace
    // that shows it narrows down the kind of codec but not the row.
    const char* missingValue;
};

// clang-format off
inline constexpr CodecImpl kCodecImpls[] = {
    {kFCAttrImExpBooleanImpl,                        "iBoolData"},
    {kFCGraphicAttrImpExpBooleanImpl,                "iBoolData"},
    {kFCAttrImpExpBulletCharImpl,                    "iBulCharData"},
    {kFCAttrImpExpClassIDImpl,                       "iclsIDData"},
    {kFCAttrImpExpNumberingStyleImpl,                "iclsIDData"},
    {kFCAttrImpExpStrokeTypeImpl,                    "iclsIDData"},
    {kFCGraphicAttrImpExpClassIDImpl,                "iclsIDData"},
    {kFCAttrImpExpInt16Impl,                         "iInt16Data"},
    {kFCGraphicAttrImpExpInt16Impl,                  "iInt16Data"},
    {kFCAttrImpExpInt32Impl,                         "iInt32Data"},
    {kFCGraphicAttrImpExpInt32Impl,                  "iInt32Data"},
    {kFCAttrImpExpRealNumberImpl,                    "iRNData"},
    {kFCGraphicAttrImpExpRealNumberImpl,             "iRNData"},
    {kFCGraphicAttrImpExpPointImpl,                  "iPointData"},
    {kFCAttrImpExpStringImpl,                        "iTextString"},
    {kFCAttrImpExpRestartPolicyImpl,                 "iRestartPolicyData"},
    {kFCAttrImpExpFontStyleImpl,                     "fontStyle"},
    {kFCGraphicAttrImpExpOpacityStopsImpl,           "iOpacityGradientStops"},
    {kFCAttrImpExpEnumTextAttrAlignImpl,             "iidData"},
    {kFCAttrImpExpEnumTextAttrBalanceStyleImpl,      "iidData"},
    {kFCAttrImpExpEnumTextAttrBreakBeforeModeImpl,   "iidData"},
    {kFCAttrImpExpEnumTextAttrCapitalModeImpl,       "iidData"},
    {kFCAttrImpExpEnumTextAttrFigureStyleImpl,       "iidData"},
    {kFCAttrImpExpEnumTextAttrListTypeImpl,          "iidData"},
    {kFCAttrImpExpEnumTextAttrOTPosFormImpl,         "iidData"},
    {kFCAttrImpExpEnumTextAttrPositionModeImpl,      "iidData"},
    {kFCAttrImpExpEnumTextAttrUnderlineModeImpl,     "iidData"},
    {kFCAttrImpExpEnumTextAttrRubyAlignImpl,         "iidData"},
    {kFCAttrImpExpEnumTextAttrRubyOverhangImpl,      "iidData"},
    {kFCAttrImpExpEnumTextAttrKinsokuTypeImpl,       "iidData"},
    {kFCAttrImpExpEnumTextAttrKinsokuHangTypeImpl,   "iidData"},
    {kFCAttrImpExpEnumTextAttrLeadingModelImpl,      "iidData"},
    {kFCAttrImpExpEnumTextAttrGridAlignmentImpl,     "iidData"},
    {kFCAttrImpExpEnumTextAttrRubyAdjustParentImpl,  "iidData"},
    {kFCAttrImpExpEnumTextAttrGlyphFormImpl,         "iidData"},
    {kFCAttrImpExpEnumKashidaAttrImpl,               "iidData"},
    {kFCAttrImpExpEnumDigitsAttrImpl,                "iidData"},
    {kFCAttrImpExpEnumParagraphDirAttrImpl,          "iidData"},
    {kFCAttrImpExpEnumJustifMethodAttrImpl,          "iidData"},
    {kFCAttrImpExpEnumDiacVPosAttrImpl,              "iidData"},
    {kFCAttrImpExpEnumDirOverrideAttrImpl,           "iidData"},
};
// clang-format on
