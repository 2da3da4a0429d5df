// The Add command: one new, empty tessel, with the floating editor opened on it.
#include "edit/qnMainCanvasOperator.h"
#include "edit/qnOperatorSupport.h"

using namespace qnOperatorSupport;

// The first run chooses the place by arg1. Mode 0 puts the tessel under the root at arg2, arg3;
// mode 1 gives it the parent of the first selected tessel, with that tessel as neighbour; mode 2
// makes it a child of the first selected tessel, with the last child as neighbour. With nothing
// selected, modes 1 and 2 fall back to the root.
void qnMainCanvasOperator::Add_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const std::int32_t mode = cmd.Value(QStringLiteral("arg1")).IntegerValue();
    qnNodePtr parent;
    qnNodePtr newNode;
    qnNodePtr nextTo;
    if (!cmd.isRedo) {
        parent = c->RootNode();
        newNode = qnNode::New();
        if (mode == 0) {
            newNode->x = cmd.Value(QStringLiteral("arg2")).IntegerValue();
            newNode->y = cmd.Value(QStringLiteral("arg3")).IntegerValue();
        } else if (mode == 1) {
            if (!c->SelNodes().empty()) {
                nextTo = c->SelNodes().front();
                parent = nextTo->ParentNode()->SharedNode();
            }
        } else if (mode == 2) {
            if (!c->SelNodes().empty())
                parent = c->SelNodes().front();
            if (!parent->Children().empty())
                nextTo = parent->Children().back();
        }
        // Later runs attach this same tessel object again, so commands recorded after this one
        // that refer to it still find it in the tree.
        cmd.Value(QStringLiteral("ndNextTo"), nextTo);
        cmd.Value(QStringLiteral("ndNew"), newNode);
        cmd.Value(QStringLiteral("ndParent"), parent);
    } else {
        parent = NodeOf(cmd.Value(QStringLiteral("ndParent")));
        newNode = NodeOf(cmd.Value(QStringLiteral("ndNew")));
        nextTo = NodeOf(cmd.Value(QStringLiteral("ndNextTo")));
    }
    // A new child of a collapsed tessel would start hidden.
    parent->isHideChildren = false;
    if (!cmd.isRedo) {
        // Placing the new tessel may push its neighbours aside; undo puts them back.
        Positions before;
        // Has to be taken before NodeAdd, which may already move the neighbours.
        before.AddSubtree(parent->Top());
        parent->NodeAdd(newNode, nextTo);
        RecordPushed(cmd, before);
    } else {
        parent->NodeAdd(newNode, nextTo);
        RestorePushed(*c, cmd, true);
    }
    SelectNone(*c);
    SelectAdd(*c, newNode);
    SelectUpdate(*c);
    if (!cmd.isRedo) {
        c->Scene().Redraw(false, nullptr);
        c->DoEdit(QStringLiteral("Tessel"), newNode, {});
    }
}

// Selects the recorded neighbour, or else the parent unless that is the root. Undoing mode 2 on a
// tessel that had children therefore selects its former last child, not the tessel itself. The
// parent is read before NodeRemove detaches the new tessel.
void qnMainCanvasOperator::Add_Undo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const qnNodePtr newNode = NodeOf(cmd.Value(QStringLiteral("ndNew")));
    SelectNone(*c);
    if (const qnNodePtr nextTo = NodeOf(cmd.Value(QStringLiteral("ndNextTo"))))
        SelectAdd(*c, nextTo);
    else if (newNode->ParentNode() && newNode->ParentNode() != c->RootNode().get())
        SelectAdd(*c, newNode->ParentNode()->SharedNode());
    newNode->ParentNode()->NodeRemove(newNode);
    RestorePushed(*c, cmd, false);
    SelectUpdate(*c);
}
