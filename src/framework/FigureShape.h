#pragma once

#include "framework/CurveShape.h"
#include "framework/Exceptions.h"

#include <vector>

namespace framework {

// An outline of joined segments, filled and stroked as one path.
class FigureShape : public Object2D {
public:
    QString ClassName() const override { return QStringLiteral("FigureShape"); }

    int Count() const { return int(_segments.size()); }
    const CurveShapePtr& Item(int index) const {
        if (index < 0 || index >= Count())
            throw OutOfBoundsException(QStringLiteral("FigureShape.Item %1").arg(index));
        return _segments[std::size_t(index)];
    }
    void Append(CurveShapePtr segment) { _segments.push_back(std::move(segment)); }
    // Appends a straight segment from (x1, y1) to (x2, y2).
    void AddLine(double x1, double y1, double x2, double y2) {
        auto line = std::make_shared<CurveShape>();
        line->X = x1;
        line->Y = y1;
        line->X2 = x2;
        line->Y2 = y2;
        Append(std::move(line));
    }

private:
    std::vector<CurveShapePtr> _segments;
};

using FigureShapePtr = std::shared_ptr<FigureShape>;

} // namespace framework
