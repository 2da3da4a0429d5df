// The Input command: makes typing a tessel's title and note undoable. Its first run records the
// old strings and opens the floating editor; the editor's finish runs it once more to record
// the new strings; undo and redo then set the strings directly.
#include "edit/qnMainCanvasOperator.h"
#include "edit/qnOperatorSupport.h"

using namespace qnOperatorSupport;

namespace {

const QString kNode = QStringLiteral("nd");
const QString kOldText = QStringLiteral("oldText");
const QString kOldNote = QStringLiteral("oldNote");
const QString kNewText = QStringLiteral("newText");
const QString kNewNote = QStringLiteral("newNote");
const QString kFinished = QStringLiteral("isInputFinished");
// Set once the finish run has recorded the new strings; until then a redo keeps the strings
// the tessel has instead of blanking them.
const QString kRecorded = QStringLiteral("isInputRecorded");

} // namespace

void qnMainCanvasOperator::Input_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    if (!cmd.isRedo) {
        qnNodePtr t = NodeOf(cmd.Value(QStringLiteral("arg2")));
        if (!t && c->SelNodes().size() == 1)
            t = c->SelNodes().front();
        if (!t)
            return;
        cmd.Value(kNode, t);
        cmd.Value(kOldText, t->text);
        cmd.Value(kOldNote, t->note);
        cmd.Value(kNewText, QString());
        cmd.Value(kNewNote, QString());
        c->DoEdit(cmd.Value(QStringLiteral("arg1")).StringValue(), t, command);
        return;
    }
    // A command whose first run found no tessel changes nothing, however often it is redone.
    const qnNodePtr t = NodeOf(cmd.Value(kNode));
    if (!t)
        return;
    if (cmd.Value(kFinished).BooleanValue()) {
        cmd.Value(kFinished, {});
        cmd.Value(kNewText, t->text);
        cmd.Value(kNewNote, t->note);
        cmd.Value(kRecorded, true);
        // The tessel as typed pushes its neighbours clear; undo puts them back.
        Positions before;
        before.AddTreeOf(t);
        PushClear(*t);
        RecordPushed(cmd, before);
        return;
    }
    if (cmd.Value(kRecorded).BooleanValue()) {
        t->text = cmd.Value(kNewText).StringValue();
        t->note = cmd.Value(kNewNote).StringValue();
    }
    t->Update(0);
    RestorePushed(*c, cmd, true);
    SelectUpdate(*c);
}

void qnMainCanvasOperator::Input_Undo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const qnNodePtr t = NodeOf(cmd.Value(kNode));
    if (!t)
        return;
    // The places recorded at the finish are those of the typed text, before the push: they come
    // back first, and the old text then shifts the tessel back as the typing shifted it.
    RestorePushed(*c, cmd, false);
    t->text = cmd.Value(kOldText).StringValue();
    t->note = cmd.Value(kOldNote).StringValue();
    t->Update(0);
    SelectUpdate(*c);
}
