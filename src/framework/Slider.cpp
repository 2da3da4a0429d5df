/*
 * Passes each valueChanged signal from Qt to the attached handler; without one the change goes
 * unreported.
 */
#include "framework/Slider.h"

#include "framework/Window.h"

namespace framework {

Slider::Slider(Window* window) : QSlider(Qt::Horizontal, window), Control(static_cast<QSlider&>(*this)) {
    QObject::connect(this, &QSlider::valueChanged, this, [this] {
        if (_handler)
            _handler(*this);
    });
}

} // namespace framework
