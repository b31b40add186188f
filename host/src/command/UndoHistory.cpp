/*
 * Gathers the edits of the open levels in one pending list and turns them into an undo step when
 * the outermost level commits. A level stores just the index where its edits begin, so an inner
 * commit merely drops that marker, while a rollback undoes edits from the end of the list back to
 * it. Undo and Redo move a step between two stacks and replay its records, with recording switched
 * off meanwhile. The functions share the state in gHistory.
 */
#include "command/UndoHistory.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "core/Environment.h"
#include "database/DataBase.h"
#include "host/core/ObjectModel.h"

namespace standin {
namespace {

using UndoHistory::LevelKind;

// One kMakesStep edit is enough to turn the pending edits into a step. The other two weights
// travel with such a step and are dropped without one; a rollback also leaves kViewState edits as
// they are.
enum class Weight { kMakesStep, kJoinsStep, kViewState };

struct Edit {
    std::unique_ptr<UndoRecord> record;
    const IDataBase* database;
    Weight weight;
};

struct Step {
    ZQString name;
    std::vector<Edit> edits;
};

struct Level {
    LevelKind kind;
    ZQString name;
    // Index into pending. With levels starting at 0 and 3 and five edits pending, the inner level
    // holds edits 3 and 4, and the outer one holds all five.
    size_t firstEdit;
};

struct History {
    std::vector<Step> undoable;
    std::vector<Step> redoable;
    std::vector<Level> levels;
    std::vector<Edit> pending;  // of all open levels
    // Objects whose state has been saved in this period. The addresses serve as keys and are not
    // followed.
    std::unordered_set<const void*> viewsRecorded;
    uint64_t viewPeriod = 1;
    bool replaying = false;
};

History gHistory;

// After this, an object's next change is saved again, because its earlier record has gone into a
// step or been dropped.
void BeginViewPeriod() {
    gHistory.viewsRecorded.clear();
    ++gHistory.viewPeriod;
}

bool MakesStep(const std::vector<Edit>& edits) {
    return std::ranges::any_of(edits, [](const Edit& edit) { return edit.weight == Weight::kMakesStep; });
}

bool IsInsideAutoUndoCommand() {
    // The outermost command decides, and sequences around it are passed over. A plain command
    // nested in an auto-undo command counts as inside; an auto-undo command nested in a plain one
    // does not.
    const auto outermost = std::ranges::find_if(gHistory.levels, [](const Level& level) {
        return level.kind == LevelKind::kCommand || level.kind == LevelKind::kAutoUndoCommand;
    });
    return outermost != gHistory.levels.end() && outermost->kind == LevelKind::kAutoUndoCommand;
}

Weight WeighEdit(const IDataBase* database) {
    // An edit to a document makes a step unless an auto-undo command encloses it. An edit to
    // another database does so just while an abortable sequence is open at some depth.
    const bool makesStep = IsDocumentDataBase(database)
                               ? !IsInsideAutoUndoCommand()
                               : std::ranges::count(gHistory.levels, LevelKind::kAbortableSequence, &Level::kind) > 0;
    return makesStep ? Weight::kMakesStep : Weight::kJoinsStep;
}

/// Edits made while it lives are those of a record, and are not recorded again.
struct Replaying {
    Replaying() { gHistory.replaying = true; }
    ~Replaying() { gHistory.replaying = false; }
};

void FinishOutermostLevel(ZQString name) {
    Step step{std::move(name), std::exchange(gHistory.pending, {})};
    BeginViewPeriod();
    // Without an edit that makes a step, the edits are discarded and the redoable steps survive.
    if (!MakesStep(step.edits)) return;
    gHistory.undoable.push_back(std::move(step));
    gHistory.redoable.clear();
}

std::optional<ZQString> MoveStep(std::vector<Step>& from, std::vector<Step>& to, void (*replay)(Step&)) {
    // Nothing moves while a level is open, since its pending edits build on the present state.
    if (from.empty() || !gHistory.levels.empty()) return std::nullopt;
    Step step = std::move(from.back());
    from.pop_back();
    const Replaying replaying;
    replay(step);
    return to.emplace_back(std::move(step)).name;
}

}  // namespace

std::optional<ZQString> UndoHistory::Undo() {
    return MoveStep(gHistory.undoable, gHistory.redoable, [](Step& step) {
        // Backwards, because later edits were made on top of earlier ones.
        std::for_each(step.edits.rbegin(), step.edits.rend(), [](Edit& edit) { edit.record->Undo(); });
    });
}

std::optional<ZQString> UndoHistory::Redo() {
    return MoveStep(gHistory.redoable, gHistory.undoable, [](Step& step) {
        for (Edit& edit : step.edits) edit.record->Redo();
    });
}

int32_t UndoHistory::CountUndoSteps() {
    return static_cast<int32_t>(gHistory.undoable.size());
}

void UndoHistory::Forget(const IDataBase* database) {
    const auto belongs = [database](const Edit& edit) { return edit.database == database; };
    for (std::vector<Step>* steps : {&gHistory.undoable, &gHistory.redoable}) {
        for (Step& step : *steps) std::erase_if(step.edits, belongs);
        // A step left with nothing but joining or view edits would do nothing visible as a step of
        // its own, so it goes too.
        std::erase_if(*steps, [](const Step& step) { return !MakesStep(step.edits); });
    }
    for (Level& level : gHistory.levels) {
        const auto first = gHistory.pending.begin();
        // The start moves down by the number of edits erased before it: a start of 3 with two of
        // the first three erased becomes 1. This must come before the erasing below, which removes
        // what is counted here.
        level.firstEdit -= std::count_if(first, first + static_cast<ptrdiff_t>(level.firstEdit), belongs);
    }
    std::erase_if(gHistory.pending, belongs);
}

void UndoHistory::Clear() {
    // The old contents are destroyed after the fresh history is in place. Open levels are dropped
    // as well.
    std::exchange(gHistory, {});
}

size_t UndoHistory::OpenLevel(LevelKind kind, ZQString name) {
    gHistory.levels.push_back({kind, std::move(name), gHistory.pending.size()});
    return gHistory.levels.size();
}

size_t UndoHistory::CountOpenLevels() {
    return gHistory.levels.size();
}

bool UndoHistory::LevelHasEdits() {
    // Needs an open level, as do the functions below that use the innermost one.
    return gHistory.pending.size() > gHistory.levels.back().firstEdit;
}

UndoRecord* UndoHistory::GetLatestRecordOfLevel() {
    return LevelHasEdits() ? gHistory.pending.back().record.get() : nullptr;
}

void UndoHistory::NameLevel(ZQString name) {
    if (!name.empty()) gHistory.levels.back().name = std::move(name);
}

void UndoHistory::CommitLevel() {
    // Read before the level is popped, because LevelHasEdits looks at the innermost level.
    const bool hasEdits = LevelHasEdits();
    ZQString name = std::move(gHistory.levels.back().name);
    gHistory.levels.pop_back();
    if (gHistory.levels.empty()) {
        FinishOutermostLevel(std::move(name));
    } else if (hasEdits && gHistory.levels.back().name.empty()) {
        gHistory.levels.back().name = std::move(name);
    }
}

void UndoHistory::RollBackLevel() {
    {
        // Keeps edits that a record makes while it undoes from being appended to the list this
        // loop is emptying.
        const Replaying replaying;
        while (LevelHasEdits()) {
            const Edit edit = std::move(gHistory.pending.back());
            gHistory.pending.pop_back();
            // View state stays: a walk that aborts its own edits goes on from where it stands.
            if (edit.weight != Weight::kViewState) edit.record->Undo();
        }
    }
    // View records have just been dropped with the level, so their objects must be able to record
    // again.
    BeginViewPeriod();
    // The level is now empty, so closing it passes up no name, and as the outermost level it makes
    // no step.
    CommitLevel();
}

bool UndoHistory::NeedsViewRecord(const void* object) {
    // The insertion stands last, so an object is marked just when the other conditions allow a
    // record.
    return UndoLog::IsRecording() && !IsInsideAutoUndoCommand() && gHistory.viewsRecorded.insert(object).second;
}

uint64_t UndoHistory::GetViewPeriod() {
    return gHistory.viewPeriod;
}

void UndoHistory::RecordView(IDataBase* database, std::unique_ptr<UndoRecord> record) {
    gHistory.pending.push_back({std::move(record), database, Weight::kViewState});
}

}  // namespace standin

bool UndoLog::IsRecording() {
    return !standin::gHistory.levels.empty() && !standin::gHistory.replaying;
}

void UndoLog::Record(IDataBase* database, std::unique_ptr<UndoRecord> record) {
    if (!IsRecording()) return;
    ++standin::TheEnvironment().recorder.editsRecorded;
    // The weight is fixed now, from the levels open at this moment, and does not change when they
    // close.
    standin::gHistory.pending.push_back({std::move(record), database, standin::WeighEdit(database)});
}

void UndoLog::Record(const IZQUnknown* owner, std::unique_ptr<UndoRecord> record) {
    Record(GetDataBase(owner), std::move(record));
}
