#include "framework/Keyboard.h"

#include <QGuiApplication>

namespace framework {

namespace {
bool Held(Qt::KeyboardModifier modifier) {
    return QGuiApplication::keyboardModifiers() & modifier;
}
} // namespace

bool Keyboard::ShiftKey() {
    return Held(Qt::ShiftModifier);
}
bool Keyboard::AltKey() {
    return Held(Qt::AltModifier);
}
bool Keyboard::MenuShortcutKey() {
    return Held(Qt::ControlModifier);
}
// The window system's own answer would miss synthesised events; the state that the last input
// event carried is the one a handler acts on, so it stands in for the live state too.
bool Keyboard::AsyncShiftKey() {
    return Held(Qt::ShiftModifier);
}

bool IsMouseButtonDown() {
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}
bool IsContextualClick() {
    return QGuiApplication::mouseButtons() & Qt::RightButton;
}

} // namespace framework
