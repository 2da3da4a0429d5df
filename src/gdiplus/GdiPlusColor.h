/*
 * Packs four 8-bit components into one 32-bit value and takes them apart again. The state is
 * mColor alone, and the short getters forward to the virtual ones, so an override serves both.
 */
#pragma once

#include "framework/Color.h"

#include <cstdint>

// A GDI+ colour: one packed ARGB value (alpha in the top byte).
class GdiPlusColor {
public:
    GdiPlusColor() = default;
    GdiPlusColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : mColor(MakeARGB(255, red, green, blue)) {}
    GdiPlusColor(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : mColor(MakeARGB(alpha, red, green, blue)) {}
    // The alpha comes from the top byte: 0x00102030 is fully transparent, while the
    // three-component constructor makes 0xFF102030 from 16, 32 and 48.
    explicit GdiPlusColor(std::uint32_t value) : mColor(value) {}
    // NilObjectException for a null colour.
    explicit GdiPlusColor(const GdiPlusColor* other);
    explicit GdiPlusColor(const framework::Color& color) { SetFromColor(color); }
    virtual ~GdiPlusColor() = default;

    static std::uint32_t MakeARGB(std::uint8_t alpha, std::uint8_t red, std::uint8_t green,
                                  std::uint8_t blue) {
        // The casts widen to unsigned 32 bits before shifting; a promoted int would push an alpha
        // of 128 or more into the sign bit.
        return std::uint32_t(alpha) << 24 | std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | blue;
    }

    virtual std::uint8_t GetAlpha() const { return std::uint8_t(mColor >> 24); }
    // The cast keeps only the low byte: 0xFF102030 shifted by 16 is 0xFF10, which leaves 0x10.
    virtual std::uint8_t GetRed() const { return std::uint8_t(mColor >> 16); }
    virtual std::uint8_t GetGreen() const { return std::uint8_t(mColor >> 8); }
    virtual std::uint8_t GetBlue() const { return std::uint8_t(mColor); }
    std::uint8_t GetA() const { return GetAlpha(); }
    std::uint8_t GetR() const { return GetRed(); }
    std::uint8_t GetG() const { return GetGreen(); }
    std::uint8_t GetB() const { return GetBlue(); }

    std::uint32_t GetValue() const { return mColor; }
    void SetValue(std::uint32_t value) { mColor = value; }
    // Always opaque: the framework's colour has no alpha.
    void SetFromColor(const framework::Color& color);
    framework::Color GetToColor() const;

protected:
    std::uint32_t mColor = 0;
};
