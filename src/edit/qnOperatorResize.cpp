// The Resize command: a fixed box size (or 0, 0 for the automatic size) on the selected
// branches' top tessels; the selection stays as it is.
#include "edit/qnMainCanvasOperator.h"
#include "edit/qnOperatorSupport.h"

#include <functional>

using namespace qnOperatorSupport;

namespace {

// Gives each recorded tessel its size; the caller ends with "Update" of the selection.
void SetBoxSizes(const HwUndoCommand& cmd, const std::function<std::int32_t(int)>& width,
                 const std::function<std::int32_t(int)>& height) {
    ForEachRecorded(cmd, QStringLiteral("nd_"), [&](int i, const qnNodePtr& t) {
        t->boxWd = width(i);
        t->boxHt = height(i);
        t->Update(0);
    });
}

} // namespace

void qnMainCanvasOperator::Resize_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const std::int32_t w = cmd.Value(QStringLiteral("arg1")).IntegerValue();
    const std::int32_t h = cmd.Value(QStringLiteral("arg2")).IntegerValue();
    // The layout shifts a resized tessel's children to keep their joints, and the tessel pushes
    // its neighbours clear.
    Positions before;
    if (!cmd.isRedo) {
        const std::vector<qnNodePtr> targets = RecordBranches(*c, cmd, QStringLiteral("nd_"));
        for (std::size_t i = 0; i < targets.size(); ++i) {
            cmd.SetEntry(QStringLiteral("boxWd_"), int(i), targets[i]->boxWd);
            cmd.SetEntry(QStringLiteral("boxHt_"), int(i), targets[i]->boxHt);
            before.AddTreeOf(targets[i]);
            before.AddChanged(targets[i]);
        }
    }
    SetBoxSizes(
        cmd, [w](int) { return w; }, [h](int) { return h; });
    PushClearOrRestore(*c, cmd, before);
    SelectUpdate(*c);
}

void qnMainCanvasOperator::Resize_Undo(const HwUndoCommandPtr& command) {
    const HwUndoCommand& cmd = *command;
    SetBoxSizes(
        cmd, [&](int i) { return cmd.Entry(QStringLiteral("boxWd_"), i).IntegerValue(); },
        [&](int i) { return cmd.Entry(QStringLiteral("boxHt_"), i).IntegerValue(); });
    RestorePushed(*c, cmd, false);
    SelectUpdate(*c);
}
