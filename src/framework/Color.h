#pragma once

#include <QColor>
#include <cstdint>

namespace framework {

// An RGB colour with opacity (255 opaque), as values and variants carry it.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    static constexpr Color RGB(int r, int g, int b, int a = 255) {
        return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                     static_cast<std::uint8_t>(a)};
    }
    // 0xAARRGGBB with AA the transparency (0 opaque), the integer form of a colour.
    std::uint32_t ToInteger() const {
        return (std::uint32_t(255 - alpha) << 24) | (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) |
               blue;
    }
    static Color FromInteger(std::uint32_t value) {
        return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF, 255 - int((value >> 24) & 0xFF));
    }
    QColor ToQColor() const { return QColor(red, green, blue, alpha); }
    static Color FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue(), c.alpha()); }

    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace framework
