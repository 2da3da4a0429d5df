/*
 * Implements the top-level window on QWidget: its lifetime, closing, modal loop, size and the
 * controls placed in it. Show makes the window hold itself through _keepOpen; CloseNow asks for
 * consent, runs the close events and hands that hold to a list emptied on a later pass of the
 * event loop. Open windows also stand in a shared front-to-back list of raw pointers, which
 * closing and destruction must leave. Width and Height describe the content, while Qt's own sizes
 * include the menu bar.
 */
#include "framework/Window.h"

#include "framework/Control.h"
#include "framework/MenuAdapter.h"
#include "framework/MenuBar.h"
#include "framework/PushButton.h"
#include "framework/Text.h"
#include "framework/UnhandledException.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace framework {

namespace {
// The lists below are never destroyed: the release at the Qt application's end
// (ReleaseAllBeforeQuit) may come after the program's other static objects are gone, as it
// does for an application object that is itself static.

// Windows that are not closed, frontmost first.
std::vector<Window*>& FrontToBack() {
    static auto* const windows = new std::vector<Window*>;
    return *windows;
}

void RemoveFromList(Window* window) {
    auto& list = FrontToBack();
    list.erase(std::remove(list.begin(), list.end(), window), list.end());
}

// Closed windows whose hold on themselves ends once the event that closed them is over.
std::vector<std::shared_ptr<Window>>& ClosedWindows() {
    static auto* const closed = new std::vector<std::shared_ptr<Window>>;
    return *closed;
}

// Takes the list out first: destroying a window can run code that closes another one, which then
// joins a fresh list, not the one being destroyed.
void ReleaseClosedWindows() {
    auto closed = std::move(ClosedWindows());
    ClosedWindows().clear();
}
} // namespace

void Window::ReleaseAllBeforeQuit() {
    ReleaseClosedWindows();
    // Iterates over a copy, because dropping the last hold destroys the window, and its destructor
    // erases it from the list.
    for (Window* window : std::vector<Window*>(FrontToBack()))
        auto keep = std::move(window->_keepOpen);
}

Window::Window() : QWidget(nullptr) {
    // Windows the framework holds must go while the application still exists.
    static const bool releaseRegistered = [] {
        qAddPostRoutine(&Window::ReleaseAllBeforeQuit);
        return true;
    }();
    Q_UNUSED(releaseRegistered);
    setAttribute(Qt::WA_DeleteOnClose, false);
    SetTitle(QStringLiteral("Untitled"));
    resize(300, 300);
    _lastSize = QSize(Width(), Height());
    FrontToBack().insert(FrontToBack().begin(), this);
    ApplyFlags();
}

Window::~Window() {
    RemoveFromList(this);
    if (_modalLoop)
        _modalLoop->quit();
    // Controls are deleted by QWidget with their parent; they must not call back into us.
    for (Control* control : _controls)
        control->_window = nullptr;
    _controls.clear();
}

void Window::SetFrame(int frame) {
    _frame = frame;
    ApplyFlags();
}

void Window::ApplyFlags() {
    Qt::WindowFlags flags;
    switch (_frame) {
    case FrameMovableModal:
    case FrameModalDialog:
        flags = Qt::Dialog;
        break;
    case FrameFloating:
        flags = Qt::Tool;
        break;
    default:
        flags = Qt::Window;
        break;
    }
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (_closeButton)
        flags |= Qt::WindowCloseButtonHint;
    if (_minimizeButton && _frame != FrameModalDialog)
        flags |= Qt::WindowMinimizeButtonHint;
    if (_maximizeButton && _resizeable)
        flags |= Qt::WindowMaximizeButtonHint;
    // setWindowFlags hides a visible window, so it has to be shown again; QWidget::show does this
    // without changing the front-to-back list as Show would.
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        QWidget::show();
}

void Window::SetTitle(const QString& title) {
    _title = title;
    // The placeholder is where Qt shows the document-modified mark.
    QString shown = title;
    setWindowTitle(shown.replace(QStringLiteral("[*]"), QStringLiteral("[**]")) + QStringLiteral("[*]"));
}

int Window::Left() const {
    return geometry().x();
}
int Window::Top() const {
    return geometry().y();
}
void Window::SetLeft(int left) {
    setGeometry(left, Top(), width(), height());
}
void Window::SetTop(int top) {
    setGeometry(Left(), top, width(), height());
}
void Window::SetWidth(int w) {
    SetSize(w, height());
}
void Window::SetHeight(int h) {
    SetSize(width(), h);
}

// The limits count for the content, so they are applied before the menu bar's height is added:
// with a minimum of 200 x 100 and a 24-pixel bar, SetSize(150, 300) asks for a window of 200 x
// 324. For a fixed window, setFixedSize moves both native limits, without which resize would be
// held at the old size.
void Window::SetSize(int w, int h) {
    // A caller may size a window that the user cannot resize.
    const QSize wanted =
        QSize(w, h).expandedTo(_minimumSize).boundedTo(_maximumSize) + QSize(0, MenuBarHeight());
    if (!_resizeable)
        setFixedSize(wanted);
    resize(wanted);
    FollowSize();
}

void Window::FollowSize() {
    // A hidden window gets its resize event only when shown: follow the size at once instead.
    const QSize now(Width(), Height());
    const int dx = now.width() - _lastSize.width();
    const int dy = now.height() - _lastSize.height();
    // Stored before the controls are told, so that the resize event for the same size finds a
    // difference of 0 and moves nothing twice. Going from 300 x 300 to 340 x 280 passes 40 and
    // -20.
    _lastSize = now;
    if (dx || dy)
        for (Control* control : _controls)
            control->FollowWindowResize(dx, dy);
}

void Window::SetMinimumSize(int w, int h) {
    _minimumSize = QSize(w, h);
    ApplySizeLimits();
}

void Window::SetMaximumSize(int w, int h) {
    _maximumSize = QSize(w, h);
    ApplySizeLimits();
}

void Window::SetResizeable(bool resizeable) {
    _resizeable = resizeable;
    ApplySizeLimits();
    ApplyFlags();
}

void Window::ApplySizeLimits() {
    if (!_resizeable) {
        setFixedSize(size());
        return;
    }
    setMinimumSize(_minimumSize + QSize(0, MenuBarHeight()));
    setMaximumSize(_maximumSize + QSize(0, MenuBarHeight()));
}

void Window::SetTitleButtons(bool close, bool minimize, bool maximize) {
    _closeButton = close;
    _minimizeButton = minimize;
    _maximizeButton = maximize;
    ApplyFlags();
}

void Window::Show() {
    if (_closed)
        return;
    // weak_from_this gives null when no shared pointer owns the window; it then gets no hold on
    // itself.
    if (!_keepOpen)
        _keepOpen = weak_from_this().lock();
    QWidget::show();
    raise();
    BringToFront();
}

void Window::ShowRestored() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    Show();
}

void Window::Hide() {
    QWidget::hide();
}

void Window::Close() {
    if (_closed || _closing)
        return;
    CloseNow();
}

bool Window::CloseNow() {
    // While this is set, Close and closeEvent return early if a handler below asks to close again.
    _closing = true;
    // Stays false if Event_CancelClose throws, so an exception there does not keep the window
    // open.
    bool cancelled = false;
    CatchAtEventBoundary([this, &cancelled] { cancelled = Event_CancelClose(); });
    if (cancelled) {
        _closing = false;
        return false;
    }
    // The window goes at once; what its controls let go of comes after.
    QWidget::hide();
    CatchAtEventBoundary([this] {
        for (Control* control : std::vector<Control*>(_controls))
            control->Event_Close();
        Event_Close();
    });
    _closed = true;
    _closing = false;
    RemoveFromList(this);
    // Show still works until _closed is set, so a close event may have made the window visible
    // again.
    QWidget::hide();
    if (_modalLoop)
        _modalLoop->quit();
    // Let go of the window's hold on itself once the event that closed it is over.
    if (_keepOpen) {
        ClosedWindows().push_back(std::move(_keepOpen));
        QTimer::singleShot(0, QCoreApplication::instance(), &ReleaseClosedWindows);
    }
    return true;
}

void Window::ShowModal() {
    ShowModalWithin(nullptr);
}

void Window::ShowModalWithin(Window* parent) {
    if (_closed)
        return;
    const auto self = weak_from_this().lock(); // keeps the window alive while its loop runs
    // Qt applies a new modality only when a window is shown, so a visible one is hidden first.
    if (isVisible())
        QWidget::hide();
    setWindowModality(Qt::ApplicationModal);
    if (parent) {
        // winId creates the native window; before that, windowHandle is null and no transient
        // parent can be set.
        winId();
        if (windowHandle() && parent->windowHandle())
            windowHandle()->setTransientParent(parent->windowHandle());
    }
    // The keys go back to the window that had them, also where no window manager hands the
    // focus back when the dialog goes.
    const QPointer<QWidget> before = QApplication::activeWindow();
    QEventLoop loop;
    _modalLoop = &loop;
    Show();
    // If something hid or closed the window during Show, its quit came before exec and had no
    // effect; exec would then wait with nothing to end it.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    _modalLoop = nullptr;
    // A window that was hidden, not closed, can be shown again, and then as an ordinary one.
    if (!_closed && !isVisible())
        setWindowModality(Qt::NonModal);
    if (before && before != this && before->isVisible())
        before->activateWindow();
}

void Window::Refresh(bool eraseBackground) {
    Q_UNUSED(eraseBackground);
    update();
}

Control* Window::ControlAt(int index) const {
    if (index < 0 || index >= ControlCount())
        return nullptr;
    return _controls[std::size_t(index)];
}

Control* Window::ControlByName(const QString& name) const {
    for (Control* control : _controls)
        if (TextEquals(control->Name(), name))
            return control;
    return nullptr;
}

Control* Window::ControlByNameIndex(const QString& name, int index) const {
    for (Control* control : _controls)
        if (control->Index() == index && TextEquals(control->Name(), name))
            return control;
    return nullptr;
}

void Window::Adopt(Control& control, const QString& name, int index) {
    FollowSize(); // the new control is placed in the window's present size
    // Below a menu bar, controls live in the content area, in its coordinates.
    if (_content && control.Widget().parentWidget() != _content) {
        // setParent moves the widget to the new parent's origin and hides it, hence the saved
        // bounds and the show further down.
        const QRect bounds = control.Widget().geometry();
        control.Widget().setParent(_content);
        control.Widget().setGeometry(bounds);
    }
    control._window = this;
    control._name = name;
    control._index = index;
    _controls.push_back(&control);
    control.Widget().show();
    // A control made after the window opened opens at once.
    if (_opened)
        CatchAtEventBoundary([&control] { control.Event_Open(); });
}

void Window::ForgetControl(Control* control) {
    _controls.erase(std::remove(_controls.begin(), _controls.end(), control), _controls.end());
}

void Window::Open() {
    // Set before the events run: a control adopted by one of these handlers is opened by Adopt and
    // is not in the copied list, so it opens once.
    _opened = true;
    CatchAtEventBoundary([this] {
        for (Control* control : std::vector<Control*>(_controls))
            control->Event_Open();
        Event_Open();
    });
}

int Window::WindowCount() {
    return int(FrontToBack().size());
}

Window* Window::WindowAt(int index) {
    if (index < 0 || index >= WindowCount())
        return nullptr;
    return FrontToBack()[std::size_t(index)];
}

void Window::BringToFront() {
    // A closed window has left the list for good; a late activation must not put its pointer back.
    if (_closed)
        return;
    RemoveFromList(this);
    FrontToBack().insert(FrontToBack().begin(), this);
}

void Window::closeEvent(QCloseEvent* event) {
    if (_closed || _closing) {
        event->accept();
        return;
    }
    if (CloseNow())
        event->accept();
    else
        event->ignore();
}

void Window::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, for instance when the user minimises the
    // dialog, and leaves the modal loop running; a hide by the program ends it.
    if (!event->spontaneous() && _modalLoop)
        _modalLoop->quit();
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The bar and content area are placed first, then the controls move, so Event_Resized sees the
    // new layout.
    LayOutMenuBar();
    FollowSize();
    CatchAtEventBoundary([this] { Event_Resized(); });
}

bool Window::PushButtonForKey(int key) {
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool isEscape = key == Qt::Key_Escape;
    if (!isReturn && !isEscape)
        return false;
    for (Control* control : _controls) {
        auto* button = dynamic_cast<PushButton*>(control);
        if (!button || !button->Visible() || !button->Enabled())
            continue;
        if ((isReturn && button->Default()) || (isEscape && button->Cancel())) {
            // The loop ends right after the push, since the button's handler may change _controls
            // and invalidate the iterators.
            button->Push();
            return true;
        }
    }
    return false;
}

void Window::keyPressEvent(QKeyEvent* event) {
    bool pushed = false;
    // Enter on the numeric pad arrives with KeypadModifier, so that is let through as well.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)
        CatchAtEventBoundary([&] { pushed = PushButtonForKey(event->key()); });
    if (pushed) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Window::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        BringToFront();
        CatchAtEventBoundary([this] { Event_Activate(); });
    }
    return QWidget::event(event);
}

int Window::Width() const {
    return width();
}

int Window::Height() const {
    return height() - MenuBarHeight();
}

int Window::MenuBarHeight() const {
    if (!_qtMenuBar || !_menuBarVisible)
        return 0;
    // The size hint, not the bar's actual height, because callers need it before LayOutMenuBar has
    // placed the bar.
    return _qtMenuBar->sizeHint().height();
}

void Window::LayOutMenuBar() {
    if (!_content)
        return;
    const int barHeight = MenuBarHeight();
    _qtMenuBar->setVisible(_menuBarVisible);
    _qtMenuBar->setGeometry(0, 0, width(), barHeight);
    _content->setGeometry(0, barHeight, width(), height() - barHeight);
}

void Window::SetMenuBar(std::shared_ptr<MenuBar> bar) {
    const QSize contentSize(Width(), Height());
    _menuBarModel = std::move(bar);
    if (!_content) {
        _content = new QWidget(this); // owned by the window
        _content->show();
        _qtMenuBar = new QMenuBar(this); // owned by the window
        _qtMenuBar->setNativeMenuBar(false);
    }
    _menuAdapter.reset();
    if (_menuBarModel) {
        _menuAdapter = std::make_unique<MenuAdapter>(_menuBarModel);
        _menuAdapter->AttachTo(*_qtMenuBar);
    }
    // The content area keeps its size; the window grows by the bar.
    resize(contentSize + QSize(0, MenuBarHeight()));
    ApplySizeLimits();
    LayOutMenuBar();
}

void Window::SetMenuBarVisible(bool visible) {
    if (visible == _menuBarVisible)
        return;
    _menuBarVisible = visible;
    ApplySizeLimits();
    LayOutMenuBar();
    // Within its limits the window keeps its outer size, so the content gains or loses the bar:
    // hiding a 24-pixel bar passes a dy of 24 to the controls.
    FollowSize();
}

bool Window::FullScreen() const {
    return windowState() & Qt::WindowFullScreen;
}

void Window::SetFullScreen(bool on) {
    // Only the full-screen bit changes, so a maximised window is maximised again afterwards.
    if (on)
        setWindowState(windowState() | Qt::WindowFullScreen);
    else
        setWindowState(windowState() & ~Qt::WindowFullScreen);
}

int Window::MouseX() const {
    return (_content ? _content : static_cast<const QWidget*>(this))->mapFromGlobal(QCursor::pos()).x();
}

int Window::MouseY() const {
    // Below a menu bar, 0 is the top of the content area, as for the controls placed there.
    return (_content ? _content : static_cast<const QWidget*>(this))->mapFromGlobal(QCursor::pos()).y();
}

void Window::RaiseEnableMenuItems() {
    CatchAtEventBoundary([this] { Event_EnableMenuItems(); });
}

} // namespace framework
