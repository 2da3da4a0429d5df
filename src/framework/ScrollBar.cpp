/*
 * Turns Qt's valueChanged signal into Event_ValueChanged and then the attached handler, both run
 * inside CatchAtEventBoundary.
 */
#include "framework/ScrollBar.h"

#include "framework/UnhandledException.h"
#include "framework/Window.h"

#include <QResizeEvent>

namespace framework {

ScrollBar::ScrollBar(Window* window) : ScrollBar(static_cast<QWidget*>(window)) {}

ScrollBar::ScrollBar(QWidget* parent, Qt::Orientation orientation)
    : QScrollBar(orientation, parent), Control(static_cast<QScrollBar&>(*this)) {
    // Qt's own default range is 0 to 99; an empty range leaves nothing to scroll until the owner
    // sets one.
    setRange(0, 0);
    connect(this, &QScrollBar::valueChanged, [this] { CatchAtEventBoundary([this] { RunValueChanged(); }); });
}

void ScrollBar::resizeEvent(QResizeEvent* event) {
    QScrollBar::resizeEvent(event);
    const QSize size = event->size();
    // A square gives no direction, so it keeps the orientation it had.
    if (size.width() != size.height())
        setOrientation(size.height() > size.width() ? Qt::Vertical : Qt::Horizontal);
}

void ScrollBar::RunValueChanged() {
    Event_ValueChanged();
    if (_handler)
        _handler(*this);
}

} // namespace framework
