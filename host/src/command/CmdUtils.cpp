/*
 * Runs commands and sequences as nested levels of the undo history, with one global error code
 * deciding whether a closing level is kept. ProcessCommand opens a level, runs the command and
 * closes the level again; a CommandSequence holds its level by depth until it is ended, aborted or
 * destroyed. An error stays set while the levels unwind, so the enclosing ones roll back too,
 * unless TryCommand or a new error code clears it first.
 */
#include "host/command/CmdUtils.h"

#include "command/UndoHistory.h"
#include "core/Environment.h"
#include "host/core/Assert.h"
#include "host/core/ErrorUtils.h"
#include "host/core/ObjectModel.h"

namespace UndoHistory = standin::UndoHistory;
using UndoHistory::LevelKind;

namespace {

ErrorCode gGlobalError = kSuccess;
ZQString gGlobalErrorMessage;

size_t OpenLevel(LevelKind kind, std::string_view name = {}) {
    // The outermost level starts without an error, so a failure left from earlier work cannot roll
    // it back. A nested level keeps the error it finds.
    if (UndoHistory::CountOpenLevels() == 0) {
        gGlobalError = kSuccess;
        gGlobalErrorMessage.clear();
    }
    return UndoHistory::OpenLevel(kind, ZQString(name));
}

/// Closes the level at `depth`, and first any that were left open inside it.
void CloseLevel(size_t depth, bool keep) {
    Assert(UndoHistory::CountOpenLevels() == depth,
           "Command sequences must end in the reverse order of their beginning");
    // With depth 2 and three levels open, this closes level 3 and then level 2, leaving one. If
    // fewer levels than depth are open, it closes none.
    while (UndoHistory::CountOpenLevels() >= depth) {
        if (keep && gGlobalError == kSuccess) {
            UndoHistory::CommitLevel();
        } else {
            UndoHistory::RollBackLevel();
        }
    }
}

bool IsMadeToFail(const ICommand* command) {
    standin::Faults& faults = standin::TheEnvironment().faults;
    return standin::Faults::Strikes(faults.failCommandCountdown) ||
           (faults.failCommandClass && faults.failCommandClass == GetClass(command));
}

void Run(ICommand* command) {
    ++standin::TheEnvironment().recorder.commandsProcessed;
    // A null command counts as processed and fails like one whose work went wrong.
    if (!command || IsMadeToFail(command)) {
        gGlobalError = kFailure;
        return;
    }
    command->Do();
    // A failed command sends no notification and names nothing; CloseLevel rolls its edits back.
    if (gGlobalError != kSuccess) return;
    command->DoNotify();
    // Naming comes last so that edits made by nested commands or by DoNotify count too. It
    // replaces a name that a nested command has passed up.
    if (UndoHistory::LevelHasEdits() && command->IsNameRequired()) UndoHistory::NameLevel(command->CreateName());
}

}  // namespace

void ErrorUtils::ZQSetGlobalErrorCode(ErrorCode code) {
    gGlobalError = code;
    gGlobalErrorMessage.clear();
}

void ErrorUtils::ZQSetGlobalErrorCode(ErrorCode code, const ZQString& message) {
    gGlobalError = code;
    gGlobalErrorMessage = message;
}

const ZQString& ErrorUtils::ZQGetGlobalErrorMessage() {
    return gGlobalErrorMessage;
}

ErrorCode ErrorUtils::ZQGetGlobalErrorCode() {
    return gGlobalError;
}

struct SequenceFactory {
    static CommandSequence Begin(LevelKind kind, std::string_view name) {
        return CommandSequence(OpenLevel(kind, name));
    }
};

// A depth of 0 means that no level is held, so the destructor of the moved-from sequence closes
// nothing.
CommandSequence::CommandSequence(CommandSequence&& other) noexcept : fDepth(std::exchange(other.fDepth, 0)) {}

CommandSequence& CommandSequence::operator=(CommandSequence&& other) noexcept {
    // The level held here before is not closed now; it passes to the other sequence and ends with
    // that one.
    std::swap(fDepth, other.fDepth);
    return *this;
}

CommandSequence::~CommandSequence() {
    End();
}

void CommandSequence::End() {
    // The depth is zeroed before closing, so a second End, or the destructor after Abort, does
    // nothing.
    if (fDepth != 0) CloseLevel(std::exchange(fDepth, 0), true);
}

void CommandSequence::Abort() {
    if (fDepth != 0) CloseLevel(std::exchange(fDepth, 0), false);
}

InterfacePtr<ICommand> CmdUtils::CreateCommand(ClassID command) {
    return CreateObject<ICommand>(command);
}

ErrorCode CmdUtils::ProcessCommand(ICommand* command) {
    const bool isAutoUndo = command && command->GetUndoability() == ICommand::Undoability::kAutoUndo;
    const size_t depth = OpenLevel(isAutoUndo ? LevelKind::kAutoUndoCommand : LevelKind::kCommand);
    // Inside a level that has already failed, the command is skipped and its empty level is rolled
    // back.
    if (gGlobalError == kSuccess) Run(command);
    CloseLevel(depth, true);
    return gGlobalError;
}

ErrorCode CmdUtils::TryCommand(ICommand* command) {
    // An earlier failure is not this command's to clear.
    if (UndoHistory::CountOpenLevels() > 0 && gGlobalError != kSuccess) return gGlobalError;
    ProcessCommand(command);
    // The failure is handed to the caller and cleared, so that the enclosing sequence can still
    // commit. The message is left in place.
    return std::exchange(gGlobalError, kSuccess);
}

CommandSequence CmdUtils::BeginCommandSequence(std::string_view name) {
    return SequenceFactory::Begin(LevelKind::kSequence, name);
}

CommandSequence CmdUtils::BeginAbortableCmdSeq(std::string_view name) {
    return SequenceFactory::Begin(LevelKind::kAbortableSequence, name);
}
