#pragma once

#include "canvas/qnMapWindow.h"
#include "framework/Canvas.h"
#include "framework/Variant.h"
#include "framework/Window.h"
#include "services/callbacks/HwCallbackListener.h"

#include <QString>
#include <functional>
#include <memory>

class HwDictionary;
class qnMainCanvas;
namespace framework {
class ScrollBar;
}

// One of the small button canvases of the document window; the canvas paints it and answers
// its clicks, the window only passes the events on.
class qnDocWindowButton : public framework::Canvas {
public:
    explicit qnDocWindowButton(framework::Window* window) : framework::Canvas(window) {}
    QString ClassName() const override { return QStringLiteral("Canvas"); }

    std::function<bool()> onMouseDown;
    std::function<void()> onMouseUp;
    std::function<void()> onPaint;

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint() override;
};

// The window of one open map: the map canvas, two scroll bars and five button canvases. It
// does no document work itself: control and window events go to the canvas as string
// commands, its menu items to the canvas's DoMenu. Make it with New, which lists it in the
// Window menu; it starts hidden.
class qnDocWindow : public qnMapWindow, public HwCallbackListener {
public:
    static std::shared_ptr<qnDocWindow> New();
    ~qnDocWindow() override;

    QString ClassName() const override { return QStringLiteral("qnDocWindow"); }

    // Control getters.
    framework::ScrollBar* ScrollBar1() const override;
    framework::ScrollBar* ScrollBar2() const override;
    framework::Canvas* ZoomBt() const;
    framework::Canvas* EagleBt() const;
    framework::Canvas* StageBt() const;
    framework::Canvas* SettingBt() const;
    framework::Canvas* ThemeBt() const;
    qnMainCanvas* MainCanvas() const override;

    // Restored, shown and given the keys, as the user's choice of this window from inside the
    // program asks, also under a window manager that keeps programs from taking the focus.
    void ComeForward();

    // Whiteboard mode: "Set" (on or off) and "NextFrame" (the menu bar's rule, every frame).
    void DoFullscreen(const QString& command, const framework::Variant& value) override;

    // The Window-menu entry's reports: "MenuItem" with "EnableMenu" or "Action".
    void DoCallback(const QString& type, const framework::Variant& value, const framework::Variant& a1,
                    const framework::Variant& a2, const framework::Variant& a3) override;

    // Screen geometry and mouse state that whiteboard mode reads; replaceable in tests.
    struct ScreenProbe {
        std::function<QRect()> bounds;    // the main screen
        std::function<QRect()> available; // its area without panels
        std::function<bool()> mouseDown;  // a mouse button pressed anywhere
        std::function<QPoint()> pointer;  // the pointer in the window's content coordinates
    };
    ScreenProbe screen;

protected:
    qnDocWindow();

    bool Event_CancelClose() override;
    void Event_Close() override;
    void Event_Resized() override;
    void Event_Activate() override;
    void Event_EnableMenuItems() override;

    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Layout();
    void SetVisibleOnOpen();
    void CreateControls();
    void _CreateControls0();
    void AddMenuHandlers();
    qnDocWindowButton* AddButton(const QString& name, int left, int top, int width, int height, bool right,
                                 bool bottom);
    // Ends an edit open in the floating edit window before the frame is acted on.
    static void FinishEdit();
    void Event_DropObject(const QList<QUrl>& files);
    bool Event_KeyDown(const QString& key);
    // Passes a menu command to the canvas; its answer tells whether the choice is handled.
    bool Forward(const QString& command, const framework::Variant& argument = {});
    void _Debug_Item_Action(int index);
};
