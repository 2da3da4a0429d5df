#include "framework/ProgressBar.h"

#include "framework/Window.h"

#include <algorithm>
#include <cstdlib>

namespace framework {

ProgressBar::ProgressBar(Window* window) : QProgressBar(window), Control(static_cast<QProgressBar&>(*this)) {
    setTextVisible(false);
    setRange(0, 100);
    setValue(0);
}

namespace {

// A task steps the bar once per item, and Qt lays the bar out again at every value it is
// given: a step goes to Qt once it moves the bar by this share of its range, or ends it.
constexpr qint64 kShownSteps = 1000;

} // namespace

void ProgressBar::SetMaximum(int max) {
    setRange(0, std::max(0, max));
    PassValue(true);
}

void ProgressBar::SetValue(int v) {
    _value = v;
    PassValue(false);
}

void ProgressBar::PassValue(bool force) {
    const int shown = std::clamp(_value, 0, maximum());
    if (!force && shown != 0 && shown != maximum() &&
        std::abs(qint64(shown) - value()) * kShownSteps < maximum())
        return;
    setValue(shown);
}

} // namespace framework
