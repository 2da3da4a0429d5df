/*
 * Writes a colour as decimal text and reads it back, trying the comma form, then the hexadecimal
 * form, then the caller's default.
 */
#include "foundation/strings/HwColor.h"

#include "framework/Numbers.h"

#include <QStringList>
#include <algorithm>
#include <cctype>

namespace HwColor {

namespace {

// Components outside 0 to 255 are clamped rather than wrapped around.
int Component(const QString& field) {
    return std::clamp(framework::ToInt32(framework::Val(field)), 0, 255);
}

// The ASCII test comes first because isxdigit is defined only for unsigned char values and EOF.
bool IsHexDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 128 && std::isxdigit(c.unicode()); });
}

} // namespace

QString HwToString(const framework::Color& color) {
    return QStringLiteral("%1,%2,%3").arg(int(color.red)).arg(int(color.green)).arg(int(color.blue));
}

framework::Color HwColor(const QString& text, const framework::Variant& defaultColor) {
    const QStringList fields = text.split(u',');
    if (fields.size() == 3)
        return framework::Color::RGB(Component(fields[0]), Component(fields[1]), Component(fields[2]));
    // The digit check keeps out texts such as 0x12AB, whose prefix toUInt would accept in base 16.
    // FF8000 gives 255, 128, 0.
    if (text.size() == 6 && IsHexDigits(text)) {
        const uint value = text.toUInt(nullptr, 16);
        return framework::Color::RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    }
    return defaultColor.ColorValue();
}

} // namespace HwColor
