/*
 * Converts between the packed value and the framework's colour; the round trip drops transparency,
 * so 0x80102030 comes back as 0xFF102030.
 */
#include "gdiplus/GdiPlusColor.h"

#include "framework/Exceptions.h"

GdiPlusColor::GdiPlusColor(const GdiPlusColor* other) {
    if (!other)
        throw framework::NilObjectException(QStringLiteral("Nil colour"));
    mColor = other->mColor;
}

void GdiPlusColor::SetFromColor(const framework::Color& color) {
    mColor = MakeARGB(255, color.red, color.green, color.blue);
}

framework::Color GdiPlusColor::GetToColor() const {
    // Reading through the virtual getters lets an overriding class decide the components.
    const std::uint8_t red = GetRed();
    const std::uint8_t green = GetGreen();
    const std::uint8_t blue = GetBlue();
    return framework::Color::RGB(red, green, blue);
}
