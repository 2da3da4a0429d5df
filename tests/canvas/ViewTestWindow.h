#pragma once

// A window that holds a map canvas with the view controls of the document window, laid out as
// the document window lays them out: the canvas at the top left, the vertical scroll bar in the
// right column, the zoom and Eagle View buttons and the horizontal scroll bar in the bottom row.
// The controls forward their events to the canvas as the document window does.

#include "canvas/qnMainCanvas.h"
#include "framework/Canvas.h"
#include "framework/ScrollBar.h"
#include "framework/Window.h"

#include <QString>

namespace viewtest {

// A map canvas that counts its redraws.
class CountingCanvas : public qnMainCanvas {
public:
    using qnMainCanvas::qnMainCanvas;
    void Redraw(bool paint, const HwRectPtr& rect) override {
        ++redraws;
        qnMainCanvas::Redraw(paint, rect);
    }
    int redraws = 0;
};

// A button canvas of the bottom row: its events go to the map canvas as "<name>.<event>".
class ButtonCanvas : public framework::Canvas {
public:
    ButtonCanvas(framework::Window* window, qnMainCanvas** target, bool isZoom)
        : framework::Canvas(window), _target(target), _isZoom(isZoom) {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void Event_Paint() override { Send(QStringLiteral(".Paint")); }
    bool Event_MouseDown(int, int) override {
        Send(QStringLiteral(".MouseDown"));
        return !_isZoom;
    }
    void Event_MouseUp(int, int) override { Send(QStringLiteral(".MouseUp")); }

private:
    void Send(const QString& event) {
        qnMainCanvas* canvas = *_target;
        if (!canvas || !canvas->root)
            return;
        if (_isZoom)
            canvas->DoZoom(QStringLiteral("ZoomBt") + event);
        else
            canvas->DoEagle(QStringLiteral("EagleBt") + event);
    }
    qnMainCanvas** _target;
    bool _isZoom;
};

class ViewTestWindow : public framework::Window {
public:
    // The canvas gets the window less a 16-pixel column on the right and a 16-pixel row below.
    explicit ViewTestWindow(int width = 916, int height = 616) {
        SetSize(width, height);
        const int cw = width - 16;
        const int ch = height - 16;
        vbar = AddControl<framework::ScrollBar>(QStringLiteral("ScrollBar1"), -1);
        vbar->SetBounds(cw, 16, 16, ch - 14);
        vbar->SetLocks(false, true, true, true);
        hbar = AddControl<framework::ScrollBar>(QStringLiteral("ScrollBar2"), -1);
        hbar->SetBounds(400, ch, cw - 398, 16);
        hbar->SetLocks(true, false, true, true);
        for (framework::ScrollBar* bar : {vbar, hbar}) {
            bar->SetAcceptFocus(false);
            bar->SetLiveScroll(true);
            bar->SetValueChangedHandler([this](framework::ScrollBar& changed) {
                ++valueChanges;
                if (canvas && canvas->root)
                    canvas->DoScroll(changed.Name() + QStringLiteral(".ValueChanged"));
            });
        }
        zoomBt = AddControl<ButtonCanvas>(QStringLiteral("ZoomBt"), -1, &canvasSlot, true);
        zoomBt->SetBounds(0, ch, 90, 16);
        zoomBt->SetLocks(true, false, false, true);
        eagleBt = AddControl<ButtonCanvas>(QStringLiteral("EagleBt"), -1, &canvasSlot, false);
        eagleBt->SetBounds(90, ch, 90, 16);
        eagleBt->SetLocks(true, false, false, true);
        canvas = AddControl<CountingCanvas>(QStringLiteral("MainCanvas"), -1);
        canvas->SetBounds(0, 0, cw, ch);
        canvas->SetLocks(true, true, true, true);
        canvasSlot = canvas;
        Open();
    }
    ~ViewTestWindow() override {
        if (canvas->root)
            canvas->Destroy();
    }

    CountingCanvas* canvas = nullptr;
    qnMainCanvas* canvasSlot = nullptr;
    framework::ScrollBar* vbar = nullptr;
    framework::ScrollBar* hbar = nullptr;
    ButtonCanvas* zoomBt = nullptr;
    ButtonCanvas* eagleBt = nullptr;
    int valueChanges = 0;
};

} // namespace viewtest
