// The Resize command: a fixed box size (or 0, 0 for the automatic size) on the selected
// branches' top tessels; the selection stays as it is.
#include "edit/qnMainCanvasOperator.h"
#include "edit/qnOperatorSupport.h"

#include <functional>

using namespace qnOperatorSupport;

namespace {

void SetBoxSizes(qnMainCanvas& canvas, const HwUndoCommand& cmd,
                 const std::function<std::int32_t(int)>& width,
                 const std::function<std::int32_t(int)>& height) {
    const int bound = cmd.Bound();
    for (int i = 0; i <= bound; ++i) {
        const qnNodePtr t = NodeEntry(cmd, QStringLiteral("nd_"), i);
        t->boxWd = width(i);
        t->boxHt = height(i);
        t->Update(0);
        Yield();
    }
    SelectUpdate(canvas);
}

} // namespace

void qnMainCanvasOperator::Resize_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const std::int32_t w = cmd.Value(QStringLiteral("arg1")).IntegerValue();
    const std::int32_t h = cmd.Value(QStringLiteral("arg2")).IntegerValue();
    if (!cmd.isRedo) {
        const std::vector<qnNodePtr> targets = RecordBranches(*c, cmd, QStringLiteral("nd_"));
        for (std::size_t i = 0; i < targets.size(); ++i) {
            cmd.SetEntry(QStringLiteral("boxWd_"), int(i), targets[i]->boxWd);
            cmd.SetEntry(QStringLiteral("boxHt_"), int(i), targets[i]->boxHt);
        }
    }
    SetBoxSizes(
        *c, cmd, [w](int) { return w; }, [h](int) { return h; });
}

void qnMainCanvasOperator::Resize_Undo(const HwUndoCommandPtr& command) {
    const HwUndoCommand& cmd = *command;
    SetBoxSizes(
        *c, cmd, [&](int i) { return cmd.Entry(QStringLiteral("boxWd_"), i).IntegerValue(); },
        [&](int i) { return cmd.Entry(QStringLiteral("boxHt_"), i).IntegerValue(); });
}
