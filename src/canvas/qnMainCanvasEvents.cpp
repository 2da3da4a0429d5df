// The canvas control's own events and the callbacks the canvas listens to: each hands over to
// one of the canvas's dispatchers. The only work done here is keeping the pointer in view
// while the button is held.
#include "canvas/qnMainCanvas.h"

#include "framework/Text.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"

#include <QEvent>

using framework::TextEquals;
using framework::Variant;

bool qnMainCanvas::OnMouseDown(std::int32_t, std::int32_t, const HwSpritePtr& sprite) {
    SetFocus();
    if (sprite)
        return false;
    DoSelect(QStringLiteral("DragSelBox"), QStringLiteral("StartDrag"));
    return true;
}

void qnMainCanvas::OnMouseDrag(std::int32_t, std::int32_t, const HwSpritePtr& sprite) {
    const HwRectPtr box = HwRect::New(eventMouseX - 8, eventMouseY - 8, eventMouseX + 8, eventMouseY + 8);
    if (box->Observe(_oInts, kOldDragBox) && drawArea && ScrollToShow(*drawArea, *box))
        DoScroll(QStringLiteral("Update"));
    if (!sprite)
        DoSelect(QStringLiteral("DragSelBox"), QStringLiteral("Dragging"));
}

void qnMainCanvas::OnMouseUp(std::int32_t, std::int32_t, const HwSpritePtr& sprite) {
    if (!sprite)
        DoSelect(QStringLiteral("DragSelBox"), QStringLiteral("FinishDrag"));
}

bool qnMainCanvas::OnCancelEvent(const QString& eventName) {
    if (TextEquals(eventName, u"MouseDown")) {
        qnAppContext::Instance().DoEditWin(QStringLiteral("Finish"));
        DoBalloon(QStringLiteral("Hide"), QString(), nullptr, QString(), 0);
    }
    return false;
}

void qnMainCanvas::OnNextFrame() {
    DoEvent(QStringLiteral("NextFrame"), {}, {});
}

bool qnMainCanvas::Event_KeyDown(const QString& key) {
    return DoKeyDown(key);
}

bool qnMainCanvas::Event_MouseWheel(int, int, int deltaX, int deltaY) {
    DoScroll(QStringLiteral("MouseWheel"), Variant(deltaX), Variant(deltaY));
    return false;
}

bool qnMainCanvas::event(QEvent* event) {
    // A window switch or a grab taken by another window ends the gesture: the release that
    // would have finished it never comes to this canvas.
    switch (event->type()) {
    case QEvent::WindowDeactivate:
    case QEvent::UngrabMouse:
        CancelGestures();
        break;
    default:
        break;
    }
    const bool handled = HwSpriteCanvas::event(event);
    // The canvas also changes size while its window keeps its own, when the window's menu bar
    // comes or goes (whiteboard mode): the view must take the control's new size at once, or
    // every later copy onto the control lands scaled against what is there.
    if (event->type() == QEvent::Resize && !_ViewFitsControl())
        DoEvent(QStringLiteral("Resized"), {}, {});
    return handled;
}

void qnMainCanvas::DoCallback(const QString& command, const Variant& value, const Variant& a1,
                              const Variant& a2, const Variant& a3) {
    if (TextEquals(command, u"DoEagle.Update")) {
        DoEagle(QStringLiteral("Update"));
    } else if (TextEquals(command, u"Modified")) {
        if (QWidget* holder = window(); holder && holder != this)
            holder->setWindowModified(value.BooleanValue());
    } else if (TextEquals(command, u"EditTessel")) {
        DoEdit(QStringLiteral("Finish"), a1.ObjectAs<qnNode>(), a2, a3);
    }
}

void qnMainCanvas::CancelGestures() {
    const qnCanvasGestures::Drag& drag = _gestures.drag;
    if (drag.spDrag && root) {
        root->Remove(drag.spDrag);
        root->Remove(drag.spOver);
        root->Remove(drag.spIcon);
    }
    const bool bandShown = _gestures.band.isDragging;
    _gestures = qnCanvasGestures{};
    _mouseDownSprite.reset();
    // The frame showed the band: put it back around the selection.
    if (bandShown && _controlBox)
        DoSelect(QStringLiteral("Update"));
}
