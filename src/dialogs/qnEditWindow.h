#pragma once

#include "canvas/qnTesselEditor.h"
#include "framework/Canvas.h"
#include "framework/Variant.h"
#include "framework/Window.h"
#include "services/callbacks/HwCallback.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class HwEditField;
class qnMapWindow;

// A button canvas of the edit window (the note expander and the resize knob); the window
// answers its events.
class qnEditWindowButton : public framework::Canvas {
public:
    explicit qnEditWindowButton(framework::Window* window) : framework::Canvas(window) {}
    std::function<void()> onMouseDown, onMouseUp, onMouseDrag, onPaint;

protected:
    bool Event_MouseDown(int, int) override;
    void Event_MouseDrag(int, int) override;
    void Event_MouseUp(int, int) override;
    void Event_Paint() override;
};

// The small floating window in which a tessel's title and note are typed. It is not modal:
// a canvas fills its two fields, shows it over a tessel and leaves a callback that the window
// fires when the edit ends (Return or Enter in the title, Escape, or Finish from outside). It
// never touches a tessel itself. One instance serves the whole program (App.EditWin).
class qnEditWindow : public qnTesselEditor {
public:
    static std::shared_ptr<qnEditWindow> New();
    ~qnEditWindow() override;
    QString ClassName() const override { return QStringLiteral("qnEditWindow"); }

    // The callback of the open edit; nil while none is open.
    // The anchor: the screen position wanted for the window's top-left corner.
    std::int32_t _x = 0;
    std::int32_t _y = 0;
    // The note area is expanded.
    bool isOpen = false;
    // The document window of the open edit; nil while none is open.
    // Left, top, width and height as last set through Rect, as the window took them.
    std::array<std::int32_t, 4> _rct{};

    // The title field (0) and the note field (1).
    HwEditField* ef(int index) const override;

    // "Open" and "Close", the window's events.
    void DoEvent(const QString& command);
    // "SetFocus" (index) and "KeyDown" (index, key; the answer in HwSystem.HwResult).
    void DoField(const QString& command, int index, const framework::Variant& value = {}) override;
    // The note area: "Set" (open), "Init", and the expander's "OpenBt.MouseDown", "OpenBt.MouseUp",
    // "OpenBt.Paint".
    void DoExpand(const QString& command, const framework::Variant& value = {}) override;
    // The size: "Set" (width, height), "Get" (HwSystem.HwResult: a dictionary of "width" and the
    // expanded "height"), and the knob's "ResizeBox.MouseDrag" and "ResizeBox.MouseUp".
    void DoResize(const QString& command, const framework::Variant& w = {}, const framework::Variant& h = {});
    // Sets "left", "top", "width" or "height" and records what the window took.
    void Rect(const QString& key, std::int32_t value);
    // Shows the window with its top-left corner at (x, y) of the document window, kept on screen.
    void Show(std::int32_t x, std::int32_t y, qnMapWindow* docWindow) override;
    // Ends the open edit: fires cb, hides, and gives the focus back to the document's canvas.
    void Finish() override;
    // Marks the window for closing for good: a close then ends nothing and the window goes.
    void Destroy();

    // The usable area of the screens less the margin; replaceable in tests.
    std::function<QRect()> screenArea;

protected:
    qnEditWindow();
    void Event_Open() override;
    bool Event_CancelClose() override;
    void Event_Close() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _AutoLocate();
    QWidget* BackRect() const;
    QWidget* LineRect() const;
    qnEditWindowButton* OpenBt() const;
    qnEditWindowButton* ResizeBox() const;

    bool isMouseDown = false;
    bool _closingForGood = false;
};
