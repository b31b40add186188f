#pragma once

#include "host/core/Types.h"

/// A tint that was never set. It counts as 100 percent.
inline constexpr ZQReal kFullTint = -1.0;

// The value interfaces of enumerated attributes.
inline constexpr ZQIID IID_ITEXTATTRALIGN{0x1B09};
inline constexpr ZQIID IID_ITEXTATTRCAPITALMODE{0x1B0C};
inline constexpr ZQIID IID_ITEXTATTRBREAKBEFOREMODE{0x1B0E};
inline constexpr ZQIID IID_ITEXTATTRLISTTYPE{0x1A401};

// Characters
inline constexpr ClassID kTextAttrFontUIDBoss{0x1B2B};
inline constexpr ClassID kTextAttrFontStyleBoss{0x1B02};
inline constexpr ClassID kTextAttrPointSizeBoss{0x1B03};
inline constexpr ClassID kTextAttrLanguageBoss{0x1B1D};
inline constexpr ClassID kTextAttrLigaturesBoss{0x1B08};
inline constexpr ClassID kTextAttrCapitalModeBoss{0x1B11};
inline constexpr ClassID kTextAttrTrackingBoss{0x1B0A};
inline constexpr ClassID kTextAttrPageNumberBoss{0x1B09};
inline constexpr ClassID kTextAttrBreakKindBoss{0x1B6A};
inline constexpr ClassID kTextAttrSpecialGlyphBoss{0x1B5E};
inline constexpr ClassID kTextAttrConditionsBoss{0x20714};
inline constexpr ClassID kTextAttrFillColorBoss{0x1B01};
inline constexpr ClassID kTextAttrFillTintBoss{0x1B42};
inline constexpr ClassID kTextAttrStrokeColorBoss{0x1B12};
inline constexpr ClassID kTextAttrStrokeTintBoss{0x1B41};
inline constexpr ClassID kTextAttrUnderlineColorBoss{0x1B8D};
inline constexpr ClassID kTextAttrUnderlineTintBoss{0x1B93};
inline constexpr ClassID kTextAttrUnderlineGapColorBoss{0x1B8E};
inline constexpr ClassID kTextAttrUnderlineGapTintBoss{0x1B90};
inline constexpr ClassID kTextAttrStrikethroughColorBoss{0x1B96};
inline constexpr ClassID kTextAttrStrikethroughTintBoss{0x1B9C};
inline constexpr ClassID kTextAttrStrikethroughGapColorBoss{0x1B97};
inline constexpr ClassID kTextAttrStrikethroughGapTintBoss{0x1B99};

// Ruby and emphasis marks
inline constexpr ClassID kTextAttrRubyOnBoss{0x422D};
inline constexpr ClassID kTextAttrRubyFontUIDBoss{0x4233};
inline constexpr ClassID kTextAttrRubyFontStyleBoss{0x4234};
inline constexpr ClassID kTextAttrRubyFillColorBoss{0x4240};
inline constexpr ClassID kTextAttrRubyFillTintBoss{0x4241};
inline constexpr ClassID kTextAttrRubyStrokeColorBoss{0x4243};
inline constexpr ClassID kTextAttrRubyStrokeTintBoss{0x4244};
inline constexpr ClassID kTextAttrKentenKindBoss{0x4247};
inline constexpr ClassID kTextAttrKentenFontUIDBoss{0x424A};
inline constexpr ClassID kTextAttrKentenFontStyleBoss{0x424B};
inline constexpr ClassID kTextAttrKentenFillColorBoss{0x4257};
inline constexpr ClassID kTextAttrKentenFillTintBoss{0x4258};
inline constexpr ClassID kTextAttrKentenStrokeColorBoss{0x425A};
inline constexpr ClassID kTextAttrKentenStrokeTintBoss{0x425B};

// Paragraphs
inline constexpr ClassID kTextAttrAlignmentBoss{0x1B7E};
inline constexpr ClassID kTextAttrLeftIndentBoss{0x1B14};
inline constexpr ClassID kTextAttrShadingColorBoss{0x1BD2};
inline constexpr ClassID kTextAttrShadingTintBoss{0x1BD3};
inline constexpr ClassID kTextAttrRuleAboveColorBoss{0x1B4C};
inline constexpr ClassID kTextAttrRuleAboveTintBoss{0x1B4E};
inline constexpr ClassID kTextAttrRuleBelowColorBoss{0x1B53};
inline constexpr ClassID kTextAttrRuleBelowTintBoss{0x1B55};
inline constexpr ClassID kTextAttrRuleAboveGapColorBoss{0x1B77};
inline constexpr ClassID kTextAttrRuleAboveGapTintBoss{0x1B78};
inline constexpr ClassID kTextAttrRuleBelowGapColorBoss{0x1B7B};
inline constexpr ClassID kTextAttrRuleBelowGapTintBoss{0x1B7C};
inline constexpr ClassID kTextAttrBorderColorBoss{0x1BF6};
inline constexpr ClassID kTextAttrBorderTintBoss{0x1BF7};
inline constexpr ClassID kTextAttrBorderGapColorBoss{0x1BFA};
inline constexpr ClassID kTextAttrBorderGapTintBoss{0x1BFB};

// Composition
inline constexpr ClassID kTextAttrPositionalFormBoss{0x1BE3};
inline constexpr ClassID kTextAttrUnderlineModeBoss{0x1BE4};
inline constexpr ClassID kTextAttrBalanceLinesBoss{0x1BE5};
inline constexpr ClassID kTextAttrComposerBoss{0x1BE6};
inline constexpr ClassID kTextAttrRubyAlignBoss{0x4270};
inline constexpr ClassID kTextAttrRubyOverhangBoss{0x4271};
inline constexpr ClassID kTextAttrRubyAdjustParentBoss{0x4272};
inline constexpr ClassID kTextAttrKinsokuTypeBoss{0x4273};
inline constexpr ClassID kTextAttrKinsokuHangTypeBoss{0x4274};
inline constexpr ClassID kTextAttrLeadingModelBoss{0x4275};
inline constexpr ClassID kTextAttrGridAlignmentBoss{0x4276};
inline constexpr ClassID kTextAttrDigitsBoss{0x50F30};
inline constexpr ClassID kTextAttrDiacriticPositionBoss{0x50F31};
inline constexpr ClassID kTextAttrDirectionOverrideBoss{0x50F32};
inline constexpr ClassID kTextAttrKashidasBoss{0x50F33};
inline constexpr ClassID kTextAttrParagraphDirectionBoss{0x50F34};
inline constexpr ClassID kTextAttrJustificationMethodBoss{0x50F35};

// Bullets and numbering
inline constexpr ClassID kTextAttrListTypeBoss{0x1A401};
inline constexpr ClassID kTextAttrBulletFontUIDBoss{0x1A413};
inline constexpr ClassID kTextAttrBulletFontStyleBoss{0x1A414};
inline constexpr ClassID kTextAttrBulletCharStyleBoss{0x1A41F};
inline constexpr ClassID kTextAttrNumberingCharStyleBoss{0x1A420};
inline constexpr ClassID kTextAttrNumberingStyleBoss{0x1A402};
inline constexpr ClassID kTextAttrBulletCharBoss{0x1A403};
inline constexpr ClassID kTextAttrNumberingRestartBoss{0x1A404};

// Tables
inline constexpr ClassID kTableAttrFirstRowsFillColorBoss{0xB67B};
inline constexpr ClassID kTableAttrFirstRowsFillTintBoss{0xB6B0};
inline constexpr ClassID kTableAttrNextRowsFillColorBoss{0xB67C};
inline constexpr ClassID kTableAttrNextRowsFillTintBoss{0xB6B1};
inline constexpr ClassID kTableAttrFirstColumnsFillColorBoss{0xB67F};
inline constexpr ClassID kTableAttrFirstColumnsFillTintBoss{0xB6B2};
inline constexpr ClassID kTableAttrNextColumnsFillColorBoss{0xB680};
inline constexpr ClassID kTableAttrNextColumnsFillTintBoss{0xB6B3};
inline constexpr ClassID kTableAttrLeftBorderColorBoss{0xB654};
inline constexpr ClassID kTableAttrLeftBorderTintBoss{0xB6AC};
inline constexpr ClassID kTableAttrLeftBorderGapColorBoss{0x10429};
inline constexpr ClassID kTableAttrLeftBorderGapTintBoss{0x10418};
inline constexpr ClassID kTableAttrTopBorderColorBoss{0xB65A};
inline constexpr ClassID kTableAttrTopBorderTintBoss{0xB6AE};
inline constexpr ClassID kTableAttrTopBorderGapColorBoss{0x1042B};
inline constexpr ClassID kTableAttrTopBorderGapTintBoss{0x1041A};
inline constexpr ClassID kTableAttrRightBorderColorBoss{0xB657};
inline constexpr ClassID kTableAttrRightBorderTintBoss{0xB6AD};
inline constexpr ClassID kTableAttrRightBorderGapColorBoss{0x1042A};
inline constexpr ClassID kTableAttrRightBorderGapTintBoss{0x10419};
inline constexpr ClassID kTableAttrBottomBorderColorBoss{0xB65D};
inline constexpr ClassID kTableAttrBottomBorderTintBoss{0xB6AF};
inline constexpr ClassID kTableAttrBottomBorderGapColorBoss{0x1042C};
inline constexpr ClassID kTableAttrBottomBorderGapTintBoss{0x1041B};
inline constexpr ClassID kTableAttrRowStrokeColorBoss{0xB635};
inline constexpr ClassID kTableAttrRowStrokeTintBoss{0xB6B8};
inline constexpr ClassID kTableAttrRowStrokeGapColorBoss{0x10427};
inline constexpr ClassID kTableAttrRowStrokeGapTintBoss{0x10416};
inline constexpr ClassID kTableAttrColumnStrokeColorBoss{0xB638};
inline constexpr ClassID kTableAttrColumnStrokeTintBoss{0xB6B9};
inline constexpr ClassID kTableAttrColumnStrokeGapColorBoss{0x10428};
inline constexpr ClassID kTableAttrFirstRowsStrokeColorBoss{0xB684};
inline constexpr ClassID kTableAttrFirstRowsStrokeTintBoss{0xB6B4};
inline constexpr ClassID kTableAttrFirstRowsStrokeGapColorBoss{0x1042D};
inline constexpr ClassID kTableAttrFirstRowsStrokeGapTintBoss{0x1041C};
inline constexpr ClassID kTableAttrNextRowsStrokeColorBoss{0xB685};
inline constexpr ClassID kTableAttrNextRowsStrokeTintBoss{0xB6B5};
inline constexpr ClassID kTableAttrNextRowsStrokeGapColorBoss{0x1042E};
inline constexpr ClassID kTableAttrNextRowsStrokeGapTintBoss{0x1041D};
inline constexpr ClassID kTableAttrFirstColumnsStrokeColorBoss{0xB68A};
inline constexpr ClassID kTableAttrFirstColumnsStrokeTintBoss{0xB6B6};
inline constexpr ClassID kTableAttrFirstColumnsStrokeGapColorBoss{0x1042F};
inline constexpr ClassID kTableAttrFirstColumnsStrokeGapTintBoss{0x1041E};
inline constexpr ClassID kTableAttrNextColumnsStrokeColorBoss{0xB68B};
inline constexpr ClassID kTableAttrNextColumnsStrokeTintBoss{0xB6B7};
inline constexpr ClassID kTableAttrNextColumnsStrokeGapColorBoss{0x10430};
inline constexpr ClassID kTableAttrNextColumnsStrokeGapTintBoss{0x1041F};

// Table cells
inline constexpr ClassID kCellAttrFillColorBoss{0xB63D};
inline constexpr ClassID kCellAttrFillTintBoss{0xB63E};
inline constexpr ClassID kCellAttrLeftStrokeColorBoss{0xB649};
inline constexpr ClassID kCellAttrLeftStrokeTintBoss{0xB6A8};
inline constexpr ClassID kCellAttrLeftStrokeGapColorBoss{0x10420};
inline constexpr ClassID kCellAttrLeftStrokeGapTintBoss{0x1040F};
inline constexpr ClassID kCellAttrTopStrokeColorBoss{0xB64B};
inline constexpr ClassID kCellAttrTopStrokeTintBoss{0xB6A9};
inline constexpr ClassID kCellAttrTopStrokeGapColorBoss{0x10421};
inline constexpr ClassID kCellAttrTopStrokeGapTintBoss{0x10410};
inline constexpr ClassID kCellAttrRightStrokeColorBoss{0xB64A};
inline constexpr ClassID kCellAttrRightStrokeTintBoss{0xB6AA};
inline constexpr ClassID kCellAttrRightStrokeGapColorBoss{0x10422};
inline constexpr ClassID kCellAttrRightStrokeGapTintBoss{0x10411};
inline constexpr ClassID kCellAttrBottomStrokeColorBoss{0xB64C};
inline constexpr ClassID kCellAttrBottomStrokeTintBoss{0xB6AB};
inline constexpr ClassID kCellAttrBottomStrokeGapColorBoss{0x10423};
inline constexpr ClassID kCellAttrBottomStrokeGapTintBoss{0x10412};
inline constexpr ClassID kCellAttrDiagonalColorBoss{0xB6DA};
inline constexpr ClassID kCellAttrDiagonalTintBoss{0xB6DB};
inline constexpr ClassID kCellAttrDiagonalGapColorBoss{0x10424};
inline constexpr ClassID kCellAttrDiagonalGapTintBoss{0x10413};

// The criteria of a colour search
inline constexpr ClassID kColorQuerySwatchBoss{0x49C3};
inline constexpr ClassID kColorQueryTintBoss{0x49C4};
inline constexpr ClassID kColorQueryTintFromBoss{0x49CD};
inline constexpr ClassID kColorQueryTintToBoss{0x49CE};
