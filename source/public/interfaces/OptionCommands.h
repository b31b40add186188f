#pragma once

#include "IFindChangeFormatCmdData.h"
#include "IFindChangeOptions.h"
#include "TextStriderIDs.h"
#include "host/command/CmdUtils.h"

/// An IIntData: the search mode that an option command applies to.
inline constexpr ZQIID IID_ISEARCHMODEDATA{0x841D};
/// Two IStringData: the names of a CID font group.
inline constexpr ZQIID IID_IROSREGISTRYSTRINGDATA{0x8421};
inline constexpr ZQIID IID_IROSORDERINGSTRINGDATA{0x8422};

/// Each of these makes an option command, fills it and processes it. One that cannot be made fails like any other.
///
///     OptionCommands::SendBool(kEntireWordCmdBoss, true, kTextSearchMode);
namespace OptionCommands {

/// `fill` is given the command. A command whose option exists once for all modes ignores the mode.
template <class Fill>
ErrorCode Send(ClassID commandClass, FindChangeSearchMode mode, Fill fill) {
    const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(commandClass);
    if (const InterfacePtr<IIntData> modeData{command, IID_ISEARCHMODEDATA}) modeData->Set(mode);
    if (command) fill(command.get());
    return CmdUtils::ProcessCommand(command);
}

/// For a command that serves both sides. What it carries belongs to `database`.
template <class Fill>
ErrorCode SendForSide(ClassID commandClass, FindChangeSide side, IDataBase* database, Fill fill) {
    return Send(commandClass, kTextSearchMode, [&](ICommand* command) {
        command->SetItemList(UIDList(database));
        InterfacePtr<IBoolData>(command)->Set(side == kFindSide);
        fill(command);
    });
}

inline ErrorCode SendBool(ClassID commandClass, bool value, FindChangeSearchMode mode) {
    return Send(commandClass, mode, [&](ICommand* command) { InterfacePtr<IBoolData>(command)->Set(value); });
}

inline ErrorCode SendInt(ClassID commandClass, int32_t value, FindChangeSearchMode mode = kTextSearchMode) {
    return Send(commandClass, mode, [&](ICommand* command) { InterfacePtr<IIntData>(command)->Set(value); });
}

inline ErrorCode SendString(ClassID commandClass, const ZQString& value, FindChangeSearchMode mode) {
    return Send(commandClass, mode, [&](ICommand* command) { InterfacePtr<IStringData>(command)->Set(value); });
}

inline ErrorCode SendSearchMode(FindChangeSearchMode mode) {
    return SendInt(kFindSearchModeCmdBoss, mode);
}

/// `fill` is given the command's IFindChangeFormatCmdData, with `database` as its target.
template <class Fill>
ErrorCode SendFormat(FindChangeSearchMode mode, IDataBase* database, Fill fill) {
    return Send(kFindChangeFormatCmdBoss, mode, [&](ICommand* command) {
        const InterfacePtr<IFindChangeFormatCmdData> data(command);
        data->SetTargetDB(database);
        fill(*data);
    });
}

inline ErrorCode SendClearFormat(FindChangeSide side, FindChangeSearchMode mode) {
    return Send(side == kFindSide ? kClearFindFormatCmdBoss : kClearChangeFormatCmdBoss, mode, [](ICommand*) {});
}

inline ErrorCode SendGlyphID(FindChangeSide side, int32_t glyph) {
    return SendForSide(kFindChangeGlyphIDCmdBoss, side, nullptr,
                       [&](ICommand* command) { InterfacePtr<IIntData>(command)->Set(glyph); });
}

/// Replaces the glyph mode's list.
inline ErrorCode SendGlyphFont(FindChangeSide side, const AttributeBossList& font, IDataBase* database) {
    return SendForSide(kFindChangeGlyphFontCmdBoss, side, database,
                       [&](ICommand* command) { InterfacePtr<IAttributeListData>(command)->Set(font); });
}

inline ErrorCode SendROSNames(FindChangeSide side, const ROSNames& names) {
    return SendForSide(kFindROSFontGroupCmdBoss, side, nullptr, [&](ICommand* command) {
        InterfacePtr<IStringData>(command, IID_IROSREGISTRYSTRINGDATA)->Set(names.registry);
        InterfacePtr<IStringData>(command, IID_IROSORDERINGSTRINGDATA)->Set(names.ordering);
    });
}

inline ErrorCode SendROSFlag(FindChangeSide side, bool on) {
    return Send(kUseROSFontGroupCmdBoss, kGlyphSearchMode, [&](ICommand* command) {
        InterfacePtr<IBoolData>(command)->Set(on);
        InterfacePtr<IBoolData>(command, IID_ISECONDBOOLDATA)->Set(side == kFindSide);
    });
}

/// Merges into the colour mode's list. A nil database stands for that of the session's workspace.
inline ErrorCode SendColorAttributes(FindChangeSide side, const AttributeBossList& list, IDataBase* database) {
    return SendForSide(kFindChangeColorCmdBoss, side, database,
                       [&](ICommand* command) { InterfacePtr<IAttributeListData>(command)->Set(list); });
}

inline ErrorCode SendRemoveColorAttributes(FindChangeSide side, const std::vector<ClassID>& attributes) {
    return SendForSide(kRemoveFCColorAttrCmdBoss, side, nullptr,
                       [&](ICommand* command) { InterfacePtr<IClassIDListData>(command)->Set(attributes); });
}

}  // namespace OptionCommands
