// DoKeyDown: the keyboard of the map canvas. Keys add, delete, edit and nudge tessels through
// the undo operator, move the selection to a neighbouring tessel, open the settings menu, or
// empty the resource cache.
#include "canvas/qnMainCanvas.h"

#include "controlbox/qnControlBox.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/strings/HwMath.h"
#include "framework/Keyboard.h"
#include "framework/MacKeys.h"
#include "framework/Window.h"
#include "model/qnNode.h"
#include "resources/qnResManager.h"
#include "services/alerts/HwSystem.h"
#include "services/syscalls/HwQlLib0805.h"

namespace MacKey = framework::MacKey;

namespace {
// The nudge step while Shift is held.
constexpr std::int32_t shiftD = 10;
constexpr char16_t kSpace = 32;
} // namespace

// Answers false only while a mouse button is down. Otherwise the answer is true, even for a key
// that did nothing.
bool qnMainCanvas::DoKeyDown(const QString& given) {
    if (framework::IsMouseButtonDown())
        return false;
    // The full-width space of Japanese input counts as an ordinary space.
    const QString key = given == QStringLiteral("　") ? QStringLiteral(" ") : given;
    // An empty key becomes 0 and falls through to the default case.
    const char16_t code = key.isEmpty() ? 0 : key.at(0).unicode();
    // Every later use of _operator relies on this check.
    if (!_operator)
        return true;
    // While the shortcut key is held, this branch handles the key completely, so arrows nudge the
    // selection instead of moving it to another tessel.
    if (framework::Keyboard::MenuShortcutKey()) {
        // The step is 1, or 10 with Shift: Shift and Left give a Move of -10, 0.
        const double step = HwMath::HwSwitchNum(1, shiftD, framework::Keyboard::AsyncShiftKey());
        if (code == MacKey::Left)
            _operator->Operate(QStringLiteral("Move"), -step, 0, {});
        else if (code == MacKey::Right)
            _operator->Operate(QStringLiteral("Move"), step, 0, {});
        else if (code == MacKey::Up)
            _operator->Operate(QStringLiteral("Move"), 0, -step, {});
        else if (code == MacKey::Down)
            _operator->Operate(QStringLiteral("Move"), 0, step, {});
        else if (code == MacKey::Backspace) {
            qnResManager::Init();
            HwSystem::HwAlert(QStringLiteral("Resource Cash has been reseted!"));
            HwSystem::HwLog(QStringLiteral("Resource Cash has been reseted!"));
        }
        // Without this return, Backspace would go on to the switch and delete the selected
        // tessels.
        return true;
    }
    const bool shift = framework::Keyboard::ShiftKey();
    switch (code) {
    case kSpace:
        // The pointer is moved to the centre of the last selected tessel before the menu opens.
        // The point goes from map to canvas to screen coordinates, as HwMoveMouse is given a
        // global position.
        if (!SelNodes().empty() && _controlBox && _controlBox->controlVisible) {
            const HwRectPtr box = SelNodes().back()->GetNodeBounds(true);
            const auto at = GetScreenXY(box->xCenter(), box->yCenter());
            const QPoint global = mapToGlobal(QPoint(at[0], at[1]));
            HwQlLib0805::HwMoveMouse(global.x(), global.y());
            _controlBox->DoMenu(true);
        }
        break;
    case MacKey::Return:
    case MacKey::Enter:
        // Shift is tested first, so it means input even while the root control is shown. Without
        // it, Add gets 0 and the box's corner when that control is shown, otherwise 1 and no
        // position.
        if (shift)
            _operator->Operate(QStringLiteral("Input"), QStringLiteral("Tessel"), {}, {});
        else if (_controlBox && _controlBox->isShowRootControl)
            _operator->Operate(QStringLiteral("Add"), 0, _controlBox->boxRect->left,
                               _controlBox->boxRect->top);
        else
            _operator->Operate(QStringLiteral("Add"), 1, {}, {});
        break;
    case MacKey::Tab:
        // Tab with Shift does nothing, yet still counts as handled.
        if (!shift)
            _operator->Operate(QStringLiteral("Add"), 2, {}, {});
        break;
    case MacKey::Backspace:
    case MacKey::ForwardDelete:
        _operator->Operate(QStringLiteral("Delete"), {}, {}, {});
        break;
    case MacKey::Home:
    case MacKey::End:
    case MacKey::Left:
    case MacKey::Right:
    case MacKey::Up:
    case MacKey::Down:
        _Navigate(code);
        break;
    default:
        break;
    }
    return true;
}

// The old selection must be emptied before the tessel is added; "Update" and the redraw come last,
// so they see only the final selection. The caller makes sure that tessel is not null.
void qnMainCanvas::_SelectOnly(const qnNodePtr& tessel) {
    DoSelect(QStringLiteral("RemoveAll"));
    DoSelect(QStringLiteral("Add"), tessel);
    DoSelect(QStringLiteral("Update"));
    Redraw(false, nullptr);
}

// Looks for one target and selects it alone. When no search finds another tessel, target stays
// null and the selection is left as it was.
void qnMainCanvas::_Navigate(char16_t code) {
    const auto around = [this](const qnNodePtr& tessel, const char16_t* direction, const qnNodePtr& from) {
        return NodeGetAround(tessel, QString::fromUtf16(direction), from);
    };
    qnNodePtr target;
    if (code == MacKey::Home || code == MacKey::End) {
        target = around(nullptr, code == MacKey::Home ? u"Top" : u"Last", nullptr);
    } else if (SelNodes().empty()) {
        // With nothing selected, Up and Left start from "Last", Down and Right from "Top".
        target = around(nullptr, code == MacKey::Up || code == MacKey::Left ? u"Last" : u"Top", nullptr);
    } else {
        // Of several selected tessels only the first is the starting point.
        const qnNodePtr o = SelNodes().front();
        const bool isTop = o->IsTopNode();
        // True when a top tessel has children and does not hide them; only then do Left and Right
        // look among the children first.
        const bool caseA = isTop && !o->isHideChildren && !o->Children().empty();
        if (isTop) {
            if (code == MacKey::Up)
                target = around(o, u"North", RootNode());
            else if (code == MacKey::Down)
                target = around(o, u"South", RootNode());
            else if (code == MacKey::Left)
                target = caseA ? around(o, u"West", o) : nullptr;
            else
                target = caseA ? around(o, u"Top", o) : nullptr;
            // Left and Right fall back to the neighbours under the root. For a top tessel with
            // hidden children, caseA is false, so Right goes straight to "East".
            if (!target && code == MacKey::Left)
                target = around(o, u"West", RootNode());
            if (!target && code == MacKey::Right)
                target = around(o, u"East", RootNode());
            if (target == o)
                target.reset();
        } else {
            const qnNodePtr parent =
                o->ParentNode() ? std::static_pointer_cast<qnNode>(o->ParentNode()->shared_from_this())
                                : nullptr;
            // A tessel without a parent is treated like one in a tree, which also keeps the null
            // parent out of the searches below.
            const bool tree = !parent || parent->branchMode == 0;
            const bool reverse = o->IsReverse();
            // Outside a tree, Up wraps round: if "Prev" finds nothing, "Last" under the parent is
            // taken. A reversed tessel uses "Next" and then "Top" instead.
            if (code == MacKey::Up) {
                if (tree)
                    target = around(o, u"Prev", o);
                else if (!reverse)
                    target = around(o, u"Prev", o) ? around(o, u"Prev", o) : around(o, u"Last", parent);
                else
                    target = around(o, u"Next", o) ? around(o, u"Next", o) : around(o, u"Top", parent);
            } else if (code == MacKey::Down) {
                // Down has no such wrap; at the end of the row it is left to the compass search
                // below.
                target = (reverse && !tree) ? around(o, u"Prev", o) : around(o, u"Next", o);
            } else if (code == MacKey::Left) {
                // For a reversed tessel Left and Right swap meaning: Left asks for "Down" instead
                // of "Up", and Right the opposite.
                target = around(o, reverse ? u"Down" : u"Up", o);
            } else {
                target = around(o, reverse ? u"Up" : u"Down", o);
            }
            // Finding the tessel itself counts as finding nothing, and this must be settled before
            // the test below so that the compass search still gets its turn.
            if (target == o)
                target.reset();
            if (!target) {
                const char16_t* compass = code == MacKey::Up     ? u"North"
                                          : code == MacKey::Down ? u"South"
                                          : code == MacKey::Left ? u"West"
                                                                 : u"East";
                target = around(o, compass, nullptr);
            }
        }
        // The compass search may also answer the starting tessel, which would only reselect it.
        if (target == o)
            target.reset();
    }
    if (target)
        _SelectOnly(target);
}
