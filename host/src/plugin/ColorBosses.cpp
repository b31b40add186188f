/*
 * Declares the bosses that search and change colours, and the English texts that name where a
 * colour was found and what it paints. The first table ties the strider, its two clients and the
 * four commands to their implementations; the second maps string keys to display text. Both are
 * constants built when the module is loaded, and no function here uses them afterwards.
 */
#include "IFindChangeAction.h"
#include "IObjectStriderColorClient.h"
#include "ITextStriderColorClient.h"
#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "core/BossTable.h"
#include "core/StringTable.h"
#include "core/Subject.h"
#include "host/core/Services.h"

namespace standin {
namespace {

// One definition for the text client and all four commands, so that they hold their colour data
// through the same interface and implementation. Being constexpr, it is ready before kBosses is
// built.
constexpr InterfaceDefinition kColorData = Module<IFindChangeColorData>(kFindChangeColorDataImpl);

// The object client has neither action nor colour data, unlike the text client. Only the
// replace-all command also carries a list of references.
const BossTable kBosses{
    {kColorSearchStriderServiceProviderBoss,
     {Module<IJ7ServiceProvider>(kColorSearchStriderServiceProviderImpl),
      Module<IColorSearchStrider>(kColorSearchStriderImpl), Host<Subject>()}},
    {kTextStriderColorClientBoss,
     {Module<ITextStriderColorClient>(kTextStriderColorClientImpl), Module<IFindChangeAction>(kFindChangeActionImpl),
      kColorData}},
    {kObjectStriderColorClientBoss, {Module<IObjectStriderColorClient>(kObjectStriderColorClientImpl)}},

    {kFindColorCmdBoss, {Module<ICommand>(kFindColorCmdImpl), kColorData}},
    {kReplaceColorCmdBoss, {Module<ICommand>(kReplaceColorCmdImpl), kColorData}},
    {kReplaceAndFindColorCmdBoss, {Module<ICommand>(kReplaceAndFindColorCmdImpl), kColorData}},
    {kReplaceAllColorCmdBoss, {Module<ICommand>(kReplaceAllColorCmdImpl), kColorData, Data<IUIDRefListData>()}},
};

// The keys are plain strings, so the compiler does not notice a misspelt one. They also follow no
// strict pattern: kFCFootnote lacks the Color part that its neighbours have.
const StringTable kStrings{
    {"kTableProp", "Table"},
    {"kTableCellProp", "Table Cell"},
    {"kParaShadingProp", "Paragraph Shading"},
    {"kParaRuleProp", "Paragraph Rule"},
    {"kParaBorderProp", "Paragraph Border"},
    {"kTextProp", "Text"},
    {"kBulletNumberingProp", "Bullets and Numbering"},
    {"kObjectProp", "Object"},
    {"kTextFrameProp", "Text Frame"},
    {"kQRCodeProp", "QR Code"},

    {"kFCColorFill", "Fill"},
    {"kFCColorStroke", "Stroke"},
    {"kFCColorStrokeGap", "Stroke Gap"},
    {"kFCColorUnderlineStroke", "Underline"},
    {"kFCColorUnderlineStrokeGap", "Underline Gap"},
    {"kFCColorStrikethroughStroke", "Strikethrough"},
    {"kFCColorStrikethroughStrokeGap", "Strikethrough Gap"},
    {"kFCColorBulletsFill", "Bullet Fill"},
    {"kFCColorBulletsStroke", "Bullet Stroke"},
    {"kFCColorNumberingFill", "Number Fill"},
    {"kFCColorNumberingStroke", "Number Stroke"},
    {"kFCColorColumnRule", "Column Rule"},
    {"kFCFootnote", "Footnote Rule"},
    {"kFCColorDropShadow", "Drop Shadow"},
    {"kFCColorInnerShadow", "Inner Shadow"},
    {"kFCColorInnerGlow", "Inner Glow"},
    {"kFCColorOuterGlow", "Outer Glow"},
    {"kFCColorBevelEmboss", "Bevel Shadow"},
    {"kFCColorBevelEmboss_Highlight", "Bevel Highlight"},
    {"kFCColorSatin", "Satin"},

    {"kFootnoteColorAlert", "This changes the rule above every footnote of the document."},
};

}  // namespace
}  // namespace standin
