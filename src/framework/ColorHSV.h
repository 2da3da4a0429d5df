#pragma once

#include "framework/Color.h"

namespace framework {

// A colour's hue, saturation and value, each on the scale 0 to 1 (hue 0 for greys).
struct HSVValues {
    double hue = 0;
    double saturation = 0;
    double value = 0;
};

HSVValues ToHSV(const Color& colour);

// The colour of a hue, saturation and value: the hue is taken around the circle (any real
// number), saturation and value are limited to 0..1.
Color HSV(double hue, double saturation, double value);

} // namespace framework
