#pragma once

#include "framework/Object2D.h"

#include <array>

namespace framework {

// One segment from (X, Y) to (X2, Y2): Order 0 is a straight line, 1 a quadratic Bezier with
// control point 0, 2 a cubic Bezier with control points 0 and 1.
class CurveShape : public Object2D {
public:
    QString ClassName() const override { return QStringLiteral("CurveShape"); }

    double X2 = 0;
    double Y2 = 0;
    int Order = 0;
    std::array<double, 2> ControlX{0, 0};
    std::array<double, 2> ControlY{0, 0};
};

using CurveShapePtr = std::shared_ptr<CurveShape>;

} // namespace framework
