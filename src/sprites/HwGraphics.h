#pragma once

#include "framework/Graphics.h"

#include <QString>
#include <cstdint>

// The text functions every text drawing of the map goes through, on a graphics whose font and
// size the caller has set. Lines are separated by carriage returns; the line pitch is
// int(size x 1.4) and the first baseline lies 0.9 sizes below the top.
namespace HwGraphics {

// Draws one string without condensing, its first baseline at (x, y); wrapWidth 0: no wrapping.
void HwHbDrawString(framework::Graphics& g, const QString& text, std::int32_t x, std::int32_t y,
                    std::int32_t wrapWidth);

// The width of the text in whole pixels.
std::int32_t HwHbStringWidth(const framework::Graphics& g, const QString& text);

// Draws the lines of the text with y the top of the block. The last argument is ignored.
void HwDrawStringLines(framework::Graphics& g, const QString& text, std::int32_t x, std::int32_t y,
                       std::int32_t ignored);

// The pitch between the baselines of two lines of text of that size.
std::int32_t LineStep(double textSize);

} // namespace HwGraphics
