#include "framework/ProgressBar.h"

#include "framework/Window.h"

namespace framework {

ProgressBar::ProgressBar(Window* window) : QProgressBar(window), Control(static_cast<QProgressBar&>(*this)) {
    setTextVisible(false);
    setRange(0, 100);
    setValue(0);
}

void ProgressBar::SetMaximum(int max) {
    setRange(0, std::max(0, max));
    SetValue(_value);
}

void ProgressBar::SetValue(int v) {
    _value = v;
    setValue(std::clamp(v, 0, maximum()));
}

} // namespace framework
