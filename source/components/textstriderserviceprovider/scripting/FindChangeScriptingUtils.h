#pragma once

#include "ITextStrider.h"
#include "host/command/CmdUtils.h"
#include "host/script/IScriptRequestData.h"
#include "scripting/FindChangeScriptIDs.h"

// What the script providers of the module share: switching the mode, the text scope of a script's target, the
// find-all and change-all that the text-based methods run, and the reset check of the preference objects.

namespace FindChangeScripting {

/// Makes `mode` the session's search mode, through the search-mode command.
ErrorCode SetSearchModeByCommand(FindChangeSearchMode mode);

/// A new scope over the text of `target`, by its kind: all open documents for the application, a document, a story,
/// a text frame's part of its story, a text object's range or an XML element. Nil with `error` 0 for a kind that has
/// no text or what cannot be had; nil with kFindChangeNothingToFindError for an empty range.
InterfacePtr<ITextStriderScope> CreateScopeFromScriptTarget(IScriptRequestData* request, IScript* target,
                                                            ErrorCode* error);

/// kSuccess when the request sets `property` to nothing or to a nil object; kInvalidPropertyParameterError, with the
/// message in the global error, for anything else.
ErrorCode ValidateResetToNothing(IScriptRequestData* request, const ScriptID& property);

/// Appends, under the request's method, a text object for each hit of the current mode in `scope`.
ErrorCode RunScriptFindAll(IScript* parent, IScriptRequestData* request, ITextStriderScope* scope);
/// Changes every hit of the current mode in `scope` in one change-all that can be cancelled, and appends a text object
/// for the new text of each replacement. A cancelled change-all leaves nothing changed and appends an empty list.
ErrorCode RunScriptChangeAll(IScript* parent, IScriptRequestData* request, ITextStriderScope* scope);
/// Appends a text object for the new text of each replacement that the change-all `client` recorded, and lets go of
/// its records and markers. When a record's story is gone it appends nothing and answers kFailure, having let go of
/// every marker that it can reach all the same.
ErrorCode CollectChangedTextObjects(IScript* parent, IScriptRequestData* request, ITextStriderClient* client);

/// A command of `commandClass` that drives `strider`, which it is handed through the command's `CommandData`; nil
/// when the command cannot be made or has no such data.
template <class CommandData>
InterfacePtr<ICommand> CreateStriderCommand(ClassID commandClass, IZQUnknown* strider,
                                            void (CommandData::*handOver)(IZQUnknown*)) {
    auto command = CmdUtils::CreateCommand(commandClass);
    const InterfacePtr<CommandData> data(command);
    if (!data) return nullptr;
    (data.get()->*handOver)(strider);
    return command;
}

/// Whether the request's "Rrvr" reads as true; a value that is no boolean reads as false.
bool IsReverseRequested(const IScriptRequestData* request);
/// Appends `objects`, reversed when the request asks for it, under the request's method.
ErrorCode AppendObjectList(IScript* parent, IScriptRequestData* request, ScriptObjectList objects);

/// Marks the session as searching for a script, for as long as it lives. Without the flag it only asserts.
class ScriptSearchMark {
public:
    ScriptSearchMark();
    ~ScriptSearchMark();
    ScriptSearchMark(const ScriptSearchMark&) = delete;
    ScriptSearchMark& operator=(const ScriptSearchMark&) = delete;

private:
    bool fIsMarked = false;
};

}  // namespace FindChangeScripting
