// DoEdit: the floating editor bound to one tessel of this canvas. Opening fills the editor and
// shows it at the tessel's text; the end of the edit writes the typed texts into the tessel and
// completes the undo command that records them.
#include "canvas/qnMainCanvas.h"

#include "canvas/qnCanvasShell.h"
#include "canvas/qnMainCanvasGestures.h"
#include "canvas/qnMapWindow.h"
#include "canvas/qnTesselEditor.h"
#include "edit/HwUndoCommand.h"
#include "edit/qnMainCanvasOperator.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"
#include "services/callbacks/HwCallback.h"
#include "services/editfield/HwEditField.h"

#include <algorithm>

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

        const HwCallbackListenerPtr self(std::shared_ptr<void>(), static_cast<HwCallbackListener*>(this));
        editor.SetEditCallback(
            std::make_shared<HwCallback>(self, QStringLiteral("EditTessel"), Variant(tessel), command));
        editor.ef(0)->setText(tessel->text);
        editor.ef(1)->setText(tessel->note);
        editor.DoExpand(QStringLiteral("Set"), isTitle ? !tessel->note.isEmpty() : true);
        if (_docWin)
            editor.SetMenuBarVisible(_docWin->MenuBarVisible());
        const QPoint place = _EditorPlace(*tessel, editor.frameGeometry().size());
        editor.Show(place.x(), place.y(), _docWin);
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
    // The view follows the tessel as typed, which may have grown past its edge.
    if (tessel && tessel->ParentNode())
        _ScrollToShowNow(*tessel->GetNodeBounds(true)->GetInflate(5, 5));
    DoSelect(QStringLiteral("Update"));
}

QPoint qnMainCanvas::_EditorPlace(const qnNode& tessel, QSize editor) {
    // The view comes to the tessel and to the editor's place before the editor is placed: at
    // the next frame the view would scroll to the new selection and leave the editor behind.
    const HwRectPtr inner = tessel.GetInnerBounds(true);
    const std::int32_t top = inner->top + tessel.LayoutHeights()[1];
    const double zoom = _view.Zoom();
    const HwRectPtr box = tessel.GetNodeBounds(true)->GetInflate(5, 5);
    HwRectPtr wanted =
        box->GetUnion(HwRect::New(inner->left, top, framework::ToInt32(inner->left + editor.width() / zoom),
                                  framework::ToInt32(top + editor.height() / zoom)));
    if (drawArea && (wanted->width() > drawArea->width() || wanted->height() > drawArea->height()))
        wanted = box;
    _ScrollToShowNow(*wanted);

    const auto at = GetScreenXY(inner->left, top);
    // The document window's coordinates (the screen's without one).
    const QPoint point(at[0], at[1]);
    QPoint place = _docWin ? mapTo(_docWin, point) : mapToGlobal(point);
    // Where the scroll range ends before the editor does, the editor moves in over its tessel.
    const QPoint origin = _docWin ? mapTo(_docWin, QPoint(0, 0)) : mapToGlobal(QPoint(0, 0));
    if (editor.width() <= width())
        place.setX(std::clamp(place.x(), origin.x(), origin.x() + width() - editor.width()));
    if (editor.height() <= height())
        place.setY(std::clamp(place.y(), origin.y(), origin.y() + height() - editor.height()));
    return place;
}

void qnMainCanvas::_ScrollToShowNow(const HwRect& wanted) {
    if (!drawArea || !RootNode() || !root)
        return;
    // The scene's bounds take in a tessel that was just made or has just grown.
    root->Update(0);
    const bool rangeChanged = _stage.FollowNodes(*RootNode()->GetBounds(true));
    if (!ScrollToShow(*drawArea, wanted) && !rangeChanged)
        return;
    DoScroll(QStringLiteral("Update"));
    DoSelect(QStringLiteral("Update"));
    Redraw(false, nullptr);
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
