/*
 * Converts angles, measures distances and turns points through their polar form, where PtToRad
 * supplies the direction that RotatePt adds its angle to.
 */
#include "foundation/strings/HwMath.h"

#include "framework/Numbers.h"

#include <cmath>
#include <cstdint>

namespace HwMath {

namespace {
constexpr double kPi = 3.141592653589793;
}

double DigToRad(double degrees) {
    return degrees * kPi / 180;
}

double RadToDig(double radians) {
    return radians * 180 / kPi;
}

double PtToRad(double x, double y) {
    return std::atan2(y, x);
}

double GetPtDist(double x1, double y1, double x2, double y2) {
    // Summed in 64 bits: the same result wherever 32 bits hold it, and no overflow elsewhere.
    const std::int64_t dx = framework::ToInt32(x2 - x1);
    const std::int64_t dy = framework::ToInt32(y2 - y1);
    return std::sqrt(double(dx * dx + dy * dy));
}

std::array<double, 2> RotatePt(double x, double y, double angle) {
    // At the origin r is 0, so the direction there has no effect. The point (1, 0) turned by pi /
    // 2 gives about (0, 1).
    const double r = std::sqrt(x * x + y * y);
    const double a = angle + PtToRad(x, y);
    return {r * std::cos(a), r * std::sin(a)};
}

} // namespace HwMath
