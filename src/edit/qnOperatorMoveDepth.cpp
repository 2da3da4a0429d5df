// The MoveDepth command: gives the selected branches a new parent, or copies them under it, by
// way of the tessel XML. Without the copy option the old tessels leave their parents and the
// command keeps them for the undo.
#include "edit/qnMainCanvasOperator.h"
#include "edit/qnOperatorSupport.h"
#include "framework/Numbers.h"

using namespace qnOperatorSupport;

void qnMainCanvasOperator::MoveDepth_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const qnNodePtr newParent = NodeOf(cmd.Value(QStringLiteral("arg1")));
    const bool isCopy = cmd.Value(QStringLiteral("arg2")).BooleanValue();
    std::int32_t ox = 0;
    std::int32_t oy = 0;
    const QString offset = cmd.Value(QStringLiteral("arg3")).StringValue();
    if (offset.contains(QLatin1Char(','))) {
        const QStringList fields = offset.split(QLatin1Char(','));
        ox = framework::ToInt32(framework::Val(fields[0]));
        oy = framework::ToInt32(framework::Val(fields[1]));
    }
    const bool toRoot = newParent == c->RootNode();

    // The copies are all taken before any tessel is removed or added.
    std::vector<framework::XmlNodePtr> copies;
    // Placing the new tessels under a tessel may push its neighbours aside.
    Positions before;
    if (!cmd.isRedo) {
        before.AddSubtree(newParent->Top());
        const std::vector<qnNodePtr> targets = RecordBranches(*c, cmd, QStringLiteral("ndMov_"));
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const qnNodePtr& t = targets[i];
            framework::XmlNodePtr copy = t->XmlGet(nullptr);
            cmd.SetEntry(QStringLiteral("ndPar_"), int(i), t->ParentNode()->SharedNode());
            if (toRoot) {
                const HwRectPtr box = t->GetNodeBounds(true);
                copy->SetAttribute(QStringLiteral("x"), QString::number(ox + box->xCenter()));
                copy->SetAttribute(QStringLiteral("y"), QString::number(oy + box->yCenter()));
            }
            copies.push_back(copy);
        }
    }
    SelectNone(*c);
    const int bound = cmd.Bound();
    for (int i = 0; i <= bound; ++i) {
        if (!isCopy) {
            const qnNodePtr t = NodeEntry(cmd, QStringLiteral("ndMov_"), i);
            qnNode& parent = *t->ParentNode();
            // Kept so that undo gives the tessel back its place among its siblings.
            cmd.SetEntry(QStringLiteral("ndIdx_"), i, ChildIndex(parent, *t));
            parent.NodeRemove(t);
        }
        qnNodePtr added;
        if (!cmd.isRedo) {
            added = newParent->XmlAdd(copies[std::size_t(i)], toRoot ? 0 : 1);
            cmd.SetEntry(QStringLiteral("ndNew_"), i, added);
        } else {
            added = NodeEntry(cmd, QStringLiteral("ndNew_"), i);
            newParent->NodeAdd(added, nullptr);
        }
        SelectAdd(*c, added);
        Yield();
    }
    RecordOrRestorePushed(*c, cmd, before);
    FinishTreeChange(*c);
}

void qnMainCanvasOperator::MoveDepth_Undo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const bool isCopy = cmd.Value(QStringLiteral("arg2")).BooleanValue();
    SelectNone(*c);
    const int bound = cmd.Bound();
    // The last moved first, so that every tessel finds its old siblings as they stood when it left.
    for (int i = bound; i >= 0; --i) {
        const qnNodePtr added = NodeEntry(cmd, QStringLiteral("ndNew_"), i);
        added->ParentNode()->NodeRemove(added);
        if (isCopy)
            continue;
        const qnNodePtr t = NodeEntry(cmd, QStringLiteral("ndMov_"), i);
        const qnNodePtr parent = NodeEntry(cmd, QStringLiteral("ndPar_"), i);
        parent->NodeInsert(t, cmd.Entry(QStringLiteral("ndIdx_"), i).IntegerValue());
        parent->Update(1);
        Yield();
    }
    if (!isCopy) {
        for (int i = 0; i <= bound; ++i)
            SelectAdd(*c, NodeEntry(cmd, QStringLiteral("ndMov_"), i));
    }
    RestorePushed(*c, cmd, false);
    FinishTreeChange(*c);
}
