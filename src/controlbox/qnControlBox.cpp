#include "controlbox/qnControlBox.h"

qnControlBox::qnControlBox() : HwSpriteGroup(QStringLiteral("selBox"), nullptr, 0, 0) {}

void qnControlBox::Update(std::int32_t level) {
    // FIXME: the frame, the button bar and the target arrow are not drawn yet; the state fields
    // are kept for the canvas.
    (void)level;
    HwSpriteGroup::Update(0);
}

void qnControlBox::Destroy() {
    RemoveAll();
}
