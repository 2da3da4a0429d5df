#pragma once

namespace framework {

// The state of the keyboard's modifier keys and of the mouse button, as the event being
// handled left it. Command is the menu-shortcut key (Ctrl here), Option is Alt.
namespace Keyboard {
bool ShiftKey();
bool AltKey();
bool MenuShortcutKey();
// The live state of Shift at the moment of asking, as far as the window system reports it.
bool AsyncShiftKey();
} // namespace Keyboard

// Whether a mouse button is down.
bool IsMouseButtonDown();
// Whether the press being handled asks for a contextual menu (the right button).
bool IsContextualClick();

} // namespace framework
