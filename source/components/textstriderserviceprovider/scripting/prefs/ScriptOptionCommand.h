#pragma once

#include <optional>

#include "OptionCommands.h"
#include "host/attribute/Resources.h"
#include "host/core/ErrorUtils.h"
#include "host/core/Session.h"

// How scripts change the find/change options: every write of a property, every step of a reset and every parameter
// of the legacy method is one option command, made and processed here.

namespace ScriptPreferences {

/// What a command without a search mode gets: nothing.
inline constexpr std::optional<FindChangeSearchMode> kNoSearchMode;

/// A write that failed, as every caller reports it: the answer, and the global error code too, so that the script
/// hears of it through whichever caller it came, and a sequence around the write rolls back. kSuccess passes. A code
/// that the host has set already stays, with its message.
inline ErrorCode ReportWriteFailure(ErrorCode error) {
    if (error != kSuccess && ErrorUtils::ZQGetGlobalErrorCode() == kSuccess) ErrorUtils::ZQSetGlobalErrorCode(error);
    return error;
}

/// Makes an option command, gives it the mode where it takes one, lets `fill` give it its values and processes it.
/// `fill` answers false when the command lacks the data that it needs. A script must not be told that a write
/// succeeded when nothing was written, so a command that cannot be made, or lacks its data, fails as one that the
/// host refuses: with kFailure, reported as ReportWriteFailure says. Check the value before: this is for the command.
///
///     return ProcessOptionCommand(kEntireWordCmdBoss, mode, [&](ICommand* command) {
///         return SetCommandData<IBoolData>(command, on);
///     });
template <class Fill>
ErrorCode ProcessOptionCommand(ClassID commandClass, std::optional<FindChangeSearchMode> mode, Fill fill) {
    const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(commandClass);
    if (!command) return ReportWriteFailure(kFailure);
    if (mode) {
        if (const InterfacePtr<IIntData> modeData{command, IID_ISEARCHMODEDATA}) modeData->Set(*mode);
    }
    if (!fill(command.get())) return ReportWriteFailure(kFailure);
    return ReportWriteFailure(CmdUtils::ProcessCommand(command));
}

/// A command that needs no values.
inline ErrorCode ProcessOptionCommand(ClassID commandClass, std::optional<FindChangeSearchMode> mode) {
    return ProcessOptionCommand(commandClass, mode, [](ICommand*) { return true; });
}

/// False when the command has no such data.
template <class Data>
bool SetCommandData(ICommand* command, typename Data::Value value, ZQIID iid = Data::kIID) {
    const InterfacePtr<Data> data(command, iid);
    if (data) data->Set(std::move(value));
    return data != nullptr;
}

/// Calls `edit` with the command's data of that kind; false when the command has none.
template <class Data, class Edit>
bool EditCommandData(ICommand* command, Edit edit) {
    const InterfacePtr<Data> data(command);
    if (data) edit(*data);
    return data != nullptr;
}

/// The colour commands take their attributes from this database.
inline IDataBase* GetWorkspaceDataBase() {
    const ISession* session = GetExecutionContextSession();
    return session ? GetDataBase(session->QueryWorkspace()) : nullptr;
}

}  // namespace ScriptPreferences
