#pragma once

#include "framework/Color.h"

#include <array>

namespace framework {

class Picture;

// Pixel access to a picture's colour plane. A light handle: valid while its picture lives.
class RGBSurface {
public:
    explicit RGBSurface(Picture& picture) : _picture(&picture) {}

    // Black outside the picture.
    Color Pixel(int x, int y) const;
    // Writes outside the picture are ignored. The colour's alpha is not stored.
    void SetPixel(int x, int y, const Color& colour);

    using ChannelMap = std::array<int, 256>;
    // Replaces every pixel's red, green and blue value v by entry v of the matching map
    // (entries are limited to 0..255).
    void Transform(const ChannelMap& red, const ChannelMap& green, const ChannelMap& blue);

private:
    Picture* _picture;
};

} // namespace framework
