#pragma once

#include "framework/Control.h"
#include "framework/Picture.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QTimer;

namespace framework {

class Window;

// The framework's drawing control. Everything drawn "onto the control" goes into a front image
// of the control's size; a paint copies that image to the screen. The control reports its
// events to the virtual Event_ handlers and owns an optional repeating frame timer.
//
// In a framework Window the window raises Open and Close (Control); a canvas that stands in a
// plain widget opens at its first show and closes when its window closes.
class Canvas : public QWidget, public Control {
public:
    explicit Canvas(Window* window);
    explicit Canvas(QWidget* parent = nullptr);
    ~Canvas() override;

    QString ClassName() const override { return QStringLiteral("Canvas"); }

    // The image the control shows; drawing into it must be followed by MarkChanged.
    QImage& FrontImage() { return _front; }
    // Marks part of the front image as changed, so that the next UpdateNow shows it.
    void MarkChanged(const QRect& area);
    // Shows at once what was drawn into the front image since the last call.
    void UpdateNow();

    // A picture shown behind the content when the front image is cleared on a resize, and
    // handed to whoever prints the control. Null for none.
    const PicturePtr& Backdrop() const { return _backdrop; }
    void SetBackdrop(PicturePtr picture) { _backdrop = std::move(picture); }

    // Whether the Tab key reaches Event_KeyDown instead of moving the focus.
    bool AcceptTabs() const { return _acceptTabs; }
    void SetAcceptTabs(bool accept) { _acceptTabs = accept; }

    // Whether a mouse button was down at the last mouse event the control received.
    bool IsMouseButtonDown() const { return _buttonsDown; }

    // The frame timer: mode 0 off, 1 single shot, 2 repeating; period in milliseconds.
    void SetTimerPeriod(int milliseconds);
    int TimerPeriod() const { return _timerPeriod; }
    void SetTimerMode(int mode);
    int TimerMode() const { return _timerMode; }

    // Raises the Close event now, once, as a closing window does (for a canvas outside a
    // framework Window, whose window raises it itself).
    void Close();

protected:
    // Events of the control, beside Control's Open and Close. Event_MouseDown answers whether
    // the control takes the press: only then do Event_MouseDrag and Event_MouseUp follow.
    // A paint the system asks for (the control was shown, exposed or resized). The front
    // image is copied to the screen afterwards whatever the handler did.
    virtual void Event_Paint() {}
    virtual bool Event_MouseDown(int x, int y) {
        (void)x, (void)y;
        return false;
    }
    virtual void Event_MouseDrag(int x, int y) { (void)x, (void)y; }
    virtual void Event_MouseUp(int x, int y) { (void)x, (void)y; }
    virtual void Event_MouseMove(int x, int y) { (void)x, (void)y; }
    virtual void Event_MouseEnter() {}
    virtual void Event_MouseExit() {}
    // The key as text: the typed character, or one control character for a named key
    // (8 backspace, 9 tab, 13 return, 3 enter, 27 escape, 127 delete, 28 to 31 the arrows
    // left, right, up, down). True consumes the key.
    virtual bool Event_KeyDown(const QString& key) {
        (void)key;
        return false;
    }
    // Wheel deltas in lines, positive to the right and downwards. True consumes the wheel.
    virtual bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) {
        (void)x, (void)y, (void)deltaX, (void)deltaY;
        return false;
    }
    // One tick of the frame timer.
    virtual void Event_TimerAction() {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ResizeFront(const QSize& size);
    bool InFrameworkWindow() const { return GetWindow() != nullptr; }

    QImage _front;
    PicturePtr _backdrop;
    QRegion _changed;
    std::unique_ptr<QTimer> _timer;
    int _timerPeriod = 0;
    int _timerMode = 0;
    bool _acceptTabs = false;
    bool _buttonsDown = false;
    bool _pressTaken = false;
    bool _isOpen = false;
    bool _isClosed = false;
    bool _windowClosing = false;
    bool _needSystemPaint = true;
    bool _inPaint = false;
    QPointer<QWidget> _watchedWindow;
};

} // namespace framework
