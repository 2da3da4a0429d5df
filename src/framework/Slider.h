#pragma once

#include "framework/Control.h"

#include <QSlider>
#include <functional>

namespace framework {

class Window;

// A horizontal slider over whole values.
class Slider : public QSlider, public Control {
public:
    explicit Slider(Window* window);

    QString ClassName() const override { return QStringLiteral("Slider"); }

    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }
    void SetMinimum(int v) { setMinimum(v); }
    void SetMaximum(int v) { setMaximum(v); }
    void SetLineStep(int v) { setSingleStep(v); }
    void SetPageStep(int v) { setPageStep(v); }
    // With live scrolling a change is reported while the knob is dragged.
    void SetLiveScroll(bool live) { setTracking(live); }
    // Runs after every change of the value, the program's own included.
    void SetValueChangedHandler(std::function<void(Slider&)> handler) { _handler = std::move(handler); }

private:
    std::function<void(Slider&)> _handler;
};

} // namespace framework
