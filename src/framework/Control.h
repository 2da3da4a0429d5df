#pragma once

#include "framework/Object.h"

#include <QRect>
#include <QString>

class QWidget;

namespace framework {

class Window;

// What every control of a window shares: its name and index in the window's control list and
// the edges it is locked to, which decide how it follows a resize of its window.
class Control : public Object {
public:
    explicit Control(QWidget& widget);
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QString ClassName() const override { return QStringLiteral("Control"); }

    QString Name() const { return _name; }
    // The index within a control array; -1 for a control that is not in one.
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    QWidget& Widget() const { return _widget; }
    // The window that holds the control, or null before it is added to one.
    Window* GetWindow() const { return _window; }

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);

    bool LockLeft = true;
    bool LockTop = true;
    bool LockRight = false;
    bool LockBottom = false;
    void SetLocks(bool left, bool top, bool right, bool bottom);

    // The control's own visibility, whatever its window's.
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetFocus();
    // The text size in points of the control's own font; 0 or less keeps the default size.
    void SetWidgetTextSize(double points);
    QString HelpTag() const;
    void SetHelpTag(const QString& text);

    virtual void Event_Open() {}
    virtual void Event_Close() {}

private:
    friend class Window;
    // Moves and sizes the control for a change of its window's size by dx, dy.
    void FollowWindowResize(int dx, int dy);

    QWidget& _widget;
    Window* _window = nullptr;
    QString _name;
    int _index = -1;
};

} // namespace framework
