/*
 * Shows plain text at the top left until told otherwise; font changes go through a modified copy.
 */
#include "framework/Label.h"

#include "framework/Window.h"

namespace framework {

Label::Label(Window* window) : QLabel(window), Control(static_cast<QLabel&>(*this)) {
    // Markup is shown as typed instead of being interpreted.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetTextSize(double points) {
    if (points <= 0)
        return;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void Label::SetBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void Label::SetTextAlign(int align) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (align == 2)
        horizontal = Qt::AlignHCenter;
    else if (align == 3)
        horizontal = Qt::AlignRight;
    // The new value replaces both directions, so top is given again.
    setAlignment(horizontal | Qt::AlignTop);
}

} // namespace framework
