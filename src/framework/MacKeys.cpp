#include "framework/MacKeys.h"

#include <QKeyEvent>

namespace framework {

namespace {
struct KeyCode {
    int qtKey;
    char16_t macCode;
};

constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Home, MacKey::Home},
    {Qt::Key_Enter, MacKey::Enter},
    {Qt::Key_End, MacKey::End},
    {Qt::Key_Help, MacKey::Help},
    {Qt::Key_Backspace, MacKey::Backspace},
    {Qt::Key_Tab, MacKey::Tab},
    {Qt::Key_Backtab, MacKey::Tab},
    {Qt::Key_PageUp, MacKey::PageUp},
    {Qt::Key_PageDown, MacKey::PageDown},
    {Qt::Key_Return, MacKey::Return},
    {Qt::Key_Escape, MacKey::Escape},
    {Qt::Key_Left, MacKey::Left},
    {Qt::Key_Right, MacKey::Right},
    {Qt::Key_Up, MacKey::Up},
    {Qt::Key_Down, MacKey::Down},
    {Qt::Key_Delete, MacKey::ForwardDelete},
};
} // namespace

QString MacKeyText(const QKeyEvent& event) {
    // A named key keeps its code with Command held (Command with the arrows is a command of
    // its own); the handler reads the modifier from the keyboard state.
    for (const KeyCode& k : kKeyCodes)
        if (event.key() == k.qtKey)
            return QString(QChar(k.macCode));
    // Ctrl stands for Command: with it a character key is a shortcut, never a character.
    if (event.modifiers() & Qt::ControlModifier)
        return {};
    const QString text = event.text();
    if (text.isEmpty())
        return {};
    return text.left(text.at(0).isHighSurrogate() ? 2 : 1);
}

int QtKeyForMacCode(char16_t code) {
    for (const KeyCode& k : kKeyCodes)
        if (k.macCode == code)
            return k.qtKey;
    return 0;
}

} // namespace framework
