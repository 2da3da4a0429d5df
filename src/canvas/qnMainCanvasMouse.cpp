// NodeEvent: the mouse on one tessel. A click selects it, Shift adds or takes it out, a double
// click opens the editor on its title or note, a contextual click opens the settings menu, and
// a drag moves the selected tessels (NodeDrag).
#include "canvas/qnMainCanvas.h"

#include "controlbox/qnControlBox.h"
#include "edit/qnMainCanvasOperator.h"
#include "framework/Clock.h"
#include "framework/Keyboard.h"
#include "framework/Text.h"
#include "model/qnNode.h"

#include <algorithm>

using framework::TextEquals;

namespace {
// Two presses within this many ticks on the one selected tessel make a double click.
constexpr std::int32_t kDoubleClickTicks = 25;
} // namespace

void qnMainCanvas::NodeEvent(const qnNodePtr& tessel, const QString& eventName) {
    if (!tessel)
        return;
    qnCanvasGestures::Click& click = _gestures.click;
    // The press records its state in click, which the later MouseDrag and MouseUp events read to
    // decide what the gesture means.
    if (TextEquals(eventName, u"MouseDown")) {
        click.isRightDown = framework::IsContextualClick();
        setCursor(Qt::ClosedHandCursor);
        const std::int32_t now = framework::Ticks();
        // Requiring the tessel to be the sole selection ties the second press to the first, which
        // selected it. With the last press at tick 100, one at 124 is a double click and one at
        // 125 starts a new single click.
        if (now < click.dClickTime + kDoubleClickTicks && SelNodes().size() == 1 &&
            SelNodes().front() == tessel) {
            click.isDClick = true;
            // Leaves before the selection, the order and the stored time are touched; the editor
            // opens only on MouseUp.
            return;
        }
        click.dClickTime = now;
        click.isShiftDown = framework::Keyboard::ShiftKey();
        // Taken before any DoSelect call, since those change the list that is searched.
        const bool selected = std::find(SelNodes().begin(), SelNodes().end(), tessel) != SelNodes().end();
        // Moves the tessel to the last place among its siblings, index 3 of 4 for example. A
        // tessel without a parent stays where it is.
        const auto bringForward = [&] {
            if (qnNode* parent = tessel->ParentNode())
                parent->ChangeOrder(tessel, std::int32_t(parent->Children().size()) - 1);
        };
        // A plain press on a tessel already selected matches none of the three cases, so a group
        // of selected tessels stays whole and can be dragged together. MouseUp narrows it to one
        // if no drag came of it.
        if (!click.isShiftDown && !selected) {
            DoSelect(QStringLiteral("RemoveAll"));
            DoSelect(QStringLiteral("Add"), tessel);
            DoSelect(QStringLiteral("Update"));
            bringForward();
        } else if (click.isShiftDown && !selected) {
            DoSelect(QStringLiteral("Add"), tessel);
            DoSelect(QStringLiteral("Update"));
            bringForward();
        } else if (click.isShiftDown && selected) {
            DoSelect(QStringLiteral("Remove"), tessel);
            DoSelect(QStringLiteral("Update"));
        }
        // NodeDrag takes the phase of the gesture: 0 at the press, 1 while moving, 2 at the
        // release. A contextual press starts none.
        if (!click.isRightDown)
            NodeDrag(0);
        Redraw(false, nullptr);
    } else if (TextEquals(eventName, u"MouseDrag")) {
        if (!click.isRightDown)
            NodeDrag(1);
    } else if (TextEquals(eventName, u"MouseUp")) {
        if (click.isRightDown) {
            if (_controlBox)
                _controlBox->DoBtEvent(nullptr, QStringLiteral("RightMouseDownOnNode"));
            return;
        }
        // Called before the click is judged, because its result says whether the release ended a
        // drag that moved something; such a release must not narrow the selection.
        const bool dropped = NodeDrag(2);
        if (click.isDClick && _operator) {
            // The lower edge of the title's text divides the tessel: a click above it edits the
            // title, one on or below it the note. Without a text sprite it is the title.
            const bool onTitle =
                !tessel->TextSprite() || eventMouseY < tessel->TextSprite()->GetBounds(true)->bottom;
            _operator->Operate(QStringLiteral("Input"),
                               onTitle ? QStringLiteral("Tessel") : QStringLiteral("Note"), {}, {});
        } else if (!dropped && !click.isShiftDown) {
            // Completes the plain click on one of several selected tessels, which the press left
            // selected together.
            DoSelect(QStringLiteral("RemoveAll"));
            DoSelect(QStringLiteral("Add"), tessel);
            DoSelect(QStringLiteral("Update"));
        }
        // Cleared so that the next gesture doesn't inherit the double click or the Shift key.
        click.isDClick = false;
        click.isShiftDown = false;
        DoEvent(QStringLiteral("UpdateCursor"), {}, {});
    } else if (TextEquals(eventName, u"MouseEnter")) {
        setCursor(Qt::OpenHandCursor);
    } else if (TextEquals(eventName, u"MouseExit")) {
        unsetCursor();
    }
}
