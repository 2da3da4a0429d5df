/*
 * Draws a curve at an offset through the framework's shape drawing, after a nil check that names
 * the argument.
 */
#include "sprites/HwGdiGraphics.h"

#include "framework/DrawObject.h"
#include "framework/Exceptions.h"

namespace HwGdiGraphics {

void HwGdiDrawCurve(framework::Graphics& g, const framework::CurveShapePtr& curve, int dx, int dy) {
    framework::DrawObject(g, *framework::CheckNotNil(curve, "curve"), dx, dy);
}

void HwGdiStartup() {}

void HwGdiShutdown() {}

} // namespace HwGdiGraphics
