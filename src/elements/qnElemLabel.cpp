#include "elements/qnElemLabel.h"

qnElemLabel::qnElemLabel() {
    name = QStringLiteral("labelColor");
    type = QStringLiteral("Style");
}

qnElemLabel::~qnElemLabel() = default;

framework::Color qnElemLabel::TextColorOn(const framework::Color& labelColor) {
    const bool light = labelColor.red >= 128 && labelColor.green >= 128 && labelColor.blue >= 128;
    return light ? framework::Color::RGB(0, 0, 0) : framework::Color::RGB(255, 255, 255);
}
