#pragma once

#include "framework/Color.h"
#include "framework/Object.h"

#include <memory>

namespace framework {

// A vector shape with its outline and fill settings. Opacities run from 0 to 100.
class Object2D : public Object {
public:
    QString ClassName() const override { return QStringLiteral("Object2D"); }

    double X = 0;
    double Y = 0;
    Color BorderColor = Color::RGB(0, 0, 0);
    double BorderWidth = 1;
    double Border = 100;
    Color FillColor = Color::RGB(0, 0, 0);
    double Fill = 100;
};

using Object2DPtr = std::shared_ptr<Object2D>;

} // namespace framework
