/*
 * Converts between RGB and hue, saturation and value, with the hue circle cut into six sectors of
 * one sixth each. Opacity is not carried: ToHSV ignores it and HSV returns opaque colours.
 */
#include "framework/ColorHSV.h"

#include <algorithm>
#include <cmath>

namespace framework {

HSVValues ToHSV(const Color& colour) {
    const double r = colour.red / 255.0;
    const double g = colour.green / 255.0;
    const double b = colour.blue / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double spread = high - low;
    HSVValues out;
    out.value = high;
    out.saturation = high > 0 ? spread / high : 0;
    // Greys have no hue, and the divisions below need a spread above zero.
    if (spread <= 0)
        return out;
    double hue;
    if (high == r)
        hue = (g - b) / spread;
    else if (high == g)
        hue = 2 + (b - r) / spread;
    else
        hue = 4 + (r - g) / spread;
    hue /= 6;
    // Hues just below red come out negative and are moved up one turn: magenta (255, 0, 255) gives
    // -1, then -1/6, then 5/6.
    out.hue = hue < 0 ? hue + 1 : hue;
    return out;
}

Color HSV(double hue, double saturation, double value) {
    const double s = std::clamp(saturation, 0.0, 1.0);
    const double v = std::clamp(value, 0.0, 1.0);
    double h = std::fmod(hue, 1.0);
    if (h < 0)
        h += 1;
    const double sector = h * 6;
    // Adding 1 to a tiny negative hue can round to exactly 1, which makes the sector 6; the
    // remainder takes it back to 0.
    const int index = int(sector) % 6;
    const double f = sector - std::floor(sector);
    // In each sector one channel is at v, one at p, and the third falls along q or rises along t.
    // Hue 0.5 at full saturation and value gives sector 3 with f 0, so red is 0, green and blue
    // are 1: cyan.
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    double r = v, g = t, b = p;
    switch (index) {
    case 1:
        r = q, g = v, b = p;
        break;
    case 2:
        r = p, g = v, b = t;
        break;
    case 3:
        r = p, g = q, b = v;
        break;
    case 4:
        r = t, g = p, b = v;
        break;
    case 5:
        r = v, g = p, b = q;
        break;
    default:
        break;
    }
    const auto channel = [](double c) { return int(std::lround(c * 255)); };
    return Color::RGB(channel(r), channel(g), channel(b));
}

} // namespace framework
