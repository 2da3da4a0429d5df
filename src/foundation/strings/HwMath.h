#pragma once

#include "framework/Variant.h"

#include <array>

// Angle and distance arithmetic of the layout, and two inline choices used in place of a
// conditional expression. Angles are in radians unless the name says degrees.
namespace HwMath {

double DigToRad(double degrees);
double RadToDig(double radians);
// The angle of (x, y) seen from the origin, from -pi to pi.
double PtToRad(double x, double y);
// The coordinate differences are made integers first, so fractions do not reach the result.
double GetPtDist(double x1, double y1, double x2, double y2);
// The point (x, y) turned about the origin by angle.
std::array<double, 2> RotatePt(double x, double y, double angle);

inline double HwSwitchNum(double a, double b, bool condition) {
    return condition ? b : a;
}
// The chosen value itself: an object comes back as the same object.
inline framework::Variant HwSwitch(const framework::Variant& a, const framework::Variant& b, bool condition) {
    return condition ? b : a;
}

} // namespace HwMath
