// The stage commands: ChangeStage sets the stage picture and how it fills the stage;
// ChangeStageSize sets the stage size and moves every top tessel by one shift.
#include "edit/qnMainCanvasOperator.h"
#include "edit/qnOperatorSupport.h"

using namespace qnOperatorSupport;

namespace {

// Call this after the stage's picture, mode or area is set, so that the update works from the new
// values.
void ShowStage(qnEditHost& canvas) {
    canvas.DoStage(QStringLiteral("Update"));
}

// Shifts the recorded top tessels by the stored dx and dy, with sign 1 for a run and -1 for the
// undo. Descendants are placed relative to their parents and follow along.
void MoveTopTessels(qnEditHost& canvas, const HwUndoCommand& cmd, int sign) {
    const std::int32_t dx = cmd.Value(QStringLiteral("dx")).IntegerValue();
    const std::int32_t dy = cmd.Value(QStringLiteral("dy")).IntegerValue();
    ForEachRecorded(cmd, QStringLiteral("ndMov_"), [&](int, const qnNodePtr& t) {
        t->x += sign * dx;
        t->y += sign * dy;
    });
    FinishTreeChange(canvas);
    canvas.DoScroll(QStringLiteral("Update"));
    canvas.Scene().Redraw(false, nullptr);
}

} // namespace

void qnMainCanvasOperator::ChangeStage_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    // Only the first run reads the old picture and mode, and it must do so before the setters
    // below overwrite them.
    if (!cmd.isRedo) {
        cmd.Value(QStringLiteral("img_bkup"), c->StageImg());
        cmd.Value(QStringLiteral("mode_bkup"), c->StageMode());
    }
    c->SetStageImg(cmd.Value(QStringLiteral("arg1")).StringValue());
    c->SetStageMode(cmd.Value(QStringLiteral("arg2")).IntegerValue());
    ShowStage(*c);
    c->Scene().Redraw(false, nullptr);
}

void qnMainCanvasOperator::ChangeStage_Undo(const HwUndoCommandPtr& command) {
    const HwUndoCommand& cmd = *command;
    c->SetStageImg(cmd.Value(QStringLiteral("img_bkup")).StringValue());
    c->SetStageMode(cmd.Value(QStringLiteral("mode_bkup")).IntegerValue());
    ShowStage(*c);
    c->Scene().Redraw(false, nullptr);
}

// The shift and the list of top tessels are worked out once, on the first run; a redo applies them
// again without measuring the map anew.
void qnMainCanvasOperator::ChangeStageSize_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const std::int32_t w = cmd.Value(QStringLiteral("arg1")).IntegerValue();
    const std::int32_t h = cmd.Value(QStringLiteral("arg2")).IntegerValue();
    const std::int32_t mode = cmd.Value(QStringLiteral("arg3")).IntegerValue();
    if (!cmd.isRedo) {
        // The old size has to be read before SetStageArea replaces it; the undo builds its
        // rectangle from these two values.
        cmd.Value(QStringLiteral("oWd"), c->StageArea()->width());
        cmd.Value(QStringLiteral("oHt"), c->StageArea()->height());
        // Mode 0 keeps the stage's centre at the new stage's centre, mode 1 the tessels' centre.
        const HwRectPtr centred = mode == 0 ? c->StageArea() : mode == 1 ? c->NodesRect() : nullptr;
        // Going to 1000 by 800 in mode 0 from a stage centred at (400, 300) gives dx = 500 - 400 =
        // 100 and dy = 400 - 300 = 100. Halves are whole numbers, so a width of 1001 also counts
        // as 500. In other modes no shift is recorded.
        if (centred) {
            cmd.Value(QStringLiteral("dx"), w / 2 - centred->xCenter());
            cmd.Value(QStringLiteral("dy"), h / 2 - centred->yCenter());
        }
        const auto& tops = c->RootNode()->Children();
        // The bound is the last index, not a count: three top tessels give 2, an empty map gives
        // -1.
        cmd.Value(QStringLiteral("ndBound"), int(tops.size()) - 1);
        for (std::size_t i = 0; i < tops.size(); ++i)
            cmd.SetEntry(QStringLiteral("ndMov_"), int(i), tops[i]);
    }
    c->SetStageArea(HwRect::New(0, 0, w, h));
    ShowStage(*c);
    MoveTopTessels(*c, cmd, 1);
}

// Sets the old size first, then takes the same shift off the same tessels, so the scroll update
// and redraw at the end see both restored.
void qnMainCanvasOperator::ChangeStageSize_Undo(const HwUndoCommandPtr& command) {
    const HwUndoCommand& cmd = *command;
    c->SetStageArea(HwRect::New(0, 0, cmd.Value(QStringLiteral("oWd")).IntegerValue(),
                                cmd.Value(QStringLiteral("oHt")).IntegerValue()));
    ShowStage(*c);
    MoveTopTessels(*c, cmd, -1);
}
