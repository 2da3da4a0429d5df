// The Align command: lines up two or more selected branches in a column ("Normal"), on the
// leftmost left or rightmost right edge ("Left", "Right"), or with equal vertical gaps
// ("Vertical"). Each target's shift is recorded; undo shifts back by exactly as much.
#include "edit/qnMainCanvasOperator.h"
#include "edit/qnOperatorSupport.h"
#include "framework/Numbers.h"
#include "framework/Text.h"

#include <algorithm>
#include <cmath>

using namespace qnOperatorSupport;
using framework::TextEquals;
using framework::Variant;

namespace {

struct Target {
    qnNodePtr node;
    HwRectPtr box;
};

void Record(HwUndoCommand& cmd, int i, const qnNodePtr& node, const Variant& dx, const Variant& dy) {
    cmd.SetEntry(QStringLiteral("ndMov_"), i, node);
    cmd.SetEntry(QStringLiteral("dx_"), i, dx);
    cmd.SetEntry(QStringLiteral("dy_"), i, dy);
}

// Stacks the targets under the topmost, in the order of their centres, spaceY apart.
void CaptureColumn(HwUndoCommand& cmd, std::vector<Target> targets, std::int32_t spaceY) {
    std::stable_sort(targets.begin(), targets.end(),
                     [](const Target& a, const Target& b) { return a.box->yCenter() < b.box->yCenter(); });
    const bool alignRight = targets.front().node->IsReverse();
    Record(cmd, 0, targets.front().node, 0, 0);
    HwRectPtr prev = targets.front().box;
    for (std::size_t i = 1; i < targets.size(); ++i) {
        const HwRectPtr& box = targets[i].box;
        const std::int32_t dx = alignRight ? prev->right - box->right : prev->left - box->left;
        const std::int32_t dy = prev->top + prev->height() + spaceY - box->top;
        const HwRectPtr placed = box->GetOffset(dx, dy);
        Record(cmd, int(i), targets[i].node, placed->xCenter() - box->xCenter(),
               placed->yCenter() - box->yCenter());
        prev = placed;
    }
}

void CaptureEdge(HwUndoCommand& cmd, const std::vector<Target>& targets, bool right) {
    std::int32_t edge = right ? targets.front().box->right : targets.front().box->left;
    for (const Target& t : targets)
        edge = right ? std::max(edge, t.box->right) : std::min(edge, t.box->left);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const HwRectPtr box = targets[i].node->GetNodeBounds(true);
        const double halfWidth = std::floor(box->width() / 2.0);
        const double dx = right ? (edge - halfWidth) - box->xCenter() : (edge + halfWidth) - box->xCenter();
        Record(cmd, int(i), targets[i].node, dx, 0);
    }
}

// Spreads the targets between the first and the last by top, with equal gaps.
void CaptureSpread(HwUndoCommand& cmd, std::vector<Target> targets) {
    std::stable_sort(targets.begin(), targets.end(),
                     [](const Target& a, const Target& b) { return a.box->top < b.box->top; });
    const int gaps = int(targets.size()) - 1;
    double heights = 0;
    for (const Target& t : targets)
        heights += t.box->height();
    const std::int32_t top0 = targets.front().box->top;
    const std::int32_t lastBottom = targets.back().box->top + targets.back().box->height();
    const double gap = gaps > 0 ? (lastBottom - top0 - heights) / gaps : 0.0;
    std::int32_t y = top0;
    for (int i = 0; i <= gaps; ++i) {
        const std::int32_t height = targets[std::size_t(i)].box->height();
        const HwRectPtr box = targets[std::size_t(i)].node->GetNodeBounds(true);
        Record(cmd, i, targets[std::size_t(i)].node, 0, (y + height / 2.0) - box->yCenter());
        y = framework::ToInt32(y + height + gap);
    }
}

// Shifts every recorded target by its recorded shift, times sign.
void Shift(const HwUndoCommand& cmd, int sign) {
    const int bound = cmd.Bound();
    for (int i = 0; i <= bound; ++i) {
        const qnNodePtr t = NodeEntry(cmd, QStringLiteral("ndMov_"), i);
        t->x += sign * cmd.Entry(QStringLiteral("dx_"), i).IntegerValue();
        t->y += sign * cmd.Entry(QStringLiteral("dy_"), i).IntegerValue();
    }
}

} // namespace

void qnMainCanvasOperator::Align_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    if (!cmd.isRedo) {
        // With fewer than two selected, nothing is captured and nothing moves.
        if (c->SelNodes().size() < 2)
            return;
        std::vector<Target> targets;
        for (const qnNodePtr& t : c->_RemoveDupNodes(c->SelNodes()))
            targets.push_back({t, t->GetNodeBounds(true)});
        cmd.Value(QStringLiteral("ndBound"), int(targets.size()) - 1);
        const QString mode = cmd.Value(QStringLiteral("arg1")).StringValue();
        if (TextEquals(mode, u"Normal"))
            CaptureColumn(cmd, targets, c->HostSpaceY());
        else if (TextEquals(mode, u"Left") || TextEquals(mode, u"Right"))
            CaptureEdge(cmd, targets, TextEquals(mode, u"Right"));
        else if (TextEquals(mode, u"Vertical"))
            CaptureSpread(cmd, targets);
        else
            cmd.Value(QStringLiteral("ndBound"), -1); // an unknown mode moves nothing
    }
    // A command that captured nothing leaves the document and the selection as they are.
    if (cmd.Value(QStringLiteral("ndBound")).IsNil())
        return;
    SelectNone(*c);
    Shift(cmd, 1);
    UpdateScene(*c);
    const int bound = cmd.Bound();
    for (int i = 0; i <= bound; ++i)
        SelectAdd(*c, NodeEntry(cmd, QStringLiteral("ndMov_"), i));
    SelectUpdate(*c);
}

void qnMainCanvasOperator::Align_Undo(const HwUndoCommandPtr& command) {
    const HwUndoCommand& cmd = *command;
    if (cmd.Value(QStringLiteral("ndBound")).IsNil())
        return;
    SelectNone(*c);
    Shift(cmd, -1);
    const int bound = cmd.Bound();
    for (int i = 0; i <= bound; ++i)
        SelectAdd(*c, NodeEntry(cmd, QStringLiteral("ndMov_"), i));
    FinishTreeChange(*c);
}
