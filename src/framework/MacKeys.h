#pragma once

#include <QString>

class QKeyEvent;

namespace framework {

// The Mac OS keyboard character codes that key handlers receive.
namespace MacKey {
constexpr char16_t Home = 1;
constexpr char16_t Enter = 3;
constexpr char16_t End = 4;
constexpr char16_t Help = 5;
constexpr char16_t Backspace = 8;
constexpr char16_t Tab = 9;
constexpr char16_t PageUp = 11;
constexpr char16_t PageDown = 12;
constexpr char16_t Return = 13;
constexpr char16_t Escape = 27;
constexpr char16_t Left = 28;
constexpr char16_t Right = 29;
constexpr char16_t Up = 30;
constexpr char16_t Down = 31;
constexpr char16_t ForwardDelete = 127;
} // namespace MacKey

// The one-character text a key handler receives for a key press, holding the Mac character
// code of the key; empty for keys that produce no character (modifiers alone, function keys)
// and for character keys pressed with Command (Ctrl), which are shortcuts.
QString MacKeyText(const QKeyEvent& event);

// The Qt key that a Mac character code stands for, for synthesising key events; 0 for a code
// that is a typed character rather than a key.
int QtKeyForMacCode(char16_t code);

} // namespace framework
