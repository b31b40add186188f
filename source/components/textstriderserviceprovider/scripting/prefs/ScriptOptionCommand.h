#pragma once

#include <optional>

#include "OptionCommands.h"
#include "host/attribute/Resources.h"
#include "host/core/Session.h"

namespace ScriptPreferences {

/// What a command without a search mode gets: nothing.
inline constexpr std::optional<FindChangeSearchMode> kNoSearchMode;

/// Makes an option command, gives it the mode where it takes one, lets `fill` give it its values and processes it.
/// `fill` answers false when the command lacks the data that it needs. A script must not be told that a write
/// succeeded when nothing was written, so a command that cannot be made, or lacks its data, answers kFailure.
///
///     return ProcessOptionCommand(kEntireWordCmdBoss, mode, [&](ICommand* command) {
///         return SetCommandData<IBoolData>(command, on);
///     });
template <class Fill>
ErrorCode ProcessOptionCommand(ClassID commandClass, std::optional<FindChangeSearchMode> mode, Fill fill) {
    const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(commandClass);
    if (!command) return kFailure;
    if (mode) {
        if (const InterfacePtr<IIntData> modeData{command, IID_ISEARCHMODEDATA}) modeData->Set(*mode);
    }
    if (!fill(command.get())) return kFailure;
    return CmdUtils::ProcessCommand(command);
}

/// False when the command has no such data.
template <class Data>
bool SetCommandData(ICommand* command, typename Data::Value value, ZQIID iid = Data::kIID) {
    const InterfacePtr<Data> data(command, iid);
    if (data) data->Set(std::move(value));
    return data != nullptr;
}

/// The colour commands take their attributes from this database.
inline IDataBase* GetWorkspaceDataBase() {
    const ISession* session = GetExecutionContextSession();
    return session ? GetDataBase(session->QueryWorkspace()) : nullptr;
}

}  // namespace ScriptPreferences
