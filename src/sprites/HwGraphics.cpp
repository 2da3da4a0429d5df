/*
 * Lays out text by the size the graphics has at the time of the call: a block is split into lines,
 * and each gets its own baseline and is drawn as a separate string without wrapping.
 */
#include "sprites/HwGraphics.h"

#include "framework/Numbers.h"

namespace HwGraphics {

void HwHbDrawString(framework::Graphics& g, const QString& text, std::int32_t x, std::int32_t y,
                    std::int32_t wrapWidth) {
    g.DrawString(text, x, y, wrapWidth, false);
}

std::int32_t HwHbStringWidth(const framework::Graphics& g, const QString& text) {
    return framework::ToInt32(g.StringWidth(text));
}

std::int32_t LineStep(double textSize) {
    return framework::ToInt32(textSize * 1.4);
}

void HwDrawStringLines(framework::Graphics& g, const QString& text, std::int32_t x, std::int32_t y,
                       std::int32_t /*ignored*/) {
    const double size = g.TextSize();
    const std::int32_t step = LineStep(size);
    const QStringList lines = text.split(QChar(13));
    for (int i = 0; i < lines.size(); ++i) {
        // At size 12 and y 100 the step is 16 and the baselines are 110, 126 and 142: the step is
        // already whole before it is multiplied.
        const std::int32_t baseline = framework::ToInt32(y + size * 0.9 + double(step * i));
        HwHbDrawString(g, lines[i], x, baseline, 0);
    }
}

} // namespace HwGraphics
