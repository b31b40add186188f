/*
 * Implements the commands that change the find/change options, each as a row of one table. A row
 * names the function that edits the options, the one that picks the message for observers, the
 * undoability and the texts, and OptionCmd works from its row. The factories at the end give each
 * row a class of its own under its implementation ID. Do fetches the session's options and passes
 * them with the command to the row's function, which reads its arguments from data interfaces on
 * that command. DoNotify broadcasts the message, if the row has one.
 */
#include "IFindGlyphCmdData.h"
#include "OptionCommands.h"
#include "TextStriderImplementationIDs.h"
#include "host/attribute/Resources.h"
#include "host/core/Assert.h"
#include "host/core/ErrorUtils.h"
#include "host/core/ISubject.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/ui/UsageLogging.h"
#include "plugins/FactoryRecord.h"

namespace {

using Options = IFindChangeOptions;
using enum Options::Flag;
using enum ICommand::Undoability;

// What a command carries.

template <class Data>
const typename Data::Value& Read(const ICommand& command, ZQIID iid = Data::kIID) {
    // The pointer is used unchecked, so the command must carry the interface asked for. Arguments
    // that may be absent go through ModeOf and SideOf instead, which have defaults.
    return InterfacePtr<Data>(&command, iid)->Get();
}

// A command without mode data acts on the text mode. The number is cast without a range check, so
// whoever fills it in must use a value of the enum.
FindChangeSearchMode ModeOf(const ICommand& command) {
    const InterfacePtr<IIntData> mode(&command, IID_ISEARCHMODEDATA);
    return mode ? static_cast<FindChangeSearchMode>(mode->Get()) : kTextSearchMode;
}

// True or no data at all means the find side; only an explicit false selects the change side.
FindChangeSide SideOf(const ICommand& command, ZQIID iid = IBoolData::kIID) {
    const InterfacePtr<IBoolData> isFind(&command, iid);
    return !isFind || isFind->Get() ? kFindSide : kChangeSide;
}

// What a command does.

template <Options::Flag kFlag>
void SetFlag(Options& options, const ICommand& command) {
    options.SetFlag(kFlag, Read<IBoolData>(command), ModeOf(command));
}

void SetCaseSensitive(Options& options, const ICommand& command) {
    SetFlag<kCaseSensitive>(options, command);
    // Runs as part of Do, after the option is set, and logs the value requested by the command.
    const char* value = Read<IBoolData>(command) ? "enable" : "disable";
    VKRUsageLoggingManager::GetInstance().LogUsageEvent(
        {"Creation", "Find Change", "click", "case-sensitive", {{"event.value", value}}});
}

void SetGrep(Options& options, const ICommand& command) {
    options.SetGrep(Read<IBoolData>(command));
}

void SetScope(Options& options, const ICommand& command) {
    options.SetScope(static_cast<FindChangeScope>(Read<IIntData>(command)), ModeOf(command));
}

template <FindChangeSide kSide>
void SetString(Options& options, const ICommand& command) {
    options.SetString(kSide, ToWide(Read<IStringData>(command)), ModeOf(command));
}

// Number is deduced from the setter's parameter, which lets one table entry form serve setters
// that take an enum and setters that take an integer. The cast does not check the range.
template <class Number>
void CallWithNumber(Options& options, void (Options::*setter)(Number), int32_t value) {
    (options.*setter)(static_cast<Number>(value));
}

template <auto kSetter>
void SetNumber(Options& options, const ICommand& command) {
    CallWithNumber(options, kSetter, Read<IIntData>(command));
}

template <FindChangeSide kSide>
void SetGlyph(Options& options, const ICommand& command) {
    const InterfacePtr<IFindGlyphCmdData> data(&command);
    options.SetGlyphID(kSide, data->GetGlyphID());
    options.SetROSFlag(kSide, data->GetROSFlag());
    // The list goes to the glyph mode whatever mode the command carries, together with the
    // database its references belong to.
    options.SetAttributes(kSide, data->GetFontAttributes(), data->GetTargetDB(), kGlyphSearchMode);
    // With the flag off the names are not written, so those stored earlier stay in the options.
    if (data->GetROSFlag()) options.SetROSNames(kSide, data->GetROSNames());
}

void SetGlyphID(Options& options, const ICommand& command) {
    options.SetGlyphID(SideOf(command), Read<IIntData>(command));
}

void SetGlyphFont(Options& options, const ICommand& command) {
    const AttributeBossList& font = Read<IAttributeListData>(command);
    IDataBase* database = command.GetItemList().GetDataBase();
    // Tested before anything is cleared: a font without a database leaves the old font in place.
    // An empty font needs no database and simply clears the old one.
    if (!font.IsEmpty() && !Assert(database, "targetDB")) return;
    options.ClearAttributes(SideOf(command), kGlyphSearchMode);
    if (!font.IsEmpty()) options.SetAttributes(SideOf(command), &font, database, kGlyphSearchMode);
}

void SetROSNames(Options& options, const ICommand& command) {
    // The registry comes first and the ordering second. Both are plain strings, so swapping them
    // would still compile.
    options.SetROSNames(SideOf(command), {Read<IStringData>(command, IID_IROSREGISTRYSTRINGDATA),
                                          Read<IStringData>(command, IID_IROSORDERINGSTRINGDATA)});
}

void SetROSFlag(Options& options, const ICommand& command) {
    // The default bool interface holds the flag itself here, so the side comes from a second one.
    options.SetROSFlag(SideOf(command, IID_ISECONDBOOLDATA), Read<IBoolData>(command));
}

void EditFormat(Options& options, const IFindChangeFormatCmdData& data, FindChangeSide side,
                FindChangeSearchMode mode) {
    const IFindChangeFormatCmdData::SideEdits& edits = data.GetEdits(side);
    IDataBase* database = data.GetTargetDB();
    // Removals come before additions, so a command that resets the side and also carries two
    // attributes ends with those two. In the reverse order the reset would wipe them out.
    for (const ClassID attribute : edits.attributesToClear) options.ClearAttribute(side, attribute, mode);
    if (edits.reset) options.ClearAttributes(side, mode);
    if (!edits.attributes.IsEmpty()) options.SetAttributes(side, &edits.attributes, database, mode);

    for (const FormatStyleKind kind : {kCharStyleKind, kParaStyleKind, kObjectStyleKind}) {
        const auto& style = edits.styles[kind];
        if (style.isCleared) options.ClearStyle(side, kind, mode);
        // Setting follows clearing, so a style marked as both ends up set. A UID is useless
        // without its database, so a set style that has none is skipped after the assertion, and
        // the loop goes on with the next kind.
        if (style.isSet && Assert(database, "targetDB")) options.SetStyle(side, kind, style.value, database, mode);
    }
}

void EditFormats(Options& options, const ICommand& command) {
    const InterfacePtr<IFindChangeFormatCmdData> data(&command);
    const FindChangeSearchMode mode = ModeOf(command);
    // Both sides are edited by one command and in the same mode; a side without edits passes
    // through EditFormat unchanged.
    EditFormat(options, *data, kFindSide, mode);
    EditFormat(options, *data, kChangeSide, mode);

    // These come last because resetting the change list clears some of them.
    if (data->IsChangeXMLTagCleared()) options.ClearChangeXMLTag(mode);
    if (data->IsChangeCaseOptionCleared()) options.ClearChangeCaseOption(mode);
    if (data->IsChangeCondModeCleared()) options.ClearChangeCondMode(mode);
    // The sets follow the clears for the same reason as with styles: a tag marked as both cleared
    // and set ends with the new value.
    if (data->IsChangeXMLTagSet()) options.SetChangeXMLTag(data->GetChangeXMLTag(), mode);
    if (data->IsChangeCaseOptionSet()) options.SetChangeCaseOption(data->GetChangeCaseOption(), mode);
    if (data->IsChangeCondModeSet()) options.SetChangeCondMode(data->GetChangeCondMode(), mode);
}

template <FindChangeSide kSide>
void ClearFormat(Options& options, const ICommand& command) {
    const FindChangeSearchMode mode = ModeOf(command);
    options.ClearAttributes(kSide, mode);
    // The object mode has an object style in place of character and paragraph styles. The last two
    // are stored per mode group, so clearing them here could reach those of the text mode.
    if (mode == kObjectSearchMode) {
        options.ClearStyle(kSide, kObjectStyleKind, mode);
    } else {
        options.ClearStyle(kSide, kCharStyleKind, mode);
        options.ClearStyle(kSide, kParaStyleKind, mode);
    }
    // The tag, the case option and the condition mode describe the replacement, so clearing the
    // find format leaves them alone.
    if (kSide == kChangeSide) {
        options.ClearChangeXMLTag(mode);
        options.ClearChangeCaseOption(mode);
        options.ClearChangeCondMode(mode);
    }
}

void ResetAll(Options& options, const ICommand&) {
    options.ResetAll();
}

void MergeColorAttributes(Options& options, const ICommand& command) {
    IDataBase* database = command.GetItemList().GetDataBase();
    // The command's item list may name no database; the references are then taken to belong to the
    // session's workspace. SetGlyphFont has no such fallback and gives up instead.
    if (!database) database = GetDataBase(GetExecutionContextSession()->QueryWorkspace());
    options.SetAttributes(SideOf(command), &Read<IAttributeListData>(command), database, kColorSearchMode);
}

void RemoveColorAttributes(Options& options, const ICommand& command) {
    // Each listed attribute is removed singly, so other colour attributes on that side stay. An
    // empty list changes nothing.
    for (const ClassID attribute : Read<IClassIDListData>(command)) {
        options.ClearAttribute(SideOf(command), attribute, kColorSearchMode);
    }
}

// What a command tells the observers of the options.

MessageID OwnClass(const ICommand& command) {
    // The message follows from the class of the command, so rows that share a function, such as
    // the two for searching backwards, need no message function of their own.
    return MessageOf(GetClass(&command));
}

MessageID ModeChanged(const ICommand&) {
    return kFindChangeModeChangedMsg;
}

MessageID GlyphSide(const ICommand& command) {
    // Observers get a different message for each side: with find as the side they hear of a mode
    // change, with change as the side of a new glyph font.
    return SideOf(command) == kFindSide ? kFindChangeModeChangedMsg : kChangeGlyphFontChangedMsg;
}

// One row of the table. The functions are plain pointers, so a row holds no state, and whatever
// varies between two runs of a command has to come from its data interfaces.
struct Definition {
    ImplementationID id;
    void (*apply)(Options& options, const ICommand& command);
    MessageID (*message)(const ICommand& command);  ///< nil for a command that broadcasts nothing
    ICommand::Undoability undoability;
    std::string_view name;
    // If this is not empty, CreateName reads the command's IBoolData, so give it only to commands
    // that carry one. Rows that need their own assertion text but set no flag pass {} here.
    std::string_view nameWhenOff = {};  ///< of a command that sets a flag
    std::string_view assertionWithoutOptions = "Fail to obtain a find change option interface";
};

// clang-format off
constexpr Definition kDefinitions[] = {
    {kCaseSensitiveCmdImpl,               SetCaseSensitive,                        OwnClass,    kAutoUndo,
     "Setting Case Sensitive", "Resetting Case Sensitive"},
    {kEntireWordCmdImpl,                  SetFlag<kEntireWord>,                    OwnClass,    kAutoUndo,
     "Setting Entire Word", "Resetting Entire Word"},
    {kKanaSensitiveCmdImpl,               SetFlag<kKanaSensitive>,                 OwnClass,    kAutoUndo,
     "Setting Kana Sensitive", "Resetting Kana Sensitive"},
    {kWidthSensitiveCmdImpl,              SetFlag<kWidthSensitive>,                OwnClass,    kAutoUndo,
     "Setting Width Sensitive", "Resetting Width Sensitive"},
    {kIncludeFootnotesCmdImpl,            SetFlag<kIncludeFootnotes>,              OwnClass,    kAutoUndo,
     "Setting Include Footnotes", "Resetting Include Footnotes"},
    {kIncludeHiddenLayersCmdImpl,         SetFlag<kIncludeHiddenLayers>,           OwnClass,    kAutoUndo,
     "Setting Include Hidden Layers", "Resetting Include Hidden Layers"},
    {kIncludeLockedLayersForFindCmdImpl,  SetFlag<kIncludeLockedLayersForFind>,    OwnClass,    kAutoUndo,
     "Setting Include Locked Layers For Find", "Resetting Include Locked Layers For Find"},
    {kIncludeLockedStoriesForFindCmdImpl, SetFlag<kIncludeLockedStoriesForFind>,   OwnClass,    kAutoUndo,
     "Setting Include Locked Stories For Find", "Resetting Include Locked Stories For Find"},
    {kIncludeMasterPagesCmdImpl,          SetFlag<kIncludeMasterPages>,            OwnClass,    kAutoUndo,
     "Setting Include Master Pages", "Resetting Include Master Pages"},
    {kSearchBackwardsCmdImpl,             SetFlag<kSearchBackwards>,               OwnClass,    kAutoUndo,
     "Setting Search Backward", "Setting Search Forward"},
    {kSearchBackwardsSilentCmdImpl,       SetFlag<kSearchBackwards>,               OwnClass,    kAutoUndo,
     "Setting Search Backward silently", "Setting Search Forward silently"},
    {kGrepCmdImpl,                        SetGrep,                                 nullptr,     kRegularUndo,
     "Setting Grep", "Resetting Grep"},
    {kScopeCmdImpl,                       SetScope,                                OwnClass,    kRegularUndo,
     "Setting Scope"},
    {kFindStringCmdImpl,                  SetString<kFindSide>,                    OwnClass,    kAutoUndo,
     "Setting Find String"},
    {kReplaceStringCmdImpl,               SetString<kChangeSide>,                  OwnClass,    kAutoUndo,
     "Setting Replace String"},
    {kFindSearchModeCmdImpl,              SetNumber<&Options::SetSearchMode>,      OwnClass,    kAutoUndo,
     "Setting Find Mode"},
    {kFindChangeModeCmdImpl,              SetNumber<&Options::SetFindChangeMode>,  ModeChanged, kAutoUndo,
     "Setting Find Mode"},
    {kFindCharacterTypeCmdImpl,           SetNumber<&Options::SetFindCharType>,    OwnClass,    kRegularUndo,
     "Setting Find Character Type"},
    {kReplaceCharacterTypeCmdImpl,        SetNumber<&Options::SetReplaceCharType>, nullptr,     kRegularUndo,
     "Setting Replace Character Type"},
    {kObjectSearchTypeCmdImpl,            SetNumber<&Options::SetObjectType>,      OwnClass,    kRegularUndo,
     "Setting Object Search Type"},
    {kFindGlyphCmdImpl,                   SetGlyph<kFindSide>,                     OwnClass,    kRegularUndo,
     "Setting Find Glyph"},
    {kReplaceGlyphCmdImpl,                SetGlyph<kChangeSide>,                   OwnClass,    kRegularUndo,
     "Setting Replace Glyph"},
    {kFindChangeGlyphIDCmdImpl,           SetGlyphID,                              GlyphSide,   kRegularUndo,
     "Setting Glyph ID"},
    {kFindChangeGlyphFontCmdImpl,         SetGlyphFont,                            GlyphSide,   kRegularUndo,
     "Setting Glyph Font"},
    {kFindROSFontGroupCmdImpl,            SetROSNames,                             GlyphSide,   kRegularUndo,
     "Setting ROS Font Group"},
    {kUseROSFontGroupCmdImpl,             SetROSFlag,                              nullptr,     kRegularUndo,
     "Setting ROS Font Group"},
    {kFindChangeFormatCmdImpl,            EditFormats,                             OwnClass,    kAutoUndo,
     "Setting Find/Change Format", {}, "findChangeOptions"},
    {kClearFindFormatCmdImpl,             ClearFormat<kFindSide>,                  OwnClass,    kRegularUndo,
     "Clear Find Format", {}, "ClearFindFormatCmd::Do() -- fail to get the IFindChangeOptions interface."},
    {kClearChangeFormatCmdImpl,           ClearFormat<kChangeSide>,                OwnClass,    kRegularUndo,
     "Clear Change Format", {}, "ClearChangeFormatCmd::Do() -- fail to get the IFindChangeOptions interface."},
    {kClearFindChangeOptionsCmdImpl,      ResetAll,                                nullptr,     kRegularUndo,
     "Clear Find Change Options"},
    {kFindChangeColorCmdImpl,             MergeColorAttributes,                    nullptr,     kAutoUndo,
     "FindChangeColorCmd"},
    {kRemoveFCColorAttrCmdImpl,           RemoveColorAttributes,                   nullptr,     kAutoUndo,
     "RemoveFCColorAttrCmd"},
};
// clang-format on

class OptionCmd : public Command {
public:
    // The definition is kept by reference and must outlive the command; the rows of kDefinitions
    // do, as they have static storage.
    OptionCmd(IZQUnknown* boss, const Definition& definition) : Command(boss), fDefinition(definition) {
        SetTarget(Target::kPreferences);
        SetUndoability(definition.undoability);
    }

    void Do() override {
        const auto options = QuerySessionPreferences<Options>();
        if (Assert(options, fDefinition.assertionWithoutOptions)) {
            fDefinition.apply(*options, *this);
        } else {
            // Nothing has been changed at this point. The global error code is how the failure
            // reaches the caller, since Do returns nothing.
            ErrorUtils::ZQSetGlobalErrorCode(kFailure);
        }
    }

    void DoNotify() override {
        const InterfacePtr<ISubject> subject(QuerySessionPreferences<Options>());
        // The subject is looked up on the options themselves, as that is where observers attach.
        // Without a subject, or with a nil message function, nothing is sent.
        if (subject && fDefinition.message) subject->Change(fDefinition.message(*this), IID_IFINDCHANGEOPTIONS, this);
    }

    ZQString CreateName() const override {
        // For the grep row, true gives "Setting Grep" and false "Resetting Grep". A row without a
        // second name stops at the first test and reads no flag.
        const bool isOff = !fDefinition.nameWhenOff.empty() && !Read<IBoolData>(*this);
        return ZQString(isOff ? fDefinition.nameWhenOff : fDefinition.name);
    }

private:
    const Definition& fDefinition;
};

// The row number is part of the type, so each row gets a distinct class whose constructor needs
// only the boss.
template <size_t kRow>
struct OptionCmdOfRow final : OptionCmd {
    explicit OptionCmdOfRow(IZQUnknown* boss) : OptionCmd(boss, kDefinitions[kRow]) {}
};

/// A factory for each row.
template <size_t... kRows>
struct Factories : Factory<OptionCmdOfRow<kRows>>... {
    // The pack expands into one base class per row, each built with the ID from that same row, so
    // an ID cannot be paired with another row's definition. The argument itself is unused; it
    // serves to deduce kRows.
    explicit Factories(std::index_sequence<kRows...>) : Factory<OptionCmdOfRow<kRows>>(kDefinitions[kRows].id)... {}
};

// The sequence is as long as the table, so a row added to kDefinitions gets its class and factory
// without a change here.
const Factories kFactories{std::make_index_sequence<std::size(kDefinitions)>()};

}  // namespace
