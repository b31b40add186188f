#pragma once

#include <optional>

#include "host/command/UndoLog.h"

namespace standin {

/// The session's one list of undo steps, across all documents, and the edits that are on their way into it.
namespace UndoHistory {

/// Each answers with the name of the step, or with nothing when there is none.
std::optional<ZQString> Undo();
std::optional<ZQString> Redo();
int32_t CountUndoSteps();

/// Drops the edits of a database that closes.
void Forget(const IDataBase* database);
void Clear();

/// A level is a running command or an open sequence.
enum class LevelKind { kSequence, kAbortableSequence, kCommand, kAutoUndoCommand };

/// Answers with the new number of open levels.
size_t OpenLevel(LevelKind kind, ZQString name);
size_t CountOpenLevels();
/// Whether the innermost level holds any edits.
bool LevelHasEdits();
/// The latest edit of the innermost level, for adding to it; nil when it has none.
UndoRecord* GetLatestRecordOfLevel();
void NameLevel(ZQString name);
void CommitLevel();
void RollBackLevel();

/// True for the first call with an object while edits that can become a step are recorded.
bool NeedsViewRecord(const void* object);
/// Changes whenever NeedsViewRecord starts afresh. Never 0.
uint64_t GetViewPeriod();
void RecordView(IDataBase* database, std::unique_ptr<UndoRecord> record);

}  // namespace UndoHistory

}  // namespace standin
