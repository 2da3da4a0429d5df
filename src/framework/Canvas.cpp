/*
 * Turns Qt's widget events into the control's Event_ handlers and shows what they draw through an
 * off-screen front image. Drawing goes into that image and is noted by MarkChanged; UpdateNow or a
 * system paint then copies it to the screen. Event_Paint runs only when _needSystemPaint is set,
 * which a show or a change of size does; other paints just copy. Outside a framework Window the
 * canvas also watches its top-level window to raise Open and Close itself.
 */
#include "framework/Canvas.h"

#include "framework/MacKeys.h"
#include "framework/UnhandledException.h"
#include "framework/Window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

namespace framework {

// The cast picks the QWidget constructor; without it this one would delegate to itself.
Canvas::Canvas(Window* window) : Canvas(static_cast<QWidget*>(window)) {}

Canvas::Canvas(QWidget* parent) : QWidget(parent), Control(static_cast<QWidget&>(*this)) {
    // Without tracking, Qt sends moves only while a button is held, and Event_MouseMove would miss
    // plain hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The front image covers the whole control, so Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Canvas::~Canvas() {
    // The QPointer turns null if the window was destroyed first.
    if (_watchedWindow)
        _watchedWindow->removeEventFilter(this);
}

void Canvas::MarkChanged(const QRect& area) {
    _changed += area.intersected(_front.rect());
}

void Canvas::UpdateNow() {
    if (_changed.isEmpty())
        return;
    const QRegion changed = _changed;
    _changed = QRegion();
    // Inside a paint the front image is about to be copied anyway.
    if (_inPaint || !isVisible())
        return;
    // Unlike update, repaint runs paintEvent before it returns, so the change is on screen when
    // UpdateNow ends.
    repaint(changed);
}

void Canvas::SetTimerPeriod(int milliseconds) {
    _timerPeriod = milliseconds;
    if (_timer)
        _timer->setInterval(qMax(0, milliseconds));
}

void Canvas::SetTimerMode(int mode) {
    _timerMode = mode;
    if (mode == 0) {
        if (_timer)
            _timer->stop();
        return;
    }
    // The timer is made at the first use and kept; before that SetTimerPeriod just stores the
    // period, which is applied below.
    if (!_timer) {
        _timer = std::make_unique<QTimer>();
        QObject::connect(_timer.get(), &QTimer::timeout, this, [this] {
            // A single shot is marked off before the handler runs, so the handler can start the
            // timer again and its new mode is kept.
            if (_timerMode == 1)
                _timerMode = 0;
            CatchAtEventBoundary([this] { Event_TimerAction(); });
        });
    }
    _timer->setSingleShot(mode == 1);
    _timer->setInterval(qMax(0, _timerPeriod));
    _timer->start();
}

void Canvas::Close() {
    if (_isClosed)
        return;
    // Set before the handler, so a Close called from within Event_Close returns at once.
    _isClosed = true;
    CatchAtEventBoundary([this] { Event_Close(); });
}

void Canvas::ResizeFront(const QSize& size) {
    if (_front.size() == size)
        return;
    QImage front(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    front.fill(Qt::white);
    QPainter painter(&front);
    // The backdrop is stretched over the new size and the old content is drawn on top from the top
    // left corner. Growing from 100 to 150 pixels wide thus shows the backdrop, or white, in the
    // new 50 columns until the handler draws there.
    if (_backdrop)
        painter.drawImage(front.rect(), _backdrop->Composite());
    if (!_front.isNull())
        painter.drawImage(0, 0, _front);
    painter.end();
    _front = std::move(front);
    _needSystemPaint = true;
}

void Canvas::paintEvent(QPaintEvent* event) {
    // The copy below takes areas in widget coordinates straight from the front image, so both must
    // have the same size.
    ResizeFront(size());
    if (_needSystemPaint) {
        // Cleared before the handler, so that a resize made inside it can ask for another system
        // paint.
        _needSystemPaint = false;
        _inPaint = true;
        CatchAtEventBoundary([this] { Event_Paint(); });
        _inPaint = false;
        // What the handler drew outside this paint's region is shown by a paint of its own.
        const QRegion beyond = _changed - event->region();
        _changed = QRegion();
        if (!beyond.isEmpty())
            update(beyond);
    }
    // The widget's painter is opened after the handler, which draws into the front image and not
    // onto the screen.
    QPainter painter(this);
    for (const QRect& area : event->region())
        painter.drawImage(area.topLeft(), _front, area);
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeFront(size());
}

void Canvas::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    _needSystemPaint = true;
    QWidget* shownWindow = window();
    // The canvas may have been moved to another top-level window since its last show, so the
    // filter moves along with it.
    if (shownWindow != _watchedWindow) {
        if (_watchedWindow)
            _watchedWindow->removeEventFilter(this);
        _watchedWindow = shownWindow;
        _watchedWindow->installEventFilter(this);
    }
    ResizeFront(size());
    if (_isOpen || InFrameworkWindow())
        return;
    // _isOpen is not reset, so hiding and showing the canvas again does not raise Open twice.
    _isOpen = true;
    CatchAtEventBoundary([this] { Event_Open(); });
}

// Tells a real close from a mere hide by watching two events in turn: Close sets _windowClosing,
// and a later Hide acts on it. Hides that come from the window system, such as minimising, are
// spontaneous and do not count. The event is passed on to the window in either case.
bool Canvas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _watchedWindow) {
        // A close that the window accepts is followed by its hide; one it refuses is not.
        if (event->type() == QEvent::Close)
            _windowClosing = true;
        else if (event->type() == QEvent::Show)
            _windowClosing = false;
        else if (event->type() == QEvent::Hide && !event->spontaneous() && _windowClosing && _isOpen &&
                 !InFrameworkWindow())
            Close();
    }
    return QWidget::eventFilter(watched, event);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    _buttonsDown = event->buttons() != Qt::NoButton;
    const QPoint at = event->position().toPoint();
    // Starts as false, so a handler that throws before it answers does not take the press.
    bool taken = false;
    CatchAtEventBoundary([&] { taken = Event_MouseDown(at.x(), at.y()); });
    _pressTaken = taken;
    event->accept();
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    _buttonsDown = event->buttons() != Qt::NoButton;
    const QPoint at = event->position().toPoint();
    // A drag whose press was not taken is reported as a plain move.
    if (_buttonsDown && _pressTaken)
        CatchAtEventBoundary([&] { Event_MouseDrag(at.x(), at.y()); });
    else
        CatchAtEventBoundary([&] { Event_MouseMove(at.x(), at.y()); });
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    _buttonsDown = event->buttons() != Qt::NoButton;
    const QPoint at = event->position().toPoint();
    // With two buttons held, releasing one does not end the drag; Event_MouseUp waits for the last
    // one.
    if (_pressTaken && !_buttonsDown) {
        _pressTaken = false;
        CatchAtEventBoundary([&] { Event_MouseUp(at.x(), at.y()); });
    }
}

void Canvas::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    CatchAtEventBoundary([this] { Event_MouseEnter(); });
}

void Canvas::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    CatchAtEventBoundary([this] { Event_MouseExit(); });
}

void Canvas::keyPressEvent(QKeyEvent* event) {
    const QString key = MacKeyText(*event);
    bool consumed = false;
    // Keys without a text form skip the handler and get Qt's default treatment, as unconsumed keys
    // do.
    if (!key.isEmpty())
        CatchAtEventBoundary([&] { consumed = Event_KeyDown(key); });
    if (consumed)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void Canvas::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->position().toPoint();
    // One notch is 120 eighths of a degree; the framework counts lines, downwards positive.
    const int deltaX = -event->angleDelta().x() / 120;
    // Qt counts turns away from the user as positive, hence the sign change: an angle of -240
    // gives 2 lines down.
    const int deltaY = -event->angleDelta().y() / 120;
    bool consumed = false;
    CatchAtEventBoundary([&] { consumed = Event_MouseWheel(at.x(), at.y(), deltaX, deltaY); });
    if (consumed)
        event->accept();
    else
        event->ignore();
}

bool Canvas::focusNextPrevChild(bool next) {
    // Qt asks this first for Tab and Shift+Tab; on false it delivers the key to keyPressEvent.
    if (_acceptTabs)
        return false;
    return QWidget::focusNextPrevChild(next);
}

} // namespace framework
