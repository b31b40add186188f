#pragma once

#include "host/core/Types.h"

// The attributes of page items, but for those of TransparencyAttributeIDs.h and the ten that the find/change module
// numbers itself (footnote rules and the fill of a frame's content).

// Fill
inline constexpr ClassID kFillColorAttrBoss{0x6E68};
inline constexpr ClassID kFillTintAttrBoss{0x6E69};
inline constexpr ClassID kFillGradientAngleAttrBoss{0x551E};
inline constexpr ClassID kOverprintFillAttrBoss{0x6E6A};
inline constexpr ClassID kFillGradientLengthAttrBoss{0x6EB0};
inline constexpr ClassID kFillGradientRadiusAttrBoss{0x6EB1};
inline constexpr ClassID kFillGradientCenterAttrBoss{0x6EB2};
inline constexpr ClassID kFillGradientHiliteAngleAttrBoss{0x6EB3};
inline constexpr ClassID kFillGradientHiliteLengthAttrBoss{0x6EB4};

// Stroke
inline constexpr ClassID kStrokeColorAttrBoss{0x6E64};
inline constexpr ClassID kStrokeTintAttrBoss{0x6E66};
inline constexpr ClassID kStrokeWeightAttrBoss{0x6E65};
inline constexpr ClassID kStrokeTypeAttrBoss{0x6E6E};
inline constexpr ClassID kStrokeGradientAngleAttrBoss{0x5524};
inline constexpr ClassID kOverprintStrokeAttrBoss{0x6E67};
inline constexpr ClassID kGapColorAttrBoss{0x6E89};
inline constexpr ClassID kGapTintAttrBoss{0x6E8A};
inline constexpr ClassID kStrokeDashCountAttrBoss{0x6EE0};
inline constexpr ClassID kOverprintGapAttrBoss{0x6E8B};
inline constexpr ClassID kStrokeAlignmentAttrBoss{0x6E8C};
inline constexpr ClassID kEndCapAttrBoss{0x6E6B};
inline constexpr ClassID kEndJoinAttrBoss{0x6E6C};
inline constexpr ClassID kMiterLimitAttrBoss{0x6E6D};
inline constexpr ClassID kLineStartAttrBoss{0x6E71};
inline constexpr ClassID kLineEndAttrBoss{0x6E72};
inline constexpr ClassID kLineStartScaleAttrBoss{0x6E95};
inline constexpr ClassID kLineEndScaleAttrBoss{0x6E96};
inline constexpr ClassID kArrowHeadAlignmentAttrBoss{0x6E84};
inline constexpr ClassID kStrokeGradientLengthAttrBoss{0x6EB5};
inline constexpr ClassID kStrokeGradientRadiusAttrBoss{0x6EB6};
inline constexpr ClassID kStrokeGradientCenterAttrBoss{0x6EB7};
inline constexpr ClassID kStrokeGradientHiliteAngleAttrBoss{0x6EB8};
inline constexpr ClassID kStrokeGradientHiliteLengthAttrBoss{0x6EB9};

// Corners and printing
inline constexpr ClassID kCorner1EffectAttrBoss{0x6E6F};
inline constexpr ClassID kCorner2EffectAttrBoss{0x6E91};
inline constexpr ClassID kCorner3EffectAttrBoss{0x6E8F};
inline constexpr ClassID kCorner4EffectAttrBoss{0x6E90};
inline constexpr ClassID kCorner1SizeAttrBoss{0x6E70};
inline constexpr ClassID kCorner2SizeAttrBoss{0x6E94};
inline constexpr ClassID kCorner3SizeAttrBoss{0x6E92};
inline constexpr ClassID kCorner4SizeAttrBoss{0x6E93};
inline constexpr ClassID kNonPrintingAttrBoss{0x6E78};
inline constexpr ClassID kWrapNonPrintingAttrBoss{0x373A};

// Geometry
inline constexpr ClassID kPositionAttrBoss{0x6EC0};
inline constexpr ClassID kWidthAttrBoss{0x6EC1};
inline constexpr ClassID kHeightAttrBoss{0x6EC2};

// Frame fitting
inline constexpr ClassID kFittingAttrBoss{0x6E7C};
inline constexpr ClassID kFittingReferencePointAttrBoss{0x6E7D};
inline constexpr ClassID kAutoFitAttrBoss{0x6E83};
inline constexpr ClassID kLeftCropAttrBoss{0x6E7E};
inline constexpr ClassID kTopCropAttrBoss{0x6E7F};
inline constexpr ClassID kRightCropAttrBoss{0x6E80};
inline constexpr ClassID kBottomCropAttrBoss{0x6E81};

// What a frame holds

// Colours of placed files
inline constexpr ClassID kLinkedImageColorAttrBoss{0x1702};
inline constexpr ClassID kLinkedPDFColorAttrBoss{0x2501};
inline constexpr ClassID kLinkedEPSColorAttrBoss{0x6601};

// QR codes
inline constexpr ClassID kQRCodeColorAttrBoss{0x6628};
inline constexpr ClassID kQRCodeKindAttrBoss{0x6629};
inline constexpr ClassID kQRCodeTextAttrBoss{0x662A};
inline constexpr ClassID kQRCodeErrorCorrectionAttrBoss{0x662B};

// Text wrap
inline constexpr ClassID kWrapModeAttrBoss{0x3732};
inline constexpr ClassID kWrapInvertAttrBoss{0x3733};
inline constexpr ClassID kWrapFromMasterOnlyAttrBoss{0x373B};
inline constexpr ClassID kWrapSideAttrBoss{0x374C};
inline constexpr ClassID kWrapTopOffsetAttrBoss{0x3734};
inline constexpr ClassID kWrapLeftOffsetAttrBoss{0x3736};
inline constexpr ClassID kWrapBottomOffsetAttrBoss{0x3735};
inline constexpr ClassID kWrapRightOffsetAttrBoss{0x3737};
inline constexpr ClassID kWrapContourTypeAttrBoss{0x3738};
inline constexpr ClassID kWrapInsideEdgesAttrBoss{0x3739};
inline constexpr ClassID kWrapUniformOffsetsAttrBoss{0x3750};
inline constexpr ClassID kWrapContourPathAttrBoss{0x3751};

// Columns
inline constexpr ClassID kColumnCountAttrBoss{0x1BA5};
inline constexpr ClassID kColumnGutterAttrBoss{0x1BA7};
inline constexpr ClassID kFixedColumnWidthAttrBoss{0x1BA8};
inline constexpr ClassID kColumnWidthAttrBoss{0x1BA6};
inline constexpr ClassID kFlexibleColumnWidthAttrBoss{0x1BC5};
inline constexpr ClassID kMaxColumnWidthAttrBoss{0x1BC7};

// Insets
inline constexpr ClassID kTopInsetAttrBoss{0x1BA9};
inline constexpr ClassID kLeftInsetAttrBoss{0x1BAC};
inline constexpr ClassID kBottomInsetAttrBoss{0x1BAA};
inline constexpr ClassID kRightInsetAttrBoss{0x1BAB};

// Text frame options
inline constexpr ClassID kVerticalJustificationAttrBoss{0x1BAD};
inline constexpr ClassID kParagraphSpacingLimitAttrBoss{0x1BAE};
inline constexpr ClassID kBalanceColumnsAttrBoss{0x1BBC};
inline constexpr ClassID kIgnoreWrapAttrBoss{0x1BAF};
inline constexpr ClassID kFirstBaselineOffsetAttrBoss{0x1BB0};
inline constexpr ClassID kFirstBaselineMinimumAttrBoss{0x1BB1};
inline constexpr ClassID kAutoSizeAttrBoss{0x1BCB};
inline constexpr ClassID kAutoSizeReferencePointAttrBoss{0x1BCC};
inline constexpr ClassID kAutoSizeHasMinHeightAttrBoss{0x1BCD};
inline constexpr ClassID kAutoSizeMinHeightAttrBoss{0x1BCE};
inline constexpr ClassID kAutoSizeHasMinWidthAttrBoss{0x1BCF};
inline constexpr ClassID kAutoSizeMinWidthAttrBoss{0x1BD0};
inline constexpr ClassID kAutoSizeNoLineBreaksAttrBoss{0x1BD1};
inline constexpr ClassID kFirstBaselineRuleAttrBoss{0x1DF40};

// Baseline grid
inline constexpr ClassID kCustomBaselineGridAttrBoss{0x1BB2};
inline constexpr ClassID kBaselineGridStartAttrBoss{0x1BB3};
inline constexpr ClassID kBaselineGridRelativeToAttrBoss{0x1BB4};
inline constexpr ClassID kBaselineGridIncrementAttrBoss{0x1BB5};
inline constexpr ClassID kBaselineGridColorAttrBoss{0x1BB6};

// Footnotes of a frame
inline constexpr ClassID kFootnoteOverridesAttrBoss{0x1BDF};
inline constexpr ClassID kFootnotesSpanColumnsAttrBoss{0x1BE0};
inline constexpr ClassID kFootnoteMinimumSpacingAttrBoss{0x1BE1};
inline constexpr ClassID kSpaceBetweenFootnotesAttrBoss{0x1BE2};

// The rule between columns
inline constexpr ClassID kVerticalRuleAttrBoss{0x1DF22};
inline constexpr ClassID kVerticalRuleOffsetAttrBoss{0x1DF23};
inline constexpr ClassID kVerticalRuleTopInsetAttrBoss{0x1DF24};
inline constexpr ClassID kVerticalRuleBottomInsetAttrBoss{0x1DF26};
inline constexpr ClassID kVerticalRuleWeightAttrBoss{0x1DF27};
inline constexpr ClassID kVerticalRuleColorAttrBoss{0x1DF28};
inline constexpr ClassID kVerticalRuleTypeAttrBoss{0x1DF29};
inline constexpr ClassID kVerticalRuleTintAttrBoss{0x1DF2A};
inline constexpr ClassID kVerticalRuleOverprintAttrBoss{0x1DF2B};

// Story settings
inline constexpr ClassID kOpticalMarginAttrBoss{0x1BA0};
inline constexpr ClassID kOpticalMarginSizeAttrBoss{0x1BA1};
inline constexpr ClassID kFrameGridAttrBoss{0x1BA2};
inline constexpr ClassID kNamedGridAttrBoss{0x1BA3};
inline constexpr ClassID kStoryDirectionAttrBoss{0x1BA4};
inline constexpr ClassID kWritingDirectionAttrBoss{0x1BC2};

// Anchored objects
inline constexpr ClassID kAnchoredPositionAttrBoss{0x373C};
inline constexpr ClassID kAnchoredLockPositionAttrBoss{0x3743};
inline constexpr ClassID kAnchoredRelativeToSpineAttrBoss{0x3744};
inline constexpr ClassID kAnchoredKeepWithinColumnAttrBoss{0x374B};
inline constexpr ClassID kAnchoredXRelativeToAttrBoss{0x3747};
inline constexpr ClassID kAnchoredYRelativeToAttrBoss{0x3749};
inline constexpr ClassID kAnchoredXOffsetAttrBoss{0x3748};
inline constexpr ClassID kAnchoredYOffsetAttrBoss{0x374A};
inline constexpr ClassID kInlineYOffsetAttrBoss{0x373E};
inline constexpr ClassID kAboveLineSpaceBeforeAttrBoss{0x3741};
inline constexpr ClassID kAboveLineSpaceAfterAttrBoss{0x3742};
inline constexpr ClassID kAnchoredObjectPointAttrBoss{0x3745};
inline constexpr ClassID kAnchoredObjectHorizontalAttrBoss{0x3752};
inline constexpr ClassID kAnchoredObjectVerticalAttrBoss{0x3740};
inline constexpr ClassID kAnchoredPositionPointAttrBoss{0x3746};
inline constexpr ClassID kAnchoredPositionHorizontalAttrBoss{0x3753};
inline constexpr ClassID kAnchoredPositionVerticalAttrBoss{0x3754};

// Export options
inline constexpr ClassID kAltTextSourceAttrBoss{0x2CF0};
inline constexpr ClassID kAltTextAttrBoss{0x2CF1};
inline constexpr ClassID kAltTextMetadataAttrBoss{0x2CF2};
inline constexpr ClassID kActualTextSourceAttrBoss{0x2CF4};
inline constexpr ClassID kActualTextAttrBoss{0x2CF3};
inline constexpr ClassID kActualTextMetadataAttrBoss{0x2CF5};
inline constexpr ClassID kExportTagTypeAttrBoss{0x2CF6};
inline constexpr ClassID kCustomContentConversionAttrBoss{0x2CDC};
inline constexpr ClassID kCustomImageConversionAttrBoss{0x2CEF};
inline constexpr ClassID kUseOriginalImageAttrBoss{0x2CFB};
inline constexpr ClassID kExportImageTypeAttrBoss{0x2CE1};
inline constexpr ClassID kExportResolutionAttrBoss{0x2CE3};
inline constexpr ClassID kJPEGEncodingAttrBoss{0x2CE4};
inline constexpr ClassID kJPEGQualityAttrBoss{0x2CE5};
inline constexpr ClassID kGIFPaletteAttrBoss{0x2CE6};
inline constexpr ClassID kGIFInterlacedAttrBoss{0x2CE7};
inline constexpr ClassID kCustomExportLayoutAttrBoss{0x2CE8};
inline constexpr ClassID kExportLayoutTypeAttrBoss{0x2CE9};
inline constexpr ClassID kExportAlignmentAttrBoss{0x2CEA};
inline constexpr ClassID kExportSpaceBeforeAttrBoss{0x2CEB};
inline constexpr ClassID kExportSpaceAfterAttrBoss{0x2CEC};
inline constexpr ClassID kUseExportPageBreakAttrBoss{0x2CED};
inline constexpr ClassID kExportPageBreakAttrBoss{0x2CEE};
