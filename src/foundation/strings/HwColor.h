#pragma once

#include "framework/Color.h"
#include "framework/Variant.h"

#include <QString>

// Colours as the program stores them: red, green and blue in decimal joined by ",".
namespace HwColor {

// "r,g,b", each 0 to 255, no spaces.
QString HwToString(const framework::Color& color);

// Reads "r,g,b" (three fields, each read as a number) or six hexadecimal digits RRGGBB, tried in
// that order, so that every text HwToString writes reads back as its colour. Any other text gives
// defaultColor converted to a colour, black when it is nil. Never fails.
framework::Color HwColor(const QString& text, const framework::Variant& defaultColor = {});

} // namespace HwColor
