// The Delete command: the selected branches leave the map, the gap each leaves in a tree branch
// closes, and the next tessel is selected. Undo puts the same tessels back where they were.
#include "edit/qnMainCanvasOperator.h"
#include "edit/qnOperatorSupport.h"

using namespace qnOperatorSupport;

namespace {

// The tessel to select once t alone is deleted.
qnNodePtr NextSelection(const qnEditHost& canvas, const qnNodePtr& t) {
    qnNode& parent = *t->ParentNode();
    const int n = ChildIndex(parent, *t);
    if (n > 0) {
        if (t->IsTopNode())
            return canvas.NodeGetAround(t, QStringLiteral("North"), canvas.RootNode());
        return parent.Children()[std::size_t(n - 1)];
    }
    if (parent.Children().size() > 1)
        return parent.Children()[1];
    return &parent == canvas.RootNode().get() ? nullptr : parent.SharedNode();
}

// Moves the siblings beyond t on its side of the parent's origin towards it by t's height, so
// that the branch has no gap; on the first run records every sibling visited and where it was.
void CloseGap(HwUndoCommand& cmd, const qnNode& t, std::int32_t spaceY) {
    if (t.IsTopNode() || t.ParentNode() == t.Top())
        return;
    const std::int32_t shift = t.GetNodeBounds(false)->height() + spaceY;
    for (const auto& s : t.ParentNode()->Children()) {
        if (s->IsReverse() != t.IsReverse())
            continue;
        if (!cmd.isRedo) {
            const int k = cmd.Bound(QStringLiteral("ndMovCnt")) + 1;
            cmd.Value(QStringLiteral("ndMovCnt"), k);
            cmd.SetEntry(QStringLiteral("ndMov_"), k, s);
            cmd.SetEntry(QStringLiteral("ndX_"), k, s->x);
            cmd.SetEntry(QStringLiteral("ndY_"), k, s->y);
        }
        if (t.y < 0 && s->y < t.y)
            s->y += shift;
        else if (t.y >= 0 && s->y > t.y)
            s->y -= shift;
    }
}

} // namespace

void qnMainCanvasOperator::Delete_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    if (!cmd.isRedo) {
        const std::vector<qnNodePtr> targets = RecordBranches(*c, cmd, QStringLiteral("ndDel_"));
        const int bound = int(targets.size()) - 1;
        for (int i = 0; i <= bound; ++i)
            cmd.SetEntry(QStringLiteral("ndPar_"), i, targets[std::size_t(i)]->ParentNode()->SharedNode());
        cmd.Value(QStringLiteral("ndSel"), bound == 0 ? NextSelection(*c, targets.front()) : nullptr);
    }
    const int bound = cmd.Bound();
    if (bound < 0)
        return;
    for (int i = 0; i <= bound; ++i) {
        const qnNodePtr t = NodeEntry(cmd, QStringLiteral("ndDel_"), i);
        CloseGap(cmd, *t, c->HostSpaceY());
        qnNode& parent = *t->ParentNode();
        // Kept so that undo gives the tessel back its place among its siblings.
        cmd.SetEntry(QStringLiteral("ndIdx_"), i, ChildIndex(parent, *t));
        parent.NodeRemove(t);
        Yield();
    }
    UpdateScene(*c);
    SelectNone(*c);
    if (const qnNodePtr next = NodeOf(cmd.Value(QStringLiteral("ndSel"))))
        SelectAdd(*c, next);
    SelectUpdate(*c);
    c->DoEvent(QStringLiteral("UpdateCursor"), {}, {});
}

void qnMainCanvasOperator::Delete_Undo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    SelectNone(*c);
    const int bound = cmd.Bound();
    // The last removed first, so that every tessel finds its siblings as they stood when it left.
    for (int i = bound; i >= 0; --i) {
        const qnNodePtr t = NodeEntry(cmd, QStringLiteral("ndDel_"), i);
        const qnNodePtr parent = NodeEntry(cmd, QStringLiteral("ndPar_"), i);
        parent->NodeInsert(t, cmd.Entry(QStringLiteral("ndIdx_"), i).IntegerValue());
        Yield();
    }
    for (int i = 0; i <= bound; ++i)
        SelectAdd(*c, NodeEntry(cmd, QStringLiteral("ndDel_"), i));
    if (!cmd.Value(QStringLiteral("ndMovCnt")).IsNil()) {
        for (int k = cmd.Bound(QStringLiteral("ndMovCnt")); k >= 0; --k) {
            const qnNodePtr s = NodeEntry(cmd, QStringLiteral("ndMov_"), k);
            s->x = cmd.Entry(QStringLiteral("ndX_"), k).IntegerValue();
            s->y = cmd.Entry(QStringLiteral("ndY_"), k).IntegerValue();
        }
    }
    FinishTreeChange(*c);
}
