#pragma once

#include "framework/MenuRouting.h"
#include "framework/Object.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QEventLoop;
class QMenuBar;

namespace framework {

class Control;
class MenuAdapter;
class MenuBar;

// A top-level window of the framework. The framework keeps every window that has not been
// closed in a front-to-back list (WindowCount, WindowAt), places controls where the window
// design puts them and moves them with their locked edges on resize.
//
// Ownership: whoever makes a window holds it in a shared_ptr. Once shown outside its
// constructor, an open window also holds itself, so that it stays up until it is closed.
class Window : public QWidget, public Object, public std::enable_shared_from_this<Window> {
public:
    // The framework's frame kinds.
    enum Frame { FrameDocument = 0, FrameMovableModal = 1, FrameModalDialog = 2, FrameFloating = 3 };

    Window();
    ~Window() override;

    QString ClassName() const override { return QStringLiteral("Window"); }

    // The window design.
    int GetFrame() const { return _frame; }
    void SetFrame(int frame);
    QString Title() const { return _title; }
    void SetTitle(const QString& title);
    int Left() const;
    int Top() const;
    // The size of the content area: the window less its menu bar, when it shows one.
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);
    void SetMinimumSize(int width, int height);
    void SetMaximumSize(int width, int height);
    bool Resizeable() const { return _resizeable; }
    void SetResizeable(bool resizeable);
    void SetTitleButtons(bool close, bool minimize, bool maximize);

    // Showing and closing.
    bool Visible() const { return isVisible(); }
    void Show();
    // Shown as Show shows it, restored first where it is minimised.
    void ShowRestored();
    void Hide();
    // Closes the window for good, unless its CancelClose event refuses.
    void Close();
    bool IsClosed() const { return _closed; }
    // Shows the window modally and returns once it is hidden or closed.
    void ShowModal();
    // The same, placed over parent (which may be null).
    void ShowModalWithin(Window* parent);
    void Refresh(bool eraseBackground = false);

    // Controls in the window's own order (the order in which they were added).
    int ControlCount() const { return int(_controls.size()); }
    Control* ControlAt(int index) const;
    Control* ControlByName(const QString& name) const;
    Control* ControlByNameIndex(const QString& name, int index) const;
    // Makes a control of class T inside the window and adds it under name and index.
    template <typename T, typename... Args> T* AddControl(const QString& name, int index, Args&&... args) {
        auto* control = new T(this, std::forward<Args>(args)...); // owned by this window as its Qt parent
        Adopt(*control, name, index);
        return control;
    }

    // The window's own menu bar, drawn at its top above the content area. Set it before any
    // control is added: controls are placed in the content area below it.
    void SetMenuBar(std::shared_ptr<MenuBar> bar);
    std::shared_ptr<MenuBar> GetMenuBar() const { return _menuBarModel; }
    bool MenuBarVisible() const { return _menuBarVisible; }
    void SetMenuBarVisible(bool visible);
    // Full screen: the window covers its screen without frame.
    bool FullScreen() const;
    void SetFullScreen(bool on);
    // The pointer relative to the content area.
    int MouseX() const;
    int MouseY() const;
    // The window's bindings of menu item names to actions (consulted before the application's).
    MenuHandlerTable& MenuHandlers() { return _menuHandlers; }
    const MenuHandlerTable& MenuHandlers() const { return _menuHandlers; }
    // The window's step of menu enabling; the menu routing calls it before the application's.
    void RaiseEnableMenuItems();

    // The front-to-back list of windows that are not closed, index 0 the frontmost.
    static int WindowCount();
    static Window* WindowAt(int index);
    // Lets go of every window the framework holds; runs when the application ends.
    static void ReleaseAllBeforeQuit();

protected:
    // Raises the controls' Open events and then the window's; a window class calls it at the
    // end of its constructor, once its controls exist.
    void Open();

    virtual void Event_Open() {}
    // Answer True to keep the window open.
    virtual bool Event_CancelClose() { return false; }
    virtual void Event_Close() {}
    virtual void Event_Resized() {}
    virtual void Event_Activate() {}
    virtual void Event_EnableMenuItems() {}

    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class Control;
    void Adopt(Control& control, const QString& name, int index);
    void ForgetControl(Control* control);
    void ApplyFlags();
    void ApplySizeLimits();
    void FollowSize();
    bool CloseNow();
    void BringToFront();
    bool PushButtonForKey(int key);

    QString _title;
    int _frame = FrameDocument;
    bool _resizeable = true;
    bool _closeButton = true;
    bool _minimizeButton = true;
    bool _maximizeButton = true;
    QSize _minimumSize{64, 64};
    QSize _maximumSize{32000, 32000};
    QSize _lastSize;
    bool _opened = false;
    bool _closed = false;
    bool _closing = false;
    std::vector<Control*> _controls;
    QEventLoop* _modalLoop = nullptr;
    std::shared_ptr<Window> _keepOpen;

    // The menu bar and the content area below it (only when a menu bar is set).
    int MenuBarHeight() const;
    void LayOutMenuBar();
    std::shared_ptr<MenuBar> _menuBarModel;
    QMenuBar* _qtMenuBar = nullptr;
    QWidget* _content = nullptr;
    std::unique_ptr<MenuAdapter> _menuAdapter;
    bool _menuBarVisible = true;
    MenuHandlerTable _menuHandlers;
};

} // namespace framework
