#pragma once

#include "host/command/ICommand.h"

/// An open group of commands that are undone together. Sequences and commands nest, and end in the reverse order of
/// their beginning. The outermost becomes an undo step if a document was edited in it, or if an abortable sequence
/// changed a preference. The step bears the outermost name that is not empty.
///
/// A sequence that is neither ended nor aborted ends with this object.
class CommandSequence {
public:
    CommandSequence(CommandSequence&& other) noexcept;
    CommandSequence& operator=(CommandSequence&& other) noexcept;
    ~CommandSequence();

    /// Keeps what was done, unless the global error code is set.
    void End();
    /// Takes back every edit made since it began, preferences included. For an abortable sequence.
    void Abort();

private:
    friend struct SequenceFactory;
    explicit CommandSequence(size_t depth) : fDepth(depth) {}

    size_t fDepth;  // 0 once it is closed
};

namespace CmdUtils {

/// Nil for an unknown class.
InterfacePtr<ICommand> CreateCommand(ClassID command);

/// Runs the command and answers with the global error code; nil fails. A command that fails is rolled back, and so is
/// everything around it unless somebody clears the code (see ErrorUtils).
ErrorCode ProcessCommand(ICommand* command);
/// The same for a command whose failure the caller deals with: it alone is rolled back, and the code is cleared.
ErrorCode TryCommand(ICommand* command);

[[nodiscard]] CommandSequence BeginCommandSequence(std::string_view name = {});
[[nodiscard]] CommandSequence BeginAbortableCmdSeq(std::string_view name = {});

inline void AbortCommandSequence(CommandSequence& sequence) {
    sequence.Abort();
}

}  // namespace CmdUtils
