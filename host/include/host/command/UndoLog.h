#pragma once

#include <memory>
#include <utility>

#include "host/core/InterfacePtr.h"

/// One edit that has been made. Undo and Redo alternate, and find everything as the other left it.
class UndoRecord {
public:
    virtual ~UndoRecord() = default;

    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

namespace UndoLog {

/// Edits are recorded inside a command or sequence, and not while one is being undone or redone.
bool IsRecording();

/// Adds an edit of `database` (nil for a preference) to the innermost command or sequence.
void Record(IDataBase* database, std::unique_ptr<UndoRecord> record);
void Record(const IZQUnknown* owner, std::unique_ptr<UndoRecord> record);

template <class T>
class ValueRecord final : public UndoRecord {
public:
    ValueRecord(const IZQUnknown* owner, T& field) : fOwner(owner), fField(field), fOtherValue(field) {}

    void Undo() override { std::swap(fField, fOtherValue); }
    void Redo() override { Undo(); }

private:
    InterfacePtr<IZQUnknown> fOwner;  // keeps fField alive
    T& fField;
    T fOtherValue;
};

}  // namespace UndoLog

/// Call before changing `field`, a member of `owner`: an abort or undo then puts its present value back.
template <class T>
void PreDirty(const IZQUnknown* owner, T& field) {
    if (UndoLog::IsRecording()) UndoLog::Record(owner, std::make_unique<UndoLog::ValueRecord<T>>(owner, field));
}

/// Call before changing view state, such as the place of a walk. The state goes through the stream function of the
/// object's factory, at most once per outermost command or sequence. An undo of the surrounding step puts it back if
/// the object still lives; it makes no step by itself, and an abort leaves it alone.
void PreDirtyViewInterface(IZQUnknown* object, IDataBase* database);
