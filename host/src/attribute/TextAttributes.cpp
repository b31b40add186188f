#include "attribute/AttributeTable.h"
#include "host/attribute/EnumAttributes.h"
#include "host/attribute/TextAttributeIDs.h"

namespace standin {
namespace {

using enum AttributeLevel;
using namespace valuetypes;

const ZQString kBlack(kBlackSwatchName);
const ZQString kNone(kNoneSwatchName);
const ZQString kDefaultFont(kDefaultFontFamilyName);
const FontStyleValue kRegular{"Regular"};

// clang-format off
const AttributeTable kTextAttributes{
    // class                                    name                               level        type             default

    // Characters
    {kTextAttrFontUIDBoss,                      "font",                            kCharacter,  kFontFamily,     kDefaultFont},
    {kTextAttrFontStyleBoss,                    "fontStyle",                       kCharacter,  kFontStyle,      kRegular},
    {kTextAttrPointSizeBoss,                    "size",                            kCharacter,  kReal,           12.0},
    {kTextAttrLanguageBoss,                     "language",                        kCharacter,  kLanguage,       ZQString(kDefaultLanguageName)},
    {kTextAttrLigaturesBoss,                    "ligatures",                       kCharacter,  kBool,           true},
    {kTextAttrCapitalModeBoss,                  "capitalization",                  kCharacter,  Enumeration(IID_ITEXTATTRCAPITALMODE)},
    {kTextAttrTrackingBoss,                     "tracking",                        kCharacter,  kReal},
    {kTextAttrPageNumberBoss,                   "pageNumber",                      kCharacter,  kInt32},
    {kTextAttrBreakKindBoss,                    "break",                           kCharacter,  Enumeration(IID_ITEXTATTRBREAKBEFOREMODE)},
    {kTextAttrSpecialGlyphBoss,                 "glyph",                           kCharacter,  kGlyph},
    {kTextAttrConditionsBoss,                   "conditions",                      kCharacter,  kConditions},
    {kTextAttrFillColorBoss,                    "fillColor",                       kCharacter,  kSwatch,         kBlack},
    {kTextAttrFillTintBoss,                     "fillTint",                        kCharacter,  kReal,           kFullTint},
    {kTextAttrStrokeColorBoss,                  "strokeColor",                     kCharacter,  kSwatch,         kNone},
    {kTextAttrStrokeTintBoss,                   "strokeTint",                      kCharacter,  kReal,           kFullTint},
    {kTextAttrUnderlineColorBoss,               "underlineColor",                  kCharacter,  kSwatch},
    {kTextAttrUnderlineTintBoss,                "underlineTint",                   kCharacter,  kReal,           kFullTint},
    {kTextAttrUnderlineGapColorBoss,            "underlineGapColor",               kCharacter,  kSwatch},
    {kTextAttrUnderlineGapTintBoss,             "underlineGapTint",                kCharacter,  kReal,           kFullTint},
    {kTextAttrStrikethroughColorBoss,           "strikethroughColor",              kCharacter,  kSwatch},
    {kTextAttrStrikethroughTintBoss,            "strikethroughTint",               kCharacter,  kReal,           kFullTint},
    {kTextAttrStrikethroughGapColorBoss,        "strikethroughGapColor",           kCharacter,  kSwatch},
    {kTextAttrStrikethroughGapTintBoss,         "strikethroughGapTint",            kCharacter,  kReal,           kFullTint},

    // Ruby and emphasis marks
    {kTextAttrRubyOnBoss,                       "ruby",                            kCharacter,  kBool},
    {kTextAttrRubyFontUIDBoss,                  "rubyFont",                        kCharacter,  kFontFamily},
    {kTextAttrRubyFontStyleBoss,                "rubyFontStyle",                   kCharacter,  kFontStyle},
    {kTextAttrRubyFillColorBoss,                "rubyFillColor",                   kCharacter,  kSwatch},
    {kTextAttrRubyFillTintBoss,                 "rubyFillTint",                    kCharacter,  kReal,           kFullTint},
    {kTextAttrRubyStrokeColorBoss,              "rubyStrokeColor",                 kCharacter,  kSwatch},
    {kTextAttrRubyStrokeTintBoss,               "rubyStrokeTint",                  kCharacter,  kReal,           kFullTint},
    {kTextAttrKentenKindBoss,                   "kentenKind",                      kCharacter,  kInt16},
    {kTextAttrKentenFontUIDBoss,                "kentenFont",                      kCharacter,  kFontFamily},
    {kTextAttrKentenFontStyleBoss,              "kentenFontStyle",                 kCharacter,  kFontStyle},
    {kTextAttrKentenFillColorBoss,              "kentenFillColor",                 kCharacter,  kSwatch},
    {kTextAttrKentenFillTintBoss,               "kentenFillTint",                  kCharacter,  kReal,           kFullTint},
    {kTextAttrKentenStrokeColorBoss,            "kentenStrokeColor",               kCharacter,  kSwatch},
    {kTextAttrKentenStrokeTintBoss,             "kentenStrokeTint",                kCharacter,  kReal,           kFullTint},

    // Paragraphs
    {kTextAttrAlignmentBoss,                    "alignment",                       kParagraph,  Enumeration(IID_ITEXTATTRALIGN)},
    {kTextAttrLeftIndentBoss,                   "leftIndent",                      kParagraph,  kReal},
    {kTextAttrShadingColorBoss,                 "shadingColor",                    kParagraph,  kSwatch},
    {kTextAttrShadingTintBoss,                  "shadingTint",                     kParagraph,  kReal,           kFullTint},
    {kTextAttrRuleAboveColorBoss,               "ruleAboveColor",                  kParagraph,  kSwatch},
    {kTextAttrRuleAboveTintBoss,                "ruleAboveTint",                   kParagraph,  kReal,           kFullTint},
    {kTextAttrRuleBelowColorBoss,               "ruleBelowColor",                  kParagraph,  kSwatch},
    {kTextAttrRuleBelowTintBoss,                "ruleBelowTint",                   kParagraph,  kReal,           kFullTint},
    {kTextAttrRuleAboveGapColorBoss,            "ruleAboveGapColor",               kParagraph,  kSwatch},
    {kTextAttrRuleAboveGapTintBoss,             "ruleAboveGapTint",                kParagraph,  kReal,           kFullTint},
    {kTextAttrRuleBelowGapColorBoss,            "ruleBelowGapColor",               kParagraph,  kSwatch},
    {kTextAttrRuleBelowGapTintBoss,             "ruleBelowGapTint",                kParagraph,  kReal,           kFullTint},
    {kTextAttrBorderColorBoss,                  "borderColor",                     kParagraph,  kSwatch},
    {kTextAttrBorderTintBoss,                   "borderTint",                      kParagraph,  kReal,           kFullTint},
    {kTextAttrBorderGapColorBoss,               "borderGapColor",                  kParagraph,  kSwatch},
    {kTextAttrBorderGapTintBoss,                "borderGapTint",                   kParagraph,  kReal,           kFullTint},

    // Bullets and numbering
    {kTextAttrListTypeBoss,                     "listType",                        kParagraph,  Enumeration(IID_ITEXTATTRLISTTYPE)},
    {kTextAttrBulletFontUIDBoss,                "bulletFont",                      kParagraph,  kFontFamily},
    {kTextAttrBulletFontStyleBoss,              "bulletFontStyle",                 kParagraph,  kFontStyle},
    {kTextAttrBulletCharStyleBoss,              "bulletCharacterStyle",            kParagraph,  kCharacterStyle},
    {kTextAttrNumberingCharStyleBoss,           "numberingCharacterStyle",         kParagraph,  kCharacterStyle},
    {kTextAttrBulletCharBoss,                   "bulletCharacter",                 kParagraph,  {ValueKind::kBulletChar}},
    {kTextAttrNumberingStyleBoss,               "numberingStyle",                  kParagraph,  kClass},
    {kTextAttrNumberingRestartBoss,             "numberingRestart",                kParagraph,  {ValueKind::kRestartPolicy}},

    // Composition, and the typesetting of East Asian and Middle Eastern text
    {kTextAttrPositionalFormBoss,               "positionalForm",                  kCharacter,  Enumeration(ITextAttrOTPosForm::kIID)},
    {kTextAttrUnderlineModeBoss,                "underline",                       kCharacter,  Enumeration(ITextAttrUnderlineMode::kIID)},
    {kTextAttrRubyAlignBoss,                    "rubyAlignment",                   kCharacter,  Enumeration(ITextAttrRubyAlign::kIID)},
    {kTextAttrRubyOverhangBoss,                 "rubyOverhang",                    kCharacter,  Enumeration(ITextAttrRubyOverhang::kIID)},
    {kTextAttrRubyAdjustParentBoss,             "rubyAdjustParent",                kCharacter,  Enumeration(ITextAttrRubyAdjustParent::kIID)},
    {kTextAttrDigitsBoss,                       "digits",                          kCharacter,  Enumeration(IDigitsAttr::kIID)},
    {kTextAttrDiacriticPositionBoss,            "diacriticPosition",               kCharacter,  Enumeration(IDiacVPosAttr::kIID)},
    {kTextAttrDirectionOverrideBoss,            "directionOverride",               kCharacter,  Enumeration(IDirOverrideAttr::kIID)},
    {kTextAttrComposerBoss,                     "composer",                        kParagraph,  kClass},
    {kTextAttrBalanceLinesBoss,                 "balanceLines",                    kParagraph,  Enumeration(ITextAttrBalanceStyle::kIID)},
    {kTextAttrKinsokuTypeBoss,                  "kinsokuType",                     kParagraph,  Enumeration(ITextAttrKinsokuType::kIID)},
    {kTextAttrKinsokuHangTypeBoss,              "kinsokuHangType",                 kParagraph,  Enumeration(ITextAttrKinsokuHangType::kIID)},
    {kTextAttrLeadingModelBoss,                 "leadingModel",                    kParagraph,  Enumeration(ITextAttrLeadingModel::kIID)},
    {kTextAttrGridAlignmentBoss,                "gridAlignment",                   kParagraph,  Enumeration(ITextAttrGridAlignment::kIID)},
    {kTextAttrKashidasBoss,                     "kashidas",                        kParagraph,  Enumeration(IKashidaAttr::kIID)},
    {kTextAttrParagraphDirectionBoss,           "paragraphDirection",              kParagraph,  Enumeration(IParagraphDirAttr::kIID)},
    {kTextAttrJustificationMethodBoss,          "justificationMethod",             kParagraph,  Enumeration(IJustifMethodAttr::kIID)},

    // Tables
    {kTableAttrFirstRowsFillColorBoss,          "tableFirstRowsFillColor",         kTable,      kSwatch},
    {kTableAttrFirstRowsFillTintBoss,           "tableFirstRowsFillTint",          kTable,      kReal,           kFullTint},
    {kTableAttrNextRowsFillColorBoss,           "tableNextRowsFillColor",          kTable,      kSwatch},
    {kTableAttrNextRowsFillTintBoss,            "tableNextRowsFillTint",           kTable,      kReal,           kFullTint},
    {kTableAttrFirstColumnsFillColorBoss,       "tableFirstColumnsFillColor",      kTable,      kSwatch},
    {kTableAttrFirstColumnsFillTintBoss,        "tableFirstColumnsFillTint",       kTable,      kReal,           kFullTint},
    {kTableAttrNextColumnsFillColorBoss,        "tableNextColumnsFillColor",       kTable,      kSwatch},
    {kTableAttrNextColumnsFillTintBoss,         "tableNextColumnsFillTint",        kTable,      kReal,           kFullTint},
    {kTableAttrLeftBorderColorBoss,             "tableLeftBorderColor",            kTable,      kSwatch},
    {kTableAttrLeftBorderTintBoss,              "tableLeftBorderTint",             kTable,      kReal,           kFullTint},
    {kTableAttrLeftBorderGapColorBoss,          "tableLeftBorderGapColor",         kTable,      kSwatch},
    {kTableAttrLeftBorderGapTintBoss,           "tableLeftBorderGapTint",          kTable,      kReal,           kFullTint},
    {kTableAttrTopBorderColorBoss,              "tableTopBorderColor",             kTable,      kSwatch},
    {kTableAttrTopBorderTintBoss,               "tableTopBorderTint",              kTable,      kReal,           kFullTint},
    {kTableAttrTopBorderGapColorBoss,           "tableTopBorderGapColor",          kTable,      kSwatch},
    {kTableAttrTopBorderGapTintBoss,            "tableTopBorderGapTint",           kTable,      kReal,           kFullTint},
    {kTableAttrRightBorderColorBoss,            "tableRightBorderColor",           kTable,      kSwatch},
    {kTableAttrRightBorderTintBoss,             "tableRightBorderTint",            kTable,      kReal,           kFullTint},
    {kTableAttrRightBorderGapColorBoss,         "tableRightBorderGapColor",        kTable,      kSwatch},
    {kTableAttrRightBorderGapTintBoss,          "tableRightBorderGapTint",         kTable,      kReal,           kFullTint},
    {kTableAttrBottomBorderColorBoss,           "tableBottomBorderColor",          kTable,      kSwatch},
    {kTableAttrBottomBorderTintBoss,            "tableBottomBorderTint",           kTable,      kReal,           kFullTint},
    {kTableAttrBottomBorderGapColorBoss,        "tableBottomBorderGapColor",       kTable,      kSwatch},
    {kTableAttrBottomBorderGapTintBoss,         "tableBottomBorderGapTint",        kTable,      kReal,           kFullTint},
    {kTableAttrRowStrokeColorBoss,              "tableRowStrokeColor",             kTable,      kSwatch},
    {kTableAttrRowStrokeTintBoss,               "tableRowStrokeTint",              kTable,      kReal,           kFullTint},
    {kTableAttrRowStrokeGapColorBoss,           "tableRowStrokeGapColor",          kTable,      kSwatch},
    {kTableAttrRowStrokeGapTintBoss,            "tableRowStrokeGapTint",           kTable,      kReal,           kFullTint},
    {kTableAttrColumnStrokeColorBoss,           "tableColumnStrokeColor",          kTable,      kSwatch},
    {kTableAttrColumnStrokeTintBoss,            "tableColumnStrokeTint",           kTable,      kReal,           kFullTint},
    {kTableAttrColumnStrokeGapColorBoss,        "tableColumnStrokeGapColor",       kTable,      kSwatch},
    {kTableAttrFirstRowsStrokeColorBoss,        "tableFirstRowsStrokeColor",       kTable,      kSwatch},
    {kTableAttrFirstRowsStrokeTintBoss,         "tableFirstRowsStrokeTint",        kTable,      kReal,           kFullTint},
    {kTableAttrFirstRowsStrokeGapColorBoss,     "tableFirstRowsStrokeGapColor",    kTable,      kSwatch},
    {kTableAttrFirstRowsStrokeGapTintBoss,      "tableFirstRowsStrokeGapTint",     kTable,      kReal,           kFullTint},
    {kTableAttrNextRowsStrokeColorBoss,         "tableNextRowsStrokeColor",        kTable,      kSwatch},
    {kTableAttrNextRowsStrokeTintBoss,          "tableNextRowsStrokeTint",         kTable,      kReal,           kFullTint},
    {kTableAttrNextRowsStrokeGapColorBoss,      "tableNextRowsStrokeGapColor",     kTable,      kSwatch},
    {kTableAttrNextRowsStrokeGapTintBoss,       "tableNextRowsStrokeGapTint",      kTable,      kReal,           kFullTint},
    {kTableAttrFirstColumnsStrokeColorBoss,     "tableFirstColumnsStrokeColor",    kTable,      kSwatch},
    {kTableAttrFirstColumnsStrokeTintBoss,      "tableFirstColumnsStrokeTint",     kTable,      kReal,           kFullTint},
    {kTableAttrFirstColumnsStrokeGapColorBoss,  "tableFirstColumnsStrokeGapColor", kTable,      kSwatch},
    {kTableAttrFirstColumnsStrokeGapTintBoss,   "tableFirstColumnsStrokeGapTint",  kTable,      kReal,           kFullTint},
    {kTableAttrNextColumnsStrokeColorBoss,      "tableNextColumnsStrokeColor",     kTable,      kSwatch},
    {kTableAttrNextColumnsStrokeTintBoss,       "tableNextColumnsStrokeTint",      kTable,      kReal,           kFullTint},
    {kTableAttrNextColumnsStrokeGapColorBoss,   "tableNextColumnsStrokeGapColor",  kTable,      kSwatch},
    {kTableAttrNextColumnsStrokeGapTintBoss,    "tableNextColumnsStrokeGapTint",   kTable,      kReal,           kFullTint},

    // Table cells
    {kCellAttrFillColorBoss,                    "cellFillColor",                   kCell,       kSwatch},
    {kCellAttrFillTintBoss,                     "cellFillTint",                    kCell,       kReal,           kFullTint},
    {kCellAttrLeftStrokeColorBoss,              "cellLeftStrokeColor",             kCell,       kSwatch},
    {kCellAttrLeftStrokeTintBoss,               "cellLeftStrokeTint",              kCell,       kReal,           kFullTint},
    {kCellAttrLeftStrokeGapColorBoss,           "cellLeftStrokeGapColor",          kCell,       kSwatch},
    {kCellAttrLeftStrokeGapTintBoss,            "cellLeftStrokeGapTint",           kCell,       kReal,           kFullTint},
    {kCellAttrTopStrokeColorBoss,               "cellTopStrokeColor",              kCell,       kSwatch},
    {kCellAttrTopStrokeTintBoss,                "cellTopStrokeTint",               kCell,       kReal,           kFullTint},
    {kCellAttrTopStrokeGapColorBoss,            "cellTopStrokeGapColor",           kCell,       kSwatch},
    {kCellAttrTopStrokeGapTintBoss,             "cellTopStrokeGapTint",            kCell,       kReal,           kFullTint},
    {kCellAttrRightStrokeColorBoss,             "cellRightStrokeColor",            kCell,       kSwatch},
    {kCellAttrRightStrokeTintBoss,              "cellRightStrokeTint",             kCell,       kReal,           kFullTint},
    {kCellAttrRightStrokeGapColorBoss,          "cellRightStrokeGapColor",         kCell,       kSwatch},
    {kCellAttrRightStrokeGapTintBoss,           "cellRightStrokeGapTint",          kCell,       kReal,           kFullTint},
    {kCellAttrBottomStrokeColorBoss,            "cellBottomStrokeColor",           kCell,       kSwatch},
    {kCellAttrBottomStrokeTintBoss,             "cellBottomStrokeTint",            kCell,       kReal,           kFullTint},
    {kCellAttrBottomStrokeGapColorBoss,         "cellBottomStrokeGapColor",        kCell,       kSwatch},
    {kCellAttrBottomStrokeGapTintBoss,          "cellBottomStrokeGapTint",         kCell,       kReal,           kFullTint},
    {kCellAttrDiagonalColorBoss,                "cellDiagonalColor",               kCell,       kSwatch},
    {kCellAttrDiagonalTintBoss,                 "cellDiagonalTint",                kCell,       kReal,           kFullTint},
    {kCellAttrDiagonalGapColorBoss,             "cellDiagonalGapColor",            kCell,       kSwatch},
    {kCellAttrDiagonalGapTintBoss,              "cellDiagonalGapTint",             kCell,       kReal,           kFullTint},

    // The criteria of a colour search
    {kColorQuerySwatchBoss,                     "color",                           kColorQuery, kSwatch},
    {kColorQueryTintBoss,                       "tint",                            kColorQuery, kReal},
    {kColorQueryTintFromBoss,                   "tintFrom",                        kColorQuery, kReal},
    {kColorQueryTintToBoss,                     "tintTo",                          kColorQuery, kReal},
};
// clang-format on

}  // namespace
}  // namespace standin
