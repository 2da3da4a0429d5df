/*
 * Gives a control its common properties by passing them on to the Qt widget it is bound to, which
 * holds the actual state. Kept here are the edge locks, which FollowWindowResize reads when the
 * window's size changes, and the link to the window, which the destructor uses to sign off.
 */
#include "framework/Control.h"

#include "framework/Window.h"

#include <QWidget>

namespace framework {

Control::Control(QWidget& widget) : _widget(widget) {}

Control::~Control() {
    if (_window)
        _window->ForgetControl(this);
}

int Control::Left() const {
    return _widget.x();
}
int Control::Top() const {
    return _widget.y();
}
int Control::Width() const {
    return _widget.width();
}
int Control::Height() const {
    return _widget.height();
}

void Control::SetBounds(int left, int top, int width, int height) {
    _widget.setGeometry(left, top, std::max(0, width), std::max(0, height));
}

// Does not move the control; the locks take effect at the next FollowWindowResize.
void Control::SetLocks(bool left, bool top, bool right, bool bottom) {
    LockLeft = left;
    LockTop = top;
    LockRight = right;
    LockBottom = bottom;
}

bool Control::Visible() const {
    // isHidden reflects the control's own setting, whereas isVisible would also be false while the
    // window is not shown.
    return !_widget.isHidden();
}
void Control::SetVisible(bool visible) {
    _widget.setVisible(visible);
}
void Control::SetWidgetTextSize(double points) {
    if (points <= 0)
        return;
    QFont f = _widget.font();
    f.setPointSizeF(points);
    _widget.setFont(f);
}
bool Control::Enabled() const {
    return _widget.isEnabled();
}
void Control::SetEnabled(bool enabled) {
    _widget.setEnabled(enabled);
}
void Control::SetFocus() {
    _widget.setFocus(Qt::OtherFocusReason);
}
QString Control::HelpTag() const {
    return _widget.toolTip();
}
void Control::SetHelpTag(const QString& text) {
    _widget.setToolTip(text);
}

// Each direction is handled alone: locked at both edges the control stretches, locked at the far
// edge it moves, otherwise it stays. With left 10, width 100 and dx 20, both locks give width 120,
// and the right lock alone gives left 30.
void Control::FollowWindowResize(int dx, int dy) {
    QRect r = _widget.geometry();
    if (LockRight && LockLeft)
        r.setWidth(std::max(0, r.width() + dx));
    else if (LockRight)
        r.moveLeft(r.left() + dx);
    if (LockBottom && LockTop)
        r.setHeight(std::max(0, r.height() + dy));
    else if (LockBottom)
        r.moveTop(r.top() + dy);
    _widget.setGeometry(r);
}

} // namespace framework
