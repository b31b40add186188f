/*
 * Checks how command sequences group, roll back and name undo steps. Each test gets two workspaces
 * in separate databases, adds swatches through commands, and looks them up to see which changes
 * lasted.
 */
#include "attribute/Workspace.h"
#include "command/ActionCommand.h"
#include "command/UndoHistory.h"
#include "host/command/CmdUtils.h"
#include "host/database/IDataBase.h"
#include "support/EngineTest.h"

namespace {

namespace UndoHistory = standin::UndoHistory;

class UndoTest : public EngineTest {
protected:
    static UIDRef NewWorkspace() {
        return standin::CreateWorkspace(DBUtils::CreateDataBase(UndoSupport::kFull), kDocWorkspaceBoss);
    }

    // The swatch is made before `result` is returned, so a failing command leaves a change behind
    // for the rollback to remove.
    static ErrorCode AddSwatch(const UIDRef& workspace, const char* name, ErrorCode result = kSuccess) {
        return CmdUtils::ProcessCommand(standin::MakeCommand("Add Swatch", [=] {
            InterfacePtr<IWorkspace>(workspace)->FindOrCreate(ResourceKind::kSwatch, name);
            return result;
        }));
    }

    static bool Has(const UIDRef& workspace, const char* name) {
        return InterfacePtr<IWorkspace>(workspace)->Find(ResourceKind::kSwatch, name) != kInvalidUID;
    }

    const UIDRef fFirst = NewWorkspace();
    const UIDRef fSecond = NewWorkspace();
};

TEST_F(UndoTest, NestedSequencesMakeOneStepAcrossDatabases) {
    auto outer = CmdUtils::BeginCommandSequence();
    auto named = CmdUtils::BeginCommandSequence("Both");
    AddSwatch(fFirst, "A");
    AddSwatch(fSecond, "B");
    named.End();
    auto aborted = CmdUtils::BeginAbortableCmdSeq("Never");
    AddSwatch(fFirst, "C");
    // Takes back C alone; A and B stay in the outer sequence, which is still open.
    aborted.Abort();
    outer.End();
    // Must leave no step, or the first Undo below would return "Empty".
    CmdUtils::BeginCommandSequence("Empty").End();
    EXPECT_FALSE(Has(fFirst, "C"));

    EXPECT_EQ(UndoHistory::Undo(), "Both");
    EXPECT_FALSE(Has(fFirst, "A") || Has(fSecond, "B"));
    // Nothing is left, so the changes to both databases were a single step.
    EXPECT_EQ(UndoHistory::Undo(), std::nullopt);

    // Closing one database does not discard the step: Redo still restores B in the other.
    DBUtils::CloseDataBase(fFirst.GetDataBase());
    EXPECT_EQ(UndoHistory::Redo(), "Both");
    EXPECT_TRUE(Has(fSecond, "B"));
    EXPECT_FALSE(fFirst.ExistsInDB());
}

TEST_F(UndoTest, AFailureRollsBackItsWholeSequenceUnlessItIsTried) {
    auto failing = CmdUtils::BeginCommandSequence();
    AddSwatch(fFirst, "A");
    EXPECT_EQ(AddSwatch(fFirst, "B", kFailure), kFailure);
    // This command would succeed by itself, but the failure of B has already doomed the open
    // sequence.
    EXPECT_EQ(AddSwatch(fFirst, "C"), kFailure);
    failing.End();
    EXPECT_FALSE(Has(fFirst, "A") || Has(fFirst, "B") || Has(fFirst, "C"));
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 0);

    auto tolerant = CmdUtils::BeginCommandSequence();
    AddSwatch(fFirst, "A");
    // TryCommand hands the failure to its caller without failing the sequence, so A survives.
    EXPECT_EQ(CmdUtils::TryCommand(standin::MakeCommand("Fail", [] { return kFailure; })), kFailure);
    tolerant.End();
    EXPECT_TRUE(Has(fFirst, "A"));
    // With no name of its own, the sequence's step goes by the name of the command in it.
    EXPECT_EQ(UndoHistory::Undo(), "Add Swatch");
}

}  // namespace
