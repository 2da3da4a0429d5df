// The Move command: shifts the selected branches within their parents' frames, or adds shifted
// copies of them beside them.
#include "edit/qnMainCanvasOperator.h"
#include "edit/qnOperatorSupport.h"

using namespace qnOperatorSupport;

// The first run records the selected branches, and later runs work from that record whatever is
// selected by then. A tessel's x and y lie in its parent's frame, so its subtree follows: with dx
// 30 and dy -10, a tessel at (100, 40) goes to (130, 30). An empty selection gives a bound of -1
// and the loop does nothing.
void qnMainCanvasOperator::Move_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const std::int32_t dx = cmd.Value(QStringLiteral("arg1")).IntegerValue();
    const std::int32_t dy = cmd.Value(QStringLiteral("arg2")).IntegerValue();
    const bool isCopy = cmd.Value(QStringLiteral("arg3")).BooleanValue();
    // The copies exist only during the first run; every copy is taken before any is added.
    std::vector<framework::XmlNodePtr> copies;
    if (!cmd.isRedo) {
        const std::vector<qnNodePtr> targets = RecordBranches(*c, cmd, QStringLiteral("ndMov_"));
        for (std::size_t i = 0; isCopy && i < targets.size(); ++i) {
            const qnNodePtr& t = targets[i];
            framework::XmlNodePtr copy = t->XmlGet(nullptr);
            copy->SetAttribute(QStringLiteral("x"), QString::number(dx + t->x));
            copy->SetAttribute(QStringLiteral("y"), QString::number(dy + t->y));
            copies.push_back(copy);
        }
    }
    // RecordBranches reads the selection, so it must not be cleared before the targets are
    // recorded.
    SelectNone(*c);
    const int bound = cmd.Bound();
    for (int i = 0; i <= bound; ++i) {
        const qnNodePtr t = NodeEntry(cmd, QStringLiteral("ndMov_"), i);
        qnNodePtr selected = t;
        if (!isCopy) {
            t->x += dx;
            t->y += dy;
        } else if (!cmd.isRedo) {
            // The copies and the ndMov_ entries were filled from one list, so index i means the
            // same branch in both.
            selected = t->ParentNode()->XmlAdd(copies[std::size_t(i)], 0);
            cmd.SetEntry(QStringLiteral("ndNew_"), i, selected);
        } else {
            // A redo adds the very tessel the first run made, so other records of it still point
            // into the map.
            selected = NodeEntry(cmd, QStringLiteral("ndNew_"), i);
            t->ParentNode()->NodeAdd(selected, nullptr);
        }
        SelectAdd(*c, selected);
        Yield();
    }
    FinishTreeChange(*c);
}

// Subtracts the same arg1 and arg2 that the run added, so no old places need storing.
void qnMainCanvasOperator::Move_Undo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const std::int32_t dx = cmd.Value(QStringLiteral("arg1")).IntegerValue();
    const std::int32_t dy = cmd.Value(QStringLiteral("arg2")).IntegerValue();
    const bool isCopy = cmd.Value(QStringLiteral("arg3")).BooleanValue();
    SelectNone(*c);
    const int bound = cmd.Bound();
    for (int i = 0; i <= bound; ++i) {
        if (isCopy) {
            const qnNodePtr copy = NodeEntry(cmd, QStringLiteral("ndNew_"), i);
            // The ndNew_ entry stays in the command for a redo. The originals never moved, and no
            // tessel is selected here.
            copy->ParentNode()->NodeRemove(copy);
        } else {
            const qnNodePtr t = NodeEntry(cmd, QStringLiteral("ndMov_"), i);
            t->x -= dx;
            t->y -= dy;
            SelectAdd(*c, t);
        }
        Yield();
    }
    FinishTreeChange(*c);
}
