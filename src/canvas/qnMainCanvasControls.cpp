// The document window's controls as the canvas reaches them: by name, through the window.
#include "canvas/qnMainCanvas.h"

#include "framework/Window.h"

framework::Control* qnMainCanvas::_WindowControl(const QString& name) const {
    const framework::Window* window = GetWindow();
    return window ? window->ControlByName(name) : nullptr;
}

bool qnMainCanvas::_IsFocusedControl() const {
    const QWidget* holder = window();
    return holder && holder->focusWidget() == this;
}
