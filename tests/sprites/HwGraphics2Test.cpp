/*
 * Draws curves and figures onto small white pictures and reads single pixels back to see where ink
 * landed. The shapes are framework objects with their own coordinates, and the last two arguments
 * of a draw call shift them on the picture. Sample points lie well inside or outside a stroke or
 * fill, so antialiased edges do not decide a result.
 */
#include "sprites/HwGraphics2.h"
#include "SpriteTestSupport.h"
#include "sprites/HwGdiGraphics.h"

#include <gtest/gtest.h>

using framework::Color;
using spritetest::PixelOf;
using spritetest::SolidPicture;

namespace {

const auto kWhite = Color::RGB(255, 255, 255);
const auto kBlack = Color::RGB(0, 0, 0);

// The border colour stays at the CurveShape default, and the IsDark checks on these lines rely on
// that default being dark.
framework::CurveShapePtr Line(double x1, double y1, double x2, double y2, double width = 2) {
    auto curve = std::make_shared<framework::CurveShape>();
    curve->X = x1;
    curve->Y = y1;
    curve->X2 = x2;
    curve->Y2 = y2;
    curve->BorderWidth = width;
    return curve;
}

bool IsDark(const Color& c) {
    return c.red < 128 && c.green < 128 && c.blue < 128;
}

} // namespace

TEST(HwGraphics2, CurvesAreStrokedInTopDownCoordinatesAtTheirOffset) {
    auto picture = SolidPicture(100, 100, kWhite);
    HwGraphics2::HwDrawObject(picture->GetGraphics(), Line(10, 10, 50, 10), 0, 0);
    // The offset moves the line to (15, 50)-(55, 50), so (35, 50) lies on it while the first line
    // stays at y = 10.
    HwGraphics2::HwDrawObject(picture->GetGraphics(), Line(10, 10, 50, 10), 5, 40);
    EXPECT_TRUE(IsDark(PixelOf(picture, 30, 10)));
    EXPECT_TRUE(IsDark(PixelOf(picture, 35, 50)));
    // Counted from the bottom of the 100 pixel high picture, y = 10 would land at row 90.
    EXPECT_EQ(PixelOf(picture, 30, 90), kWhite) << "y grows downwards";
    EXPECT_EQ(PixelOf(picture, 7, 10), kWhite) << "butt caps end at the end point";
}

TEST(HwGraphics2, QuadraticAndCubicCurvesBendTowardsTheirControlPoints) {
    for (int order : {1, 2}) {
        auto picture = SolidPicture(100, 100, kWhite);
        auto curve = Line(10, 90, 90, 90);
        curve->Order = order;
        // With both control points at (50, 10), the middle of a quadratic curve is at y = 50 and
        // that of a cubic at y = 30, both inside the scanned rows 20 to 69.
        curve->ControlX = {50, 50};
        curve->ControlY = {10, 10};
        HwGraphics2::HwCGDrawCurve(picture->GetGraphics(), curve, 0, 0);
        EXPECT_EQ(PixelOf(picture, 50, 89), kWhite) << order;
        bool bent = false;
        for (int y = 20; y < 70; ++y)
            bent = bent || IsDark(PixelOf(picture, 50, y));
        EXPECT_TRUE(bent) << order;
    }
}

TEST(HwGraphics2, FiguresAreFilledAsClosedAndStrokedAlongTheirSegments) {
    auto figure = std::make_shared<framework::FigureShape>();
    figure->AddLine(0, 0, 60, 0);
    figure->AddLine(60, 0, 60, 60);
    figure->FillColor = Color::RGB(255, 0, 0);
    figure->BorderColor = Color::RGB(0, 0, 255);
    figure->BorderWidth = 4;
    auto picture = SolidPicture(80, 80, kWhite);
    // The offset puts the corners at (10, 10), (70, 10) and (70, 70). No segment was added for the
    // diagonal, so it bounds the fill but gets no stroke.
    HwGraphics2::HwDrawObject(picture->GetGraphics(), figure, 10, 10);
    EXPECT_EQ(PixelOf(picture, 55, 30), Color::RGB(255, 0, 0)) << "inside the triangle";
    EXPECT_EQ(PixelOf(picture, 25, 50), kWhite) << "below the closing diagonal";
    EXPECT_EQ(PixelOf(picture, 40, 10).blue, 255) << "the top edge is stroked";
    EXPECT_NE(PixelOf(picture, 40, 40), Color::RGB(0, 0, 255)) << "the diagonal is not stroked";

    figure->Fill = 0;
    figure->Border = 0;
    auto clear = SolidPicture(80, 80, kWhite);
    HwGraphics2::HwDrawObject(clear->GetGraphics(), figure, 10, 10);
    EXPECT_EQ(PixelOf(clear, 55, 30), kWhite) << "opacities of 0 draw nothing";
}

TEST(HwGraphics2, WidthOneIsStrokedAtOnePointTwo) {
    // Width 1 is a special case: 0.5 and 2 come back unchanged, so 1.2 is neither a minimum nor a
    // factor.
    EXPECT_FLOAT_EQ(float(HwGraphics2::StrokeWidth(1)), 1.2f);
    EXPECT_EQ(HwGraphics2::StrokeWidth(2), 2.0);
    EXPECT_EQ(HwGraphics2::StrokeWidth(0.5), 0.5);
}

TEST(HwGraphics2, OtherShapesAreNotDrawn) {
    auto picture = SolidPicture(20, 20, kWhite);
    auto oval = std::make_shared<framework::Object2D>();
    HwGraphics2::HwDrawObject(picture->GetGraphics(), oval, 0, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(PixelOf(picture, x, y), kWhite);
    EXPECT_THROW(HwGraphics2::HwDrawObject(picture->GetGraphics(), nullptr, 0, 0),
                 framework::NilObjectException);
}

TEST(HwGdiGraphics, DrawsCurvesThroughTheFrameworkAndHasNothingToStart) {
    HwGdiGraphics::HwGdiStartup();
    auto picture = SolidPicture(40, 40, kWhite);
    auto curve = Line(5, 20, 35, 20, 3);
    curve->BorderColor = kBlack;
    HwGdiGraphics::HwGdiDrawCurve(picture->GetGraphics(), curve, 0, 0);
    EXPECT_TRUE(IsDark(PixelOf(picture, 20, 20)));
    HwGdiGraphics::HwGdiShutdown();
}
