#include <unordered_map>

#include "TextStriderIDs.h"
#include "attribute/AttributeTable.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/layout/ItemSettings.h"
#include "layout/ItemFields.h"

namespace standin {
namespace {

using enum AttributeHome;
using namespace valuetypes;

struct Row {
    ClassID id;
    std::string_view name;
    AttributeHome home;
    ValueType type;
    AttributeValue defaultValue;
};

const ZQString kBlack(kBlackSwatchName);
const ZQString kNone(kNoneSwatchName);
const ZQString kNoProperty(":");
constexpr StrokeTypeValue kSolid{kSolidStrokeBoss};
constexpr int32_t kAscent = kAscentRule;
constexpr int32_t kLeft = ReferencePoint::kLeft;

// clang-format off
const Row kRows[] = {
    // class                                      name                          home            type         default

    // Fill
    {kFillColorAttrBoss,                          "fillColor",                  kItem,          kSwatch,     kNone},
    {kFillTintAttrBoss,                           "fillTint",                   kItem,          kReal,       kFullTint},
    {kFillGradientAngleAttrBoss,                  "fillGradientAngle",          kItem,          kReal},
    {kOverprintFillAttrBoss,                      "overprintFill",              kItem,          kBool},
    {kFillGradientLengthAttrBoss,                 "fillGradientLength",         kItem,          kReal},
    {kFillGradientRadiusAttrBoss,                 "fillGradientRadius",         kItem,          kReal},
    {kFillGradientCenterAttrBoss,                 "fillGradientCenter",         kItem,          kPoint},
    {kFillGradientHiliteAngleAttrBoss,            "fillGradientHiliteAngle",    kItem,          kReal},
    {kFillGradientHiliteLengthAttrBoss,           "fillGradientHiliteLength",   kItem,          kReal},

    // Stroke
    {kStrokeColorAttrBoss,                        "strokeColor",                kItem,          kSwatch,     kNone},
    {kStrokeTintAttrBoss,                         "strokeTint",                 kItem,          kReal,       kFullTint},
    {kStrokeWeightAttrBoss,                       "strokeWeight",               kItem,          kReal,       1.0},
    {kStrokeTypeAttrBoss,                         "strokeType",                 kItem,          kStrokeType, kSolid},
    {kStrokeGradientAngleAttrBoss,                "strokeGradientAngle",        kItem,          kReal},
    {kOverprintStrokeAttrBoss,                    "overprintStroke",            kItem,          kBool},
    {kGapColorAttrBoss,                           "gapColor",                   kItem,          kSwatch,     kNone},
    {kGapTintAttrBoss,                            "gapTint",                    kItem,          kReal,       kFullTint},
    {kOverprintGapAttrBoss,                       "overprintGap",               kItem,          kBool},
    {kStrokeDashCountAttrBoss,                    "strokeDashCount",            kItem,          kInt16},
    {kStrokeAlignmentAttrBoss,                    "strokeAlignment",            kItem,          kInt32},
    {kEndCapAttrBoss,                             "endCap",                     kItem,          kInt32},
    {kEndJoinAttrBoss,                            "endJoin",                    kItem,          kInt32},
    {kMiterLimitAttrBoss,                         "miterLimit",                 kItem,          kReal,       4.0},
    {kLineStartAttrBoss,                          "lineStart",                  kItem,          kStrokeType},
    {kLineEndAttrBoss,                            "lineEnd",                    kItem,          kStrokeType},
    {kLineStartScaleAttrBoss,                     "lineStartScale",             kItem,          kReal,       100.0},
    {kLineEndScaleAttrBoss,                       "lineEndScale",               kItem,          kReal,       100.0},
    {kArrowHeadAlignmentAttrBoss,                 "arrowHeadAlignment",         kItem,          kInt32},
    {kStrokeGradientLengthAttrBoss,               "strokeGradientLength",       kItem,          kReal},
    {kStrokeGradientRadiusAttrBoss,               "strokeGradientRadius",       kItem,          kReal},
    {kStrokeGradientCenterAttrBoss,               "strokeGradientCenter",       kItem,          kPoint},
    {kStrokeGradientHiliteAngleAttrBoss,          "strokeGradientHiliteAngle",  kItem,          kReal},
    {kStrokeGradientHiliteLengthAttrBoss,         "strokeGradientHiliteLength", kItem,          kReal},

    // Corners and printing
    {kCorner1EffectAttrBoss,                      "corner1Effect",              kItem,          kStrokeType},
    {kCorner2EffectAttrBoss,                      "corner2Effect",              kItem,          kStrokeType},
    {kCorner3EffectAttrBoss,                      "corner3Effect",              kItem,          kStrokeType},
    {kCorner4EffectAttrBoss,                      "corner4Effect",              kItem,          kStrokeType},
    {kCorner1SizeAttrBoss,                        "corner1Size",                kItem,          kReal,       12.0},
    {kCorner2SizeAttrBoss,                        "corner2Size",                kItem,          kReal,       12.0},
    {kCorner3SizeAttrBoss,                        "corner3Size",                kItem,          kReal,       12.0},
    {kCorner4SizeAttrBoss,                        "corner4Size",                kItem,          kReal,       12.0},
    {kNonPrintingAttrBoss,                        "nonPrinting",                kItem,          kBool},
    {kWrapNonPrintingAttrBoss,                    "wrapNonPrinting",            kItem,          kBool},

    // Geometry
    {kPositionAttrBoss,                           "position",                   kItem,          kPoint},
    {kWidthAttrBoss,                              "width",                      kItem,          kReal,       100.0},
    {kHeightAttrBoss,                             "height",                     kItem,          kReal,       100.0},

    // Frame fitting
    {kFittingAttrBoss,                            "fitting",                    kItem,          kInt32},
    {kFittingReferencePointAttrBoss,              "fittingReferencePoint",      kItem,          kInt32},
    {kAutoFitAttrBoss,                            "autoFit",                    kItem,          kBool},
    {kLeftCropAttrBoss,                           "leftCrop",                   kItem,          kReal},
    {kTopCropAttrBoss,                            "topCrop",                    kItem,          kReal},
    {kRightCropAttrBoss,                          "rightCrop",                  kItem,          kReal},
    {kBottomCropAttrBoss,                         "bottomCrop",                 kItem,          kReal},

    // What a frame holds
    {kGraphicContentFillColorAttrBoss,            "contentFillColor",           kContent,       kSwatch,     kNone},
    {kGraphicContentFillTintAttrBoss,             "contentFillTint",            kContent,       kReal,       kFullTint},

    // Colours of placed files
    {kLinkedImageColorAttrBoss,                   "linkedImageColor",           kPlacedFile,    kSwatch},
    {kLinkedPDFColorAttrBoss,                     "linkedPDFColor",             kPlacedFile,    kSwatch},
    {kLinkedEPSColorAttrBoss,                     "linkedEPSColor",             kPlacedFile,    kSwatch},

    // QR codes
    {kQRCodeColorAttrBoss,                        "qrCodeColor",                kQRCode,        kSwatch,     kBlack},
    {kQRCodeKindAttrBoss,                         "qrCodeKind",                 kQRCode,        kInt32},
    {kQRCodeTextAttrBoss,                         "qrCodeText",                 kQRCode,        kString},
    {kQRCodeErrorCorrectionAttrBoss,              "qrCodeErrorCorrection",      kQRCode,        kInt32},

    // Text wrap
    {kWrapModeAttrBoss,                           "wrapMode",                   kItem,          kInt32},
    {kWrapInvertAttrBoss,                         "wrapInvert",                 kItem,          kBool},
    {kWrapFromMasterOnlyAttrBoss,                 "wrapFromMasterOnly",         kItem,          kBool},
    {kWrapSideAttrBoss,                           "wrapSide",                   kItem,          kInt32},
    {kWrapTopOffsetAttrBoss,                      "wrapTopOffset",              kItem,          kReal},
    {kWrapLeftOffsetAttrBoss,                     "wrapLeftOffset",             kItem,          kReal},
    {kWrapBottomOffsetAttrBoss,                   "wrapBottomOffset",           kItem,          kReal},
    {kWrapRightOffsetAttrBoss,                    "wrapRightOffset",            kItem,          kReal},
    {kWrapContourTypeAttrBoss,                    "wrapContourType",            kItem,          kInt32},
    {kWrapInsideEdgesAttrBoss,                    "wrapInsideEdges",            kItem,          kBool},
    {kWrapUniformOffsetsAttrBoss,                 "wrapUniformOffsets",         kItem,          kBool},
    {kWrapContourPathAttrBoss,                    "wrapContourPath",            kItem,          kInt32,      kNoContourPath},

    // Columns
    {kColumnCountAttrBoss,                        "columnCount",                kTextFrame,     kInt32,      1},
    {kColumnGutterAttrBoss,                       "columnGutter",               kTextFrame,     kReal,       12.0},
    {kFixedColumnWidthAttrBoss,                   "fixedColumnWidth",           kTextFrame,     kBool},
    {kColumnWidthAttrBoss,                        "columnWidth",                kTextFrame,     kReal},
    {kFlexibleColumnWidthAttrBoss,                "flexibleColumnWidth",        kTextFrame,     kBool},
    {kMaxColumnWidthAttrBoss,                     "maxColumnWidth",             kTextFrame,     kReal},

    // Insets
    {kTopInsetAttrBoss,                           "topInset",                   kTextFrame,     kReal},
    {kLeftInsetAttrBoss,                          "leftInset",                  kTextFrame,     kReal},
    {kBottomInsetAttrBoss,                        "bottomInset",                kTextFrame,     kReal},
    {kRightInsetAttrBoss,                         "rightInset",                 kTextFrame,     kReal},

    // Text frame options
    {kVerticalJustificationAttrBoss,              "verticalJustification",      kTextFrame,     kInt32},
    {kParagraphSpacingLimitAttrBoss,              "paragraphSpacingLimit",      kTextFrame,     kReal},
    {kBalanceColumnsAttrBoss,                     "balanceColumns",             kTextFrame,     kBool},
    {kIgnoreWrapAttrBoss,                         "ignoreWrap",                 kTextFrame,     kBool},
    {kFirstBaselineOffsetAttrBoss,                "firstBaselineOffset",        kTextFrame,     kInt32},
    {kFirstBaselineMinimumAttrBoss,               "firstBaselineMinimum",       kTextFrame,     kReal},
    {kAutoSizeAttrBoss,                           "autoSize",                   kTextFrame,     kInt32},
    {kAutoSizeReferencePointAttrBoss,             "autoSizeReferencePoint",     kTextFrame,     kInt32},
    {kAutoSizeHasMinHeightAttrBoss,               "autoSizeHasMinHeight",       kTextFrame,     kBool},
    {kAutoSizeMinHeightAttrBoss,                  "autoSizeMinHeight",          kTextFrame,     kReal},
    {kAutoSizeHasMinWidthAttrBoss,                "autoSizeHasMinWidth",        kTextFrame,     kBool},
    {kAutoSizeMinWidthAttrBoss,                   "autoSizeMinWidth",           kTextFrame,     kReal},
    {kAutoSizeNoLineBreaksAttrBoss,               "autoSizeNoLineBreaks",       kTextFrame,     kBool},
    {kFirstBaselineRuleAttrBoss,                  "firstBaselineRule",          kTextFrame,     kInt32,      kAscent},

    // Baseline grid
    {kCustomBaselineGridAttrBoss,                 "customBaselineGrid",         kTextFrame,     kBool},
    {kBaselineGridStartAttrBoss,                  "baselineGridStart",          kTextFrame,     kReal},
    {kBaselineGridRelativeToAttrBoss,             "baselineGridRelativeTo",     kTextFrame,     kInt32},
    {kBaselineGridIncrementAttrBoss,              "baselineGridIncrement",      kTextFrame,     kReal,       12.0},
    {kBaselineGridColorAttrBoss,                  "baselineGridColor",          kTextFrame,     kSwatch},

    // Footnotes of a frame
    {kFootnoteOverridesAttrBoss,                  "footnoteOverrides",          kTextFrame,     kBool},
    {kFootnotesSpanColumnsAttrBoss,               "footnotesSpanColumns",       kTextFrame,     kBool},
    {kFootnoteMinimumSpacingAttrBoss,             "footnoteMinimumSpacing",     kTextFrame,     kReal},
    {kSpaceBetweenFootnotesAttrBoss,              "spaceBetweenFootnotes",      kTextFrame,     kReal},

    // The rule between columns
    {kVerticalRuleAttrBoss,                       "verticalRule",               kTextFrame,     kBool},
    {kVerticalRuleOffsetAttrBoss,                 "verticalRuleOffset",         kTextFrame,     kReal},
    {kVerticalRuleTopInsetAttrBoss,               "verticalRuleTopInset",       kTextFrame,     kReal},
    {kVerticalRuleBottomInsetAttrBoss,            "verticalRuleBottomInset",    kTextFrame,     kReal},
    {kVerticalRuleWeightAttrBoss,                 "verticalRuleWeight",         kTextFrame,     kReal,       1.0},
    {kVerticalRuleColorAttrBoss,                  "verticalRuleColor",          kTextFrame,     kSwatch},
    {kVerticalRuleTypeAttrBoss,                   "verticalRuleType",           kTextFrame,     kStrokeType, kSolid},
    {kVerticalRuleTintAttrBoss,                   "verticalRuleTint",           kTextFrame,     kReal,       kFullTint},
    {kVerticalRuleOverprintAttrBoss,              "verticalRuleOverprint",      kTextFrame,     kBool},

    // Story settings
    {kOpticalMarginAttrBoss,                      "opticalMargin",              kStory,         kBool},
    {kOpticalMarginSizeAttrBoss,                  "opticalMarginSize",          kStory,         kReal,       12.0},
    {kFrameGridAttrBoss,                          "frameGrid",                  kStory,         kInt32},
    {kNamedGridAttrBoss,                          "namedGrid",                  kStory,         kString},
    {kStoryDirectionAttrBoss,                     "storyDirection",             kStory,         kInt32},
    {kWritingDirectionAttrBoss,                   "writingDirection",           kStory,         kInt32},

    // Anchored objects
    {kAnchoredPositionAttrBoss,                   "anchoredPosition",           kAnchoredItem,  kInt32},
    {kAnchoredLockPositionAttrBoss,               "anchoredLockPosition",       kAnchoredItem,  kBool},
    {kAnchoredRelativeToSpineAttrBoss,            "anchoredRelativeToSpine",    kAnchoredItem,  kBool},
    {kAnchoredKeepWithinColumnAttrBoss,           "anchoredKeepWithinColumn",   kAnchoredItem,  kBool},
    {kAnchoredXRelativeToAttrBoss,                "anchoredXRelativeTo",        kAnchoredItem,  kInt32},
    {kAnchoredYRelativeToAttrBoss,                "anchoredYRelativeTo",        kAnchoredItem,  kInt32},
    {kAnchoredXOffsetAttrBoss,                    "anchoredXOffset",            kAnchoredItem,  kReal},
    {kAnchoredYOffsetAttrBoss,                    "anchoredYOffset",            kAnchoredItem,  kReal},
    {kInlineYOffsetAttrBoss,                      "inlineYOffset",              kAnchoredItem,  kReal},
    {kAboveLineSpaceBeforeAttrBoss,               "aboveLineSpaceBefore",       kAnchoredItem,  kReal},
    {kAboveLineSpaceAfterAttrBoss,                "aboveLineSpaceAfter",        kAnchoredItem,  kReal},
    {kAnchoredObjectPointAttrBoss,                "anchoredObjectPoint",        kAnchoredItem,  kInt32},
    {kAnchoredObjectHorizontalAttrBoss,           "anchoredObjectHorizontal",   kAnchoredItem,  kInt32,      kLeft},
    {kAnchoredObjectVerticalAttrBoss,             "anchoredObjectVertical",     kAnchoredItem,  kInt32},
    {kAnchoredPositionPointAttrBoss,              "anchoredPositionPoint",      kAnchoredItem,  kInt32},
    {kAnchoredPositionHorizontalAttrBoss,         "anchoredPositionHorizontal", kAnchoredItem,  kInt32,      kLeft},
    {kAnchoredPositionVerticalAttrBoss,           "anchoredPositionVertical",   kAnchoredItem,  kInt32},

    // Export options
    {kAltTextSourceAttrBoss,                      "altTextSource",              kItem,          kInt32},
    {kAltTextAttrBoss,                            "altText",                    kItem,          kString},
    {kAltTextMetadataAttrBoss,                    "altTextMetadata",            kItem,          kString,     kNoProperty},
    {kActualTextSourceAttrBoss,                   "actualTextSource",           kItem,          kInt32},
    {kActualTextAttrBoss,                         "actualText",                 kItem,          kString},
    {kActualTextMetadataAttrBoss,                 "actualTextMetadata",         kItem,          kString,     kNoProperty},
    {kExportTagTypeAttrBoss,                      "exportTagType",              kItem,          kInt32},
    {kCustomContentConversionAttrBoss,            "customContentConversion",    kItem,          kBool},
    {kCustomImageConversionAttrBoss,              "customImageConversion",      kItem,          kBool},
    {kUseOriginalImageAttrBoss,                   "useOriginalImage",           kItem,          kBool},
    {kExportImageTypeAttrBoss,                    "exportImageType",            kItem,          kInt32},
    {kExportResolutionAttrBoss,                   "exportResolution",           kItem,          kReal,       300.0},
    {kJPEGEncodingAttrBoss,                       "jpegEncoding",               kItem,          kInt32},
    {kJPEGQualityAttrBoss,                        "jpegQuality",                kItem,          kInt32},
    {kGIFPaletteAttrBoss,                         "gifPalette",                 kItem,          kInt32},
    {kGIFInterlacedAttrBoss,                      "gifInterlaced",              kItem,          kBool},
    {kCustomExportLayoutAttrBoss,                 "customExportLayout",         kItem,          kBool},
    {kExportLayoutTypeAttrBoss,                   "exportLayoutType",           kItem,          kInt32},
    {kExportAlignmentAttrBoss,                    "exportAlignment",            kItem,          kInt32},
    {kExportSpaceBeforeAttrBoss,                  "exportSpaceBefore",          kItem,          kReal},
    {kExportSpaceAfterAttrBoss,                   "exportSpaceAfter",           kItem,          kReal},
    {kUseExportPageBreakAttrBoss,                 "useExportPageBreak",         kItem,          kBool},
    {kExportPageBreakAttrBoss,                    "exportPageBreak",            kItem,          kInt32},

    // The document's footnote rules
    {kFootnoteRuleNewKindColorAttrBoss,           "footnoteRuleColor",          kDocument,      kSwatch},
    {kFootnoteRuleNewKindTintAttrBoss,            "footnoteRuleTint",           kDocument,      kReal,       kFullTint},
    {kFootnoteRuleNewKindGapColorAttrBoss,        "footnoteRuleGapColor",       kDocument,      kSwatch},
    {kFootnoteRuleNewKindGapTintAttrBoss,         "footnoteRuleGapTint",        kDocument,      kReal,       kFullTint},
    {kFootnoteRuleContinuingKindColorAttrBoss,    "continuingRuleColor",        kDocument,      kSwatch},
    {kFootnoteRuleContinuingKindTintAttrBoss,     "continuingRuleTint",         kDocument,      kReal,       kFullTint},
    {kFootnoteRuleContinuingKindGapColorAttrBoss, "continuingRuleGapColor",     kDocument,      kSwatch},
    {kFootnoteRuleContinuingKindGapTintAttrBoss,  "continuingRuleGapTint",      kDocument,      kReal,       kFullTint},
};
// clang-format on

std::unordered_map<ClassID, AttributeHome> AddRowsToCatalogue() {
    std::unordered_map<ClassID, AttributeHome> homes;
    for (const Row& row : kRows) {
        AddAttribute({row.id, row.name, AttributeLevel::kPageItem, row.type, row.defaultValue});
        homes.emplace(row.id, row.home);
    }
    return homes;
}

const std::unordered_map<ClassID, AttributeHome> kHomes = AddRowsToCatalogue();

}  // namespace

AttributeHome GetHome(ClassID attribute) {
    const auto found = kHomes.find(attribute);
    return found == kHomes.end() ? kItem : found->second;
}

}  // namespace standin
