/*
 * Builds the menu on a combo box, turning a row outside 0..count()-1 into -1.
 */
#include "framework/PopupMenu.h"

#include "framework/Window.h"

namespace framework {

PopupMenu::PopupMenu(Window* window) : QComboBox(window), Control(static_cast<QComboBox&>(*this)) {}

void PopupMenu::SetListIndex(int row) {
    setCurrentIndex(row >= 0 && row < count() ? row : -1);
}

} // namespace framework
