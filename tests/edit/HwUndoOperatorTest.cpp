// The undo engine: the two stacks, the depth limit, the modified state and its listener.
#include "edit/HwUndoOperator.h"

#include "framework/Exceptions.h"
#include "services/callbacks/HwCallback.h"

#include <gtest/gtest.h>

namespace {

// Keeps every run of Execute and, on request, raises in it.
class LoggingOperator : public HwUndoOperator {
public:
    // A snapshot taken inside Execute, so that a test can check the stack flags as they stood
    // during the run and not only after the call has returned.
    struct Run {
        QString direction;
        QString type;
        bool isRedo;
        bool undoable;
        bool redoable;
    };
    void Execute(const QString& direction, const HwUndoCommandPtr& command) override {
        // The run is logged before failOn is checked, so a run that raises still appears in runs.
        runs.push_back({direction, command->type, command->isRedo, isUndoable, isRedoable});
        // An empty failOn, which is the default, matches neither "Undo" nor "Redo" and lets each
        // run through.
        if (failOn == direction)
            throw framework::RuntimeException(QStringLiteral("handler failed"));
    }
    std::vector<Run> runs;
    QString failOn;
};

// Stands in for the owner of the operator and keeps the values it was told, oldest first.
class ModifiedLog : public HwCallbackListener {
public:
    void DoCallback(const QString& command, const framework::Variant& value, const framework::Variant&,
                    const framework::Variant&, const framework::Variant&) override {
        EXPECT_EQ(command, QStringLiteral("Modified"));
        told.push_back(value.BooleanValue());
    }
    std::vector<bool> told;
};

class UndoEngine : public ::testing::Test {
protected:
    // The listener is attached before a command runs, so told covers the history from its start.
    void SetUp() override {
        op.SetModifyListener(std::make_shared<HwCallback>(log, QStringLiteral("Modified")));
    }
    // The types count up from T0, which lets a test name the command that was dropped or kept.
    void OperateN(int n) {
        for (int i = 0; i < n; ++i)
            op.Operate(QStringLiteral("T%1").arg(i), i);
    }
    LoggingOperator op;
    std::shared_ptr<ModifiedLog> log = std::make_shared<ModifiedLog>();
};

} // namespace

TEST_F(UndoEngine, OperateRecordsRunsAndMarksModified) {
    op.Operate(QStringLiteral("Add"), 2, QStringLiteral("x"), {});
    ASSERT_EQ(op._undoComs.size(), 1u);
    const HwUndoCommandPtr command = op._undoComs.back();
    EXPECT_EQ(command->type, QStringLiteral("Add"));
    EXPECT_EQ(command->KeyAt(0), QStringLiteral("arg1"));
    EXPECT_EQ(command->KeyAt(2), QStringLiteral("arg3")) << "a nil operand is stored too";
    EXPECT_EQ(command->Value(QStringLiteral("ARG2")).StringValue(), QStringLiteral("x"));
    EXPECT_TRUE(command->isFirstCommand);
    // The flag turns True only after the first run, while the run itself still saw False. This is
    // how Execute can tell a first run from a replay.
    EXPECT_TRUE(command->isRedo);
    ASSERT_EQ(op.runs.size(), 1u);
    EXPECT_EQ(op.runs[0].direction, QStringLiteral("Redo"));
    EXPECT_FALSE(op.runs[0].isRedo) << "the first run sees isRedo False";
    EXPECT_TRUE(op.runs[0].undoable) << "the command is on the stack while it runs";
    EXPECT_FALSE(op.runs[0].redoable);

    op.Operate(QStringLiteral("Move"));
    EXPECT_FALSE(op._undoComs.back()->isFirstCommand);
    EXPECT_EQ(log->told, (std::vector<bool>{true, true})) << "told at every Operate";
}

// T0 leaves the unmodified state and T1 does not, so only undoing or redoing T0 changes isModified
// and reaches the listener.
TEST_F(UndoEngine, OnlyTheFirstCommandTogglesTheModifiedState) {
    OperateN(2);
    log->told.clear();
    op.Undo();
    EXPECT_TRUE(op.isModified);
    EXPECT_TRUE(log->told.empty()) << "undoing a later command tells nothing";
    op.Undo();
    EXPECT_FALSE(op.isModified);
    EXPECT_EQ(log->told, std::vector<bool>{false});
    EXPECT_FALSE(op.isUndoable);
    EXPECT_TRUE(op.isRedoable);
    op.Redo();
    EXPECT_TRUE(op.isModified);
    EXPECT_EQ(log->told, (std::vector<bool>{false, true}));
    EXPECT_TRUE(op.runs.back().isRedo) << "a redo replays";
    op.Undo();
    // T0 and T1 both wait on the redo stack here. The new command discards them and becomes the
    // first command itself.
    op.Operate(QStringLiteral("New"));
    EXPECT_FALSE(op.isRedoable) << "a new edit empties the redo stack";
    EXPECT_TRUE(op._undoComs.back()->isFirstCommand);
}

TEST_F(UndoEngine, TheDepthLimitDropsTheOldestAndWithItTheSavedState) {
    // The default limit is 20, so the 21st command pushes out T0 and T1 becomes the oldest.
    OperateN(21);
    ASSERT_EQ(op._undoComs.size(), 20u);
    EXPECT_EQ(op._undoComs.front()->type, QStringLiteral("T1"));
    // Twenty undos empty the stack, but T1 is no first command, so none of them can clear
    // isModified.
    for (int i = 0; i < 20; ++i)
        op.Undo();
    EXPECT_TRUE(op.isModified) << "the first command was dropped";
    EXPECT_FALSE(op.isUndoable);

    LoggingOperator unlimited;
    // A limit of 0 means no limit.
    unlimited.maxUndo = 0;
    for (int i = 0; i < 30; ++i)
        unlimited.Operate(QStringLiteral("T"));
    EXPECT_EQ(unlimited._undoComs.size(), 30u);

    // Lowering the limit does not cut the stack to 5 at once: 30 commands plus the new one less
    // one dropped is 30.
    unlimited.maxUndo = 5;
    unlimited.Operate(QStringLiteral("T"));
    EXPECT_EQ(unlimited._undoComs.size(), 30u) << "one command dropped per Operate";
}

TEST_F(UndoEngine, ResetForgetsTheHistoryAndTellsOnlyWhenModified) {
    op.Reset();
    EXPECT_TRUE(log->told.empty());
    OperateN(3);
    // One undo leaves two commands to undo and one to redo, so Reset has both stacks and the
    // modified state to clear.
    op.Undo();
    log->told.clear();
    op.Reset();
    EXPECT_EQ(log->told, std::vector<bool>{false});
    EXPECT_FALSE(op.isUndoable || op.isRedoable || op.isModified);
    op.Operate(QStringLiteral("After"));
    EXPECT_TRUE(op._undoComs.back()->isFirstCommand);
}

TEST_F(UndoEngine, AFailingStepStaysOnTheStackItCameFrom) {
    OperateN(2);
    op.failOn = QStringLiteral("Undo");
    // The handler raises before the command changes stacks, so the same step can be tried again.
    EXPECT_THROW(op.Undo(), framework::RuntimeException);
    EXPECT_EQ(op._undoComs.size(), 2u);
    EXPECT_TRUE(op._redoComs.empty());
    EXPECT_TRUE(op.isUndoable);

    // One undo now succeeds and leaves T0 to undo and T1 to redo, the start for the failing Redo.
    op.failOn.clear();
    op.Undo();
    op.failOn = QStringLiteral("Redo");
    EXPECT_THROW(op.Redo(), framework::RuntimeException);
    EXPECT_EQ(op._redoComs.size(), 1u);
    EXPECT_EQ(op._undoComs.size(), 1u);
    EXPECT_TRUE(op.isRedoable);

    // failOn is still "Redo", which is also the direction of a first run, so Operate raises too.
    // Its command is already pushed and the redo stack already emptied by then.
    EXPECT_THROW(op.Operate(QStringLiteral("Bad")), framework::RuntimeException);
    EXPECT_EQ(op._undoComs.back()->type, QStringLiteral("Bad")) << "Operate keeps its order";
    // The run did not finish, so a later Redo counts as a first run again.
    EXPECT_FALSE(op._undoComs.back()->isRedo);
    EXPECT_TRUE(op._redoComs.empty());
}

TEST(UndoCommand, KeysIgnoreCaseAndKeepTheirPlace) {
    HwUndoCommand command(nullptr, QStringLiteral("Delete"), {}, {}, {});
    // The three operands hold places 0 to 2 even when they are nil, so the first added key gets
    // place 3.
    command.Value(QStringLiteral("ndBound"), -1);
    for (int i = 0; i < 3; ++i) {
        command.Value(QStringLiteral("NDBOUND"), i);
        command.SetEntry(QStringLiteral("nd_"), i, i * 10);
    }
    // Bound is the last index and not a count: the loop stored 0, 1 and 2 under the one key,
    // whatever its case.
    EXPECT_EQ(command.Bound(), 2);
    EXPECT_EQ(command.KeyAt(3), QStringLiteral("ndBound")) << "replaced in place";
    EXPECT_EQ(command.Entry(QStringLiteral("ND_"), 2).IntegerValue(), 20);
    EXPECT_EQ(command.Key(QStringLiteral("ndNew_"), 12), QStringLiteral("ndNew_12"));
    EXPECT_TRUE(command.Value(QStringLiteral("missing")).IsNil());
    // A bound that was never stored reads as -1, so a loop from 0 up to it does not run.
    EXPECT_EQ(command.Bound(QStringLiteral("ndMovCnt")), -1);
    // Removing place 0 moves each later entry down by one, and lookups by name must still find
    // them.
    command.Remove(0);
    EXPECT_TRUE(command.Value(QStringLiteral("arg1")).IsNil());
    EXPECT_EQ(command.Entry(QStringLiteral("nd_"), 1).IntegerValue(), 10) << "the index follows a removal";
}
