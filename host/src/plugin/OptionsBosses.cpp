/*
 * Declares the bosses behind the find and change options: the stored options and formats, the
 * start-up and error string services, and one command for each option that can be changed. A
 * command takes its input from small data interfaces on its own boss, which the constants below
 * name once for reuse in the table. The caller fills that data before it runs the command. The
 * last table gives the messages for the error codes.
 */
#include "FindChangeErrors.h"
#include "IFCUniversalAttrUIDDB.h"
#include "IFindChangeFormatData.h"
#include "IFindGlyphCmdData.h"
#include "OptionCommands.h"
#include "TextStriderImplementationIDs.h"
#include "core/BossTable.h"
#include "core/ErrorStringResource.h"
#include "host/core/ContentIteratorRegister.h"
#include "host/core/ErrorStringService.h"
#include "host/core/Services.h"
#include "host/core/Session.h"

namespace standin {
namespace {

/// A command whose side is never set means the find side.
struct SideData final : DataHolder<IBoolData> {
    // True stands for the find side. A command meant for the change side must have the value set
    // to false before it runs, since leaving it alone selects the find side.
    explicit SideData(IZQUnknown* boss) : DataHolder(boss) { Set(true); }
};

// Has an ID of its own because kInt uses the default one. The scope command carries both, and
// under one ID its scope and its search mode could not be told apart.
constexpr InterfaceDefinition kMode = Data<IIntData>(IID_ISEARCHMODEDATA);
// Sits under the default ID of IBoolData, as kBool does, so the two must not meet on one boss.
constexpr InterfaceDefinition kSide = Host<SideData>();
// The new value of an option that is on or off.
constexpr InterfaceDefinition kBool = Data<IBoolData>();
// Holds a number whose meaning depends on the command: a scope, a mode, a character type or a
// glyph ID.
constexpr InterfaceDefinition kInt = Data<IIntData>();
constexpr InterfaceDefinition kString = Data<IStringData>();
constexpr InterfaceDefinition kList = Data<IAttributeListData>();
// Registry and ordering are two strings on the same command boss, so each needs its own ID and
// neither can use kString.
constexpr InterfaceDefinition kRegistry = Data<IStringData>(IID_IROSREGISTRYSTRINGDATA);
constexpr InterfaceDefinition kOrdering = Data<IStringData>(IID_IROSORDERINGSTRINGDATA);
constexpr InterfaceDefinition kGlyph = Module<IFindGlyphCmdData>(kFindGlyphCmdDataImpl);
constexpr InterfaceDefinition kFormat = Module<IFindChangeFormatCmdData>(kFindChangeFormatCmdDataImpl);
// The lasting and the temporary database share one interface type. This one answers to the default
// ID, and kTmpAttrDB only to its explicit one, so a query without an ID gets this one.
constexpr InterfaceDefinition kAttrDB = Module<IFCUniversalAttrUIDDB>(kFCUniversalAttrUIDDBImpl);
constexpr InterfaceDefinition kTmpAttrDB =
    Module<IFCUniversalAttrUIDDB>(kTmpFCUniversalAttrUIDDBImpl, IID_ITMPFCUNIVERSALATTRUIDDB);

// Most option commands pair a value with kMode, which tells them the search mode whose option to
// change. The grep, mode, character type and object type commands have no kMode, so their input
// cannot name a mode. Commands that serve both sides carry kSide, while others, such as those for
// the find string and the change string, have a boss for each side. The font group switch needs a
// boolean and a side at once, so its side goes under IID_ISECONDBOOLDATA.
const BossTable kBosses{
    {kSessionBoss, {kAttrDB, kTmpAttrDB}},
    {kFCUniversalAttrUIDDBBoss, {kAttrDB, kTmpAttrDB}},
    {kSessionPreferencesBoss,
     {Module<IFindChangeOptions>(kFindChangeOptionsImpl), Module<IFindChangeFormatData>(kFindChangeFormatDataImpl)}},
    {kNonSessionFindChangeOptionsBoss, {Module<IFindChangeOptions>(kNonSessionFindChangeOptionsImpl)}},
    {kFCStartupShutdownBoss, {Module<IStartupShutdownService>(kFCStartupShutdownImpl)}},
    {kTextStriderErrorStringServiceBoss, {Module<IErrorStringService>(kTextStriderErrorStringServiceImpl)}},
    {kTextStriderIteratorRegisterBoss, {Module<IContentIteratorRegister>(kTextStriderIteratorRegisterImpl)}},

    {kCaseSensitiveCmdBoss, {Module<ICommand>(kCaseSensitiveCmdImpl), kBool, kMode}},
    {kEntireWordCmdBoss, {Module<ICommand>(kEntireWordCmdImpl), kBool, kMode}},
    {kKanaSensitiveCmdBoss, {Module<ICommand>(kKanaSensitiveCmdImpl), kBool, kMode}},
    {kWidthSensitiveCmdBoss, {Module<ICommand>(kWidthSensitiveCmdImpl), kBool, kMode}},
    {kIncludeFootnotesCmdBoss, {Module<ICommand>(kIncludeFootnotesCmdImpl), kBool, kMode}},
    {kIncludeHiddenLayersCmdBoss, {Module<ICommand>(kIncludeHiddenLayersCmdImpl), kBool, kMode}},
    {kIncludeLockedLayersForFindCmdBoss, {Module<ICommand>(kIncludeLockedLayersForFindCmdImpl), kBool, kMode}},
    {kIncludeLockedStoriesForFindCmdBoss, {Module<ICommand>(kIncludeLockedStoriesForFindCmdImpl), kBool, kMode}},
    {kIncludeMasterPagesCmdBoss, {Module<ICommand>(kIncludeMasterPagesCmdImpl), kBool, kMode}},
    {kSearchBackwardsCmdBoss, {Module<ICommand>(kSearchBackwardsCmdImpl), kBool, kMode}},
    {kSearchBackwardsSilentCmdBoss, {Module<ICommand>(kSearchBackwardsSilentCmdImpl), kBool, kMode}},
    {kGrepCmdBoss, {Module<ICommand>(kGrepCmdImpl), kBool}},
    {kScopeCmdBoss, {Module<ICommand>(kScopeCmdImpl), kInt, kMode}},
    {kFindStringCmdBoss, {Module<ICommand>(kFindStringCmdImpl), kString, kMode}},
    {kReplaceStringCmdBoss, {Module<ICommand>(kReplaceStringCmdImpl), kString, kMode}},
    {kFindSearchModeCmdBoss, {Module<ICommand>(kFindSearchModeCmdImpl), kInt}},
    {kFindChangeModeCmdBoss, {Module<ICommand>(kFindChangeModeCmdImpl), kInt}},
    {kFindCharacterTypeCmdBoss, {Module<ICommand>(kFindCharacterTypeCmdImpl), kInt}},
    {kReplaceCharacterTypeCmdBoss, {Module<ICommand>(kReplaceCharacterTypeCmdImpl), kInt}},
    {kObjectSearchTypeCmdBoss, {Module<ICommand>(kObjectSearchTypeCmdImpl), kInt}},
    {kFindGlyphCmdBoss, {Module<ICommand>(kFindGlyphCmdImpl), kGlyph}},
    {kReplaceGlyphCmdBoss, {Module<ICommand>(kReplaceGlyphCmdImpl), kGlyph}},
    {kFindChangeGlyphIDCmdBoss, {Module<ICommand>(kFindChangeGlyphIDCmdImpl), kInt, kSide}},
    {kFindChangeGlyphFontCmdBoss, {Module<ICommand>(kFindChangeGlyphFontCmdImpl), kList, kSide}},
    {kFindROSFontGroupCmdBoss, {Module<ICommand>(kFindROSFontGroupCmdImpl), kRegistry, kOrdering, kSide}},
    {kUseROSFontGroupCmdBoss, {Module<ICommand>(kUseROSFontGroupCmdImpl), kBool, Host<SideData>(IID_ISECONDBOOLDATA)}},
    {kFindChangeFormatCmdBoss, {Module<ICommand>(kFindChangeFormatCmdImpl), kFormat, kMode}},
    {kClearFindFormatCmdBoss, {Module<ICommand>(kClearFindFormatCmdImpl), kMode}},
    {kClearChangeFormatCmdBoss, {Module<ICommand>(kClearChangeFormatCmdImpl), kMode}},
    {kClearFindChangeOptionsCmdBoss, {Module<ICommand>(kClearFindChangeOptionsCmdImpl)}},
    {kFindChangeColorCmdBoss, {Module<ICommand>(kFindChangeColorCmdImpl), kList, kSide}},
    {kRemoveFCColorAttrCmdBoss, {Module<ICommand>(kRemoveFCColorAttrCmdImpl), Data<IClassIDListData>(), kSide}},
};

// Pairs each error code with the message for the user. A new error code needs a row here as well,
// because the compiler does not notice a code without a text.
const ErrorStringResource kErrorStrings(
    kTextStriderPluginID, kErrorStringResource,
    {
        {kFindChangeNothingToFindError, "There is nothing to search for, or no text to search in."},
        {kFindChangeInvalidSearchModeError, "There is no such search mode."},
        {kFindChangeInvalidObjectTypeError, "There is no such object search type."},
        {kFindChangeInvalidQueryNameError, "A query cannot have this name."},
        {kFindChangeQueryWriteError, "The query file cannot be written."},
        {kFindChangeQueryNotFoundError, "There is no query of this name."},
        {kFindGlyphFontNotFoundError, "The font of the find glyph cannot be found."},
        {kFindGlyphNotInFontError, "The find glyph is not in its font."},
        {kChangeGlyphFontNotFoundError, "The font of the change glyph cannot be found."},
        {kChangeGlyphNotInFontError, "The change glyph is not in its font."},
        {kFindChangeInvalidFindCharTypeError, "There is no such character type to find."},
        {kFindChangeInvalidChangeCharTypeError, "There is no such character type to change to."},
        {kFindChangeInvalidTintError, "A tint range needs both of its bounds."},
        {kFindChangeGrepTooComplexError, "The pattern is too complex to match in this text."},
    });

}  // namespace
}  // namespace standin
