// DoEvent: the document window's events and the canvas's per-frame work. It keeps the cursor,
// the view and the window size in line with the map, turns dropped files into link tessels
// and asks whether to save before the window closes.
#include "canvas/qnMainCanvas.h"

#include "canvas/qnCanvasShell.h"
#include "canvas/qnMapWindow.h"
#include "canvas/qnTesselEditor.h"
#include "controlbox/qnControlBox.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/HwDictionary.h"
#include "framework/Clock.h"
#include "framework/FolderItem.h"
#include "framework/GetFolderItem.h"
#include "framework/MenuItem.h"
#include "framework/Numbers.h"
#include "framework/ScrollBar.h"
#include "framework/Text.h"
#include "framework/Thread.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"
#include "services/alerts/HwSystem.h"
#include "services/alerts/HwWindow.h"

#include <QCoreApplication>

using framework::TextEquals;
using framework::Variant;

namespace {

// Shared by every canvas: the first activation of any document, and the tick of the last
// "Restore" of any window (a resize soon after it sizes the window to its stage).
bool isInited = false;
std::int32_t restoreTime = 0;

// The hit test takes a rectangle, so a point is given as one that is a single unit wide and high.
HwRectPtr PointRect(std::int32_t x, std::int32_t y) {
    return HwRect::New(x, y, x + 1, y + 1);
}

} // namespace

// Picks the handler by the command's name and silently ignores a name it does not know. The first
// argument matters to two commands only: the dropped items for DropFolderItems and the menu bar
// for EnableMenuItems.
void qnMainCanvas::DoEvent(const QString& command, const Variant& arg1, const Variant& arg2) {
    (void)arg2;
    if (TextEquals(command, u"Activate")) {
        // The flag is set only once a control box was there to initialise, so a canvas without one
        // leaves the work to a later activation.
        if (!isInited && _controlBox) {
            _controlBox->InitOnDocShowed();
            isInited = true;
        }
    } else if (TextEquals(command, u"UpdateCursor")) {
        _UpdateCursor();
    } else if (TextEquals(command, u"DropFolderItems")) {
        _DropFolderItems(arg1);
    } else if (TextEquals(command, u"CancelClose")) {
        _CancelClose();
    } else if (TextEquals(command, u"NextFrame")) {
        _NextFrame();
    } else if (TextEquals(command, u"Resized")) {
        _Resized();
    } else if (TextEquals(command, u"Restore")) {
        // Only notes the time. The resizing that follows is handled by _Resized, which compares
        // its own time with this one.
        restoreTime = framework::Ticks();
    } else if (TextEquals(command, u"EnableMenuItems")) {
        if (auto bar = arg1.ObjectAs<framework::MenuItem>())
            _EnableMenuItems(*bar);
    }
}

void qnMainCanvas::_UpdateCursor() {
    if (!RootNode())
        return;
    if (RootNode()->GetCollideNode(PointRect(eventMouseX, eventMouseY), nullptr))
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}

void qnMainCanvas::_DropFolderItems(const Variant& items) {
    const QPoint at = mapFromGlobal(QCursor::pos());
    // A mouse move at the drop point is run first, because the hit test below reads eventMouseX
    // and eventMouseY and not the cursor itself.
    _DoEvent(QStringLiteral("MouseMove"), at.x(), at.y(), 0);
    const auto dropped = items.ObjectAs<HwDictionary>();
    if (!dropped || !RootNode())
        return;
    const HwRectPtr pt = PointRect(eventMouseX, eventMouseY);
    qnNode* hit = RootNode()->GetCollideNode(pt, nullptr);
    // The node is held by a shared pointer for the whole loop, since the events processed between
    // two files could remove it from the map.
    const qnNodePtr target = hit ? std::static_pointer_cast<qnNode>(hit->shared_from_this()) : nullptr;
    for (int i = 0; i < dropped->Count(); ++i) {
        // The selection is set up again for each file, so that every link goes to the node under
        // the drop and not to whatever the previous insertion left selected. Over empty ground the
        // control box is placed at the drop point instead.
        DoSelect(QStringLiteral("RemoveAll"));
        if (target) {
            DoSelect(QStringLiteral("Add"), target);
        } else if (_controlBox) {
            _controlBox->isShowRootControl = true;
            _controlBox->boxRect = HwRect::New(pt->left, pt->top, pt->right, pt->bottom);
        }
        const auto file = dropped->ValueAt(i).ObjectAs<framework::FolderItem>();
        if (!file)
            continue;
        const auto again = framework::GetFolderItem(file->AbsolutePath());
        if (!again)
            continue;
        DoControl(QStringLiteral("InsertDataTessel"), QStringLiteral("link") + QChar(0) + again->URLPath());
        // Lets waiting events run between files, so a long drop does not freeze the window.
        QCoreApplication::processEvents();
    }
}

void qnMainCanvas::_CancelClose() {
    qnAppContext& app = qnAppContext::Instance();
    qnTesselEditor* editor = qnCanvasShell::Instance().EditWindow();
    // Only an editor opened over this window is finished, and before isModified is read, so a
    // change that it hands back still counts.
    if (editor && _docWin && editor->DocWindow() == _docWin)
        editor->Finish();
    // HwResult carries the answer: true stops the close, false lets it go on. It is reset first
    // because an unmodified or reverting document, and the choice not to save, leave it untouched.
    HwSystem::HwResult = false;
    if (_operator && _operator->isModified && !_document.IsReverting()) {
        const QString message = QStringLiteral("閉じる前に書類の変更内容を保存しますか？");
        const QString explanation = QStringLiteral("保存しないと、変更した内容は失われます。");
        // A _closeQuestion that is set replaces the dialog. It must answer with the exact text of
        // one of the buttons, as the answer is compared with those texts.
        const QString answer =
            _closeQuestion
                ? _closeQuestion()
                : HwWindow::HwDialogWithin(GetWindow(), message, explanation, QStringLiteral("保存する"),
                                           QStringLiteral("キャンセル"), QStringLiteral("保存しない"), 0);
        // A save that does not succeed stops the close, so the changes are not lost with the
        // window.
        if (answer == QStringLiteral("保存する"))
            HwSystem::HwResult = !_SaveBeforeClose();
        else if (answer == QStringLiteral("キャンセル"))
            HwSystem::HwResult = true;
    }
    if (HwSystem::HwResult.BooleanValue())
        app.DoEvent(QStringLiteral("CancelClose.Canceled"));
}

void qnMainCanvas::_NextFrame() {
    // A tick that a cooperative thread's event turn delivers waits for the next one: the
    // selection's update below would give that thread's turn away from inside the turn.
    if (framework::Thread::Current())
        return;
    // Whiteboard mode gets its tick before the checks below, so it runs even while another control
    // has the focus.
    if (_docWin)
        _docWin->DoFullscreen(QStringLiteral("NextFrame"), {});
    const QWidget* holder = window();
    // focusWidget() is the window's own focus child, which it keeps while inactive. The view
    // therefore rests while, for example, a text field of the same window is in use.
    if (!RootNode() || !drawArea || !holder || holder->focusWidget() != this)
        return;
    const HwRectPtr all = RootNode()->GetBounds(true);
    bool changed = all && _stage.FollowNodes(*all);
    if (!SelNodes().empty()) {
        const HwRectPtr box = SelNodes().back()->GetNodeBounds(true)->GetInflate(5, 5);
        // The last selected node decides, with a margin of 5. Observe is asked first, and the view
        // is scrolled only when it answers true for this box, not at every tick.
        if (box->Observe(_oInts, kOldSelectionBox) && ScrollToShow(*drawArea, *box))
            changed = true;
    }
    if (changed) {
        DoScroll(QStringLiteral("Update"));
        DoSelect(QStringLiteral("Update"));
    }
}

// Repeats the arithmetic of _Resized: the right and bottom edges are converted to whole numbers,
// not the sizes. Another way of rounding could differ by one and report a mismatch for a view that
// fits. Without a view there is nothing to correct, hence true.
bool qnMainCanvas::_ViewFitsControl() const {
    if (!drawArea)
        return true;
    return drawArea->width() ==
               framework::ToInt32(drawArea->left + Width() / _view.Zoom()) - drawArea->left &&
           drawArea->height() == framework::ToInt32(drawArea->top + Height() / _view.Zoom()) - drawArea->top;
}

void qnMainCanvas::_Resized() {
    if (!isWorking || !drawArea)
        return;
    const std::int32_t left = drawArea->left;
    const std::int32_t top = drawArea->top;
    // The top left corner stays and the other two edges follow the zoom: a control 800 wide at
    // zoom 2.0 with left at 100 shows the map from 100 to 500.
    drawArea = HwRect::New(left, top, framework::ToInt32(left + Width() / _view.Zoom()),
                           framework::ToInt32(top + Height() / _view.Zoom()));
    DoScroll(QStringLiteral("Update"));
    Redraw(false, nullptr);
    // The window is sized to its stage only within 20 ticks of a "Restore", and not while it is
    // maximised or full screen, where its size is not the document's to set.
    if (!_docWin || framework::Ticks() >= restoreTime + 20 || _docWin->isMaximized() || _docWin->FullScreen())
        return;
    // The scroll bars take their room from the window, so their thickness is added; a missing bar
    // adds nothing.
    _docWin->SetWidth(StageArea()->width() + (_docWin->ScrollBar1() ? _docWin->ScrollBar1()->Width() : 0));
    _docWin->SetHeight(StageArea()->height() + (_docWin->ScrollBar2() ? _docWin->ScrollBar2()->Height() : 0));
}
