#pragma once

#include "framework/CurveShape.h"

namespace framework {
class Graphics;
}

// The second curve-drawing entry, through the framework's own shape drawing, and the drawing
// wrapper's start-up and quit hooks, which have nothing to do here.
namespace HwGdiGraphics {

void HwGdiDrawCurve(framework::Graphics& g, const framework::CurveShapePtr& curve, int dx, int dy);
void HwGdiStartup();
void HwGdiShutdown();

} // namespace HwGdiGraphics
