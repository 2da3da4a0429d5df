// DoEdit: the floating editor bound to one tessel of this canvas. Opening fills the editor and
// shows it at the tessel's text; the end of the edit writes the typed texts into the tessel and
// completes the undo command that records them.
#include "canvas/qnMainCanvas.h"

#include "canvas/qnCanvasShell.h"
#include "canvas/qnMapWindow.h"
#include "canvas/qnTesselEditor.h"
#include "edit/HwUndoCommand.h"
#include "edit/qnMainCanvasOperator.h"
#include "framework/Text.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"
#include "services/callbacks/HwCallback.h"
#include "services/editfield/HwEditField.h"

using framework::TextEquals;
using framework::Variant;

void qnMainCanvas::DoEdit(const QString& mode, const qnNodePtr& tessel, const Variant& command,
                          const Variant& option) {
    (void)option;
    qnCanvasShell& shell = qnCanvasShell::Instance();
    const bool isTitle = TextEquals(mode, u"Tessel");
    if (isTitle || TextEquals(mode, u"Note")) {
        if (!tessel)
            return;
        if (!shell.EditWindow())
            qnAppContext::Instance().DoEditWin(QStringLiteral("Open"));
        qnTesselEditor& editor = *shell.EditWindow();
        // An edit still open ends first, so that what was typed there is kept.
        if (const HwCallbackPtr previous = editor.TakeEditCallback())
            previous->Callback({});

        const HwRectPtr inner = tessel->GetInnerBounds(true);
        const auto at = GetScreenXY(inner->left, inner->top + tessel->LayoutHeights()[1]);
        const HwCallbackListenerPtr self(std::shared_ptr<void>(), static_cast<HwCallbackListener*>(this));
        editor.SetEditCallback(
            std::make_shared<HwCallback>(self, QStringLiteral("EditTessel"), Variant(tessel), command));
        editor.ef(0)->setText(tessel->text);
        editor.ef(1)->setText(tessel->note);
        editor.DoExpand(QStringLiteral("Set"), isTitle ? !tessel->note.isEmpty() : true);
        if (_docWin)
            editor.SetMenuBarVisible(_docWin->MenuBarVisible());
        // The document window's coordinates: the canvas's place in it plus the point.
        // The document window's coordinates (the screen's without one): the canvas's place in it
        // plus the point.
        const QPoint point(at[0], at[1]);
        const QPoint inWindow = _docWin ? mapTo(_docWin, point) : mapToGlobal(point);
        editor.Show(inWindow.x(), inWindow.y(), _docWin);
        editor.DoField(QStringLiteral("SetFocus"), isTitle ? 0 : 1);
        return;
    }
    if (!TextEquals(mode, u"Finish") || !shell.EditWindow())
        return;
    qnTesselEditor& editor = *shell.EditWindow();
    const auto undo = _operator ? command.ObjectAs<HwUndoCommand>() : nullptr;
    if (tessel && tessel->ParentNode()) {
        tessel->text = editor.ef(0)->text();
        tessel->note = editor.ef(1)->text();
        tessel->Update(0);
        // The edit's command pushes the neighbours clear itself, so that its undo puts them back.
        if (!undo)
            tessel->Arrange(false, false);
    }
    if (undo) {
        undo->Value(QStringLiteral("isInputFinished"), true);
        _operator->Execute(QStringLiteral("Redo"), undo);
    }
    DoSelect(QStringLiteral("Update"));
}

void qnMainCanvas::_ForgetEditor() {
    // The editor's callback refers to this canvas without owning it: an edit open here ends
    // before the canvas goes.
    qnTesselEditor* editor = qnCanvasShell::Instance().EditWindow();
    if (!editor || !editor->EditCallback())
        return;
    const auto tessel = editor->EditCallback()->Argument(0).ObjectAs<qnNode>();
    if (tessel && tessel->MainCanvas() == this)
        editor->Finish();
}
