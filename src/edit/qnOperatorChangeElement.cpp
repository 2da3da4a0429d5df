// The ChangeElement command: one element property (an element name, optionally "." and a
// property name) set on one target tessel or on every selected tessel.
#include "edit/qnMainCanvasOperator.h"
#include "edit/qnOperatorSupport.h"

using namespace qnOperatorSupport;

void qnMainCanvasOperator::ChangeElement_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const QString path = cmd.Value(QStringLiteral("arg1")).StringValue();
    const framework::Variant value = cmd.Value(QStringLiteral("arg2"));
    const qnNodePtr target = NodeOf(cmd.Value(QStringLiteral("arg3")));
    // From the first run on the target stands first in the list; the operand is let go.
    cmd.Value(QStringLiteral("arg3"), {});
    Positions before;
    if (!cmd.isRedo) {
        cmd.Value(QStringLiteral("hasTarget"), target != nullptr);
        const std::vector<qnNodePtr> list = target ? std::vector<qnNodePtr>{target} : c->SelNodes();
        RecordTessels(
            cmd, list, QStringLiteral("propBkup_"), [&](qnNode& t) { return t.Elements->GetaProp(path); },
            before);
    }
    // A click on an element of a tessel leaves the selection as it was.
    const bool keepSelection = !cmd.isRedo && cmd.Value(QStringLiteral("hasTarget")).BooleanValue();
    if (!keepSelection)
        SelectNone(*c);
    const QString text = value.StringValue();
    ForEachRecorded(cmd, QStringLiteral("nd_"), [&](int, const qnNodePtr& t) {
        t->Elements->SetaProp(path, text);
        t->Update(0);
        if (!keepSelection)
            SelectAdd(*c, t);
    });
    PushClearOrRestore(*c, cmd, before);
    SelectUpdate(*c);
}

void qnMainCanvasOperator::ChangeElement_Undo(const HwUndoCommandPtr& command) {
    const HwUndoCommand& cmd = *command;
    const QString path = cmd.Value(QStringLiteral("arg1")).StringValue();
    SelectNone(*c);
    ForEachRecorded(cmd, QStringLiteral("nd_"), [&](int i, const qnNodePtr& t) {
        t->Elements->SetaProp(path, cmd.Entry(QStringLiteral("propBkup_"), i).StringValue());
        t->Update(0);
        SelectAdd(*c, t);
    });
    RestorePushed(*c, cmd, false);
    SelectUpdate(*c);
}
