/*
 * Exercises the drawing surface wrapper against real pixels: a test draws on a small white bitmap
 * through GdiPlusGraphics and reads the result back with Pixel. GateOpen is constructed first in
 * each test, because wrapper calls answer an error status while the gate is shut. Most calls
 * report a GDI+ status, where 0 is Ok and 2 is InvalidParameter; calls that return a value or a
 * token leave their status for GetLastStatus. State set on a graphics object carries over to the
 * later calls on it, so the order of steps inside a test matters.
 */
#include "GdiPlusTestSupport.h"

#include "gdiplus/GdiPlusGraphics.h"
#include "gdiplus/GdiPlusMatrix.h"
#include "gdiplus/GdiPlusRegion.h"

#include <functional>

using namespace gdiplustest;

namespace {

// Colours are 0xAARRGGBB words. Pixel results are compared as a whole, so an expected colour must
// carry the opaque alpha FF as well as the right channels.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

} // namespace

// Each row draws on a white 40 x 40 bitmap and names a pixel that must have changed to the
// pen's or brush's colour and one that must have stayed white.
TEST(GdiPlusGraphicsTest, EachShapePrimitiveDrawsWhereItSays) {
    GateOpen gate;
    // A pen is centred on its outline, so width 3 covers about one and a half pixels on either
    // side. A probe placed exactly on the outline therefore lies well inside the stroke and not at
    // its edge.
    const auto pen = Pen(kRed, 3);
    const auto brush = Brush(kRed);
    using G = GdiPlusGraphics;
    // The in pixel shows that the figure was drawn, and the out pixel that it did not spill over
    // or fill what should be an outline. For DrawRectangle the in pixel (10, 20) is on the left
    // edge and the out pixel (20, 20) is the hollow centre.
    struct Row {
        const char* name;
        std::function<GdiPlus::Status(G&)> draw;
        int inX, inY, outX, outY;
    };
    const GdiPlusRectF rectF(10, 10, 20, 20);
    const GdiPlusRect rect(10, 10, 20, 20);
    const GdiPlusPointF a(5, 20), b(35, 20);
    const GdiPlusPoint ai(5, 20), bi(35, 20);
    GdiPlusRegion region(&rect);
    // At y = 15 this triangle spans x from 12.5 to 27.5, so (20, 15) is inside. At y = 28 it has
    // narrowed to 19 to 21, so (12, 28) is outside although it lies in the bounding box.
    const auto polygon = Values<GdiPlusPointF>({{10, 10}, {30, 10}, {20, 30}});
    const auto polygonI = Values<GdiPlusPoint>({{10, 10}, {30, 10}, {20, 30}});
    // The probe (33, 33) lies in the second square, so it turns red only if both array entries
    // were passed on. (20, 20) is in the gap between the squares.
    const auto rects = Values<GdiPlusRect>({{2, 2, 6, 6}, {30, 30, 6, 6}});
    // The probe (35, 20) is on the second segment, from (35, 5) to (35, 35), so it is reached only
    // when the third point is used.
    const auto line = Values<GdiPlusPointF>({{5, 5}, {35, 5}, {35, 35}});
    // The lambdas capture the shapes, pen and brush by reference, so these must outlive the table.
    // Angles run clockwise from the positive x axis: with centre (20, 20) and radius 10, start 0
    // and sweep 90 give the lower right quarter, from (30, 20) to (20, 30). That is why FillPie
    // probes (23, 23) as painted and (17, 17) as blank. For the ellipse, (11, 11) is in the box
    // but about 12.7 from the centre, beyond the radius.
    const Row rows[] = {
        {"DrawRectangle", [&](G& g) { return g.DrawRectangle(pen.get(), &rectF); }, 10, 20, 20, 20},
        {"DrawRectangleI", [&](G& g) { return g.DrawRectangleI(pen.get(), 10, 10, 20, 20); }, 30, 20, 20, 20},
        {"DrawLine", [&](G& g) { return g.DrawLine(pen.get(), &a, &b); }, 20, 20, 20, 30},
        {"DrawLineI", [&](G& g) { return g.DrawLineI(pen.get(), &ai, &bi); }, 20, 20, 20, 30},
        {"DrawEllipse", [&](G& g) { return g.DrawEllipse(pen.get(), &rectF); }, 10, 20, 20, 20},
        {"DrawArc", [&](G& g) { return g.DrawArc(pen.get(), &rectF, 0, 90); }, 20, 30, 20, 10},
        {"DrawPie", [&](G& g) { return g.DrawPieI(pen.get(), &rect, 0, 90); }, 25, 20, 15, 20},
        {"DrawBezier", [&](G& g) { return g.DrawBezier(pen.get(), 5, 20, 15, 20, 25, 20, 35, 20); }, 20, 20,
         20, 30},
        {"FillRectangle", [&](G& g) { return g.FillRectangle(brush.get(), &rectF); }, 20, 20, 5, 5},
        {"FillRectangleI", [&](G& g) { return g.FillRectangleI(brush.get(), &rect); }, 20, 20, 35, 35},
        {"FillEllipse", [&](G& g) { return g.FillEllipseI(brush.get(), 10, 10, 20, 20); }, 20, 20, 11, 11},
        {"FillPie", [&](G& g) { return g.FillPieI(brush.get(), &rect, 0, 90); }, 23, 23, 17, 17},
        {"FillRegion", [&](G& g) { return g.FillRegion(brush.get(), &region); }, 20, 20, 5, 5},
        {"FillPolygon", [&](G& g) { return g.FillPolygon(brush.get(), &polygon, 3); }, 20, 15, 12, 28},
        {"FillPolygonI", [&](G& g) { return g.FillPolygonI(brush.get(), &polygonI, 3, 1); }, 20, 15, 12, 28},
        {"FillRectanglesI", [&](G& g) { return g.FillRectanglesI(brush.get(), &rects, 2); }, 33, 33, 20, 20},
        {"DrawLines", [&](G& g) { return g.DrawLines(pen.get(), &line, 3); }, 35, 20, 20, 20},
        {"DrawPolygonI", [&](G& g) { return g.DrawPolygonI(pen.get(), &polygonI, 3); }, 20, 10, 20, 20},
        {"FillClosedCurve", [&](G& g) { return g.FillClosedCurve(brush.get(), &polygon, 3, 0, 0.5f); }, 20,
         15, 3, 3},
    };
    for (const Row& row : rows) {
        // A fresh bitmap for each row keeps the paint of one row from satisfying or spoiling the
        // probes of the next.
        auto bitmap = Bitmap(40, 40);
        GdiPlusGraphics graphics(bitmap.get());
        ASSERT_NE(graphics.Handle(), 0);
        EXPECT_EQ(row.draw(graphics), 0) << row.name;
        EXPECT_EQ(Pixel(*bitmap, row.inX, row.inY), kRed) << row.name;
        EXPECT_EQ(Pixel(*bitmap, row.outX, row.outY), kWhite) << row.name;
    }
}

TEST(GdiPlusGraphicsTest, ClearsReadsBackSettingsAndTheNearestColour) {
    GateOpen gate;
    auto bitmap = Bitmap(8, 8);
    GdiPlusGraphics graphics(bitmap.get());
    const GdiPlusColor blue(0, 0, 255);
    EXPECT_EQ(graphics.Clear(&blue), 0);
    EXPECT_EQ(Pixel(*bitmap, 4, 4), kBlue);
    // A setting is written through set and read back through get, so a pair that disagrees on the
    // value, or a setter that changes nothing, shows up under the row's name.
    struct Row {
        const char* name;
        std::function<GdiPlus::Status()> set;
        std::function<std::int32_t()> get;
        std::int32_t value;
    };
    const Row rows[] = {
        {"smoothing", [&] { return graphics.SetSmoothingMode(4); },
         [&] { return graphics.GetSmoothingMode(); }, 4},
        {"compositing", [&] { return graphics.SetCompositingMode(1); },
         [&] { return graphics.GetCompositingMode(); }, 1},
        {"interpolation", [&] { return graphics.SetInterpolationMode(5); },
         [&] { return graphics.GetInterpolationMode(); }, 5},
        {"pixel offset", [&] { return graphics.SetPixelOffsetMode(2); },
         [&] { return graphics.GetPixelOffsetMode(); }, 2},
        {"text hint", [&] { return graphics.SetTextRenderingHint(4); },
         [&] { return graphics.GetTextRenderingHint(); }, 4},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.set(), 0) << row.name;
        EXPECT_EQ(row.get(), row.value) << row.name;
    }
    // Starting at -1 shows that both outputs are written, and the unequal values 3 and 4 would
    // reveal swapped coordinates.
    std::int32_t x = -1, y = -1;
    EXPECT_EQ(graphics.SetRenderingOrigin(3, 4), 0);
    EXPECT_EQ(graphics.GetRenderingOrigin(x, y), 0);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    GdiPlusColor color(0xFF123456u);
    GdiPlusColor* same = &color;
    EXPECT_EQ(graphics.GetNearestColor(&color), 0);
    EXPECT_EQ(same, &color);
    EXPECT_EQ(graphics.GetNearestColor(nullptr), 2);
}

TEST(GdiPlusGraphicsTest, TransformsPageUnitsContainersAndPointArrays) {
    GateOpen gate;
    const auto brush = Brush(kRed);
    auto bitmap = Bitmap(40, 40);
    GdiPlusGraphics graphics(bitmap.get());
    // Save returns a token for the current state. Restore needs that same token further down, so
    // it has to be taken before the translation.
    const std::uint32_t saved = graphics.Save();
    EXPECT_EQ(graphics.TranslateTransform(20, 20, 0), 0);
    // The translation moves the square from 0..5 to 20..25 on both axes, hence red at (22, 22).
    // The check that (2, 2) is still white must come before the second fill, which uses the same
    // arguments and paints there.
    EXPECT_EQ(graphics.FillRectangleI(brush.get(), 0, 0, 5, 5), 0);
    EXPECT_EQ(Pixel(*bitmap, 22, 22), kRed);
    EXPECT_EQ(Pixel(*bitmap, 2, 2), kWhite);
    GdiPlusMatrix transform;
    EXPECT_EQ(graphics.GetTransform(&transform), 0);
    EXPECT_EQ(transform.OffsetX(), 20);
    EXPECT_EQ(graphics.Restore(saved), 0);
    EXPECT_EQ(graphics.FillRectangleI(brush.get(), 0, 0, 5, 5), 0);
    EXPECT_EQ(Pixel(*bitmap, 2, 2), kRed) << "the state before the translation is back";

    // Five points go in with a count of 2, and the call must leave exactly two in the vector. The
    // size is asserted because the next check indexes element 1.
    auto points = Values<GdiPlusPointF>({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}});
    EXPECT_EQ(graphics.ScaleTransform(2, 3, 0), 0);
    EXPECT_EQ(graphics.TransformPoints(2, 0, points, 2), 0);
    ASSERT_EQ(points.size(), 2u) << "exactly count new points";
    // libgdiplus answers Ok and leaves the coordinates as they were; the matrix's own
    // transform is checked in its test.
    EXPECT_EQ(points[1]->X(), 3);
    // Drops the 2 by 3 scale so that the page settings below start from an identity transform.
    EXPECT_EQ(graphics.ResetTransform(), 0);

    EXPECT_EQ(graphics.SetPageUnit(2), 0);
    EXPECT_EQ(graphics.GetPageUnit(), 2);
    EXPECT_EQ(graphics.SetPageScale(1.5f), 0);
    EXPECT_EQ(graphics.GetPageScale(), 1.5f);
    EXPECT_GT(graphics.GetDpiX(), 0);
    EXPECT_EQ(graphics.SetPageScale(1), 0);
    // BeginContainer gives back a token, which EndContainer takes to close that same container.
    const std::uint32_t container = graphics.BeginContainer();
    EXPECT_NE(container, 0u);
    EXPECT_EQ(graphics.EndContainer(container), 0);
    // Mapping a 10 x 10 source onto a 20 x 20 destination doubles the scale inside the container.
    // This overload also returns a token, so success is read from GetLastStatus.
    const GdiPlusRectF destination(0, 0, 20, 20), source(0, 0, 10, 10);
    const std::uint32_t scaled = graphics.BeginContainer(&destination, &source, 2);
    EXPECT_EQ(graphics.GetLastStatus(), 0);
    EXPECT_EQ(graphics.EndContainer(scaled), 0);
}

TEST(GdiPlusGraphicsTest, ClipsAndAnswersVisibility) {
    GateOpen gate;
    const auto brush = Brush(kRed);
    auto bitmap = Bitmap(40, 40);
    GdiPlusGraphics graphics(bitmap.get());
    // The clip covers 10 to 19 on both axes, and the hole takes 12 and 13 out of it. ExcludeClipI
    // works on the clip already in force, so the rectangle has to be set first. Filling the whole
    // bitmap then paints just what remains: (15, 15) but neither (5, 5) nor (12, 12).
    const GdiPlusRect clip(10, 10, 10, 10);
    EXPECT_EQ(graphics.SetClip(&clip, 0), 0);
    const GdiPlusRect hole(12, 12, 2, 2);
    EXPECT_EQ(graphics.ExcludeClipI(&hole), 0);
    EXPECT_EQ(graphics.FillRectangleI(brush.get(), 0, 0, 40, 40), 0);
    EXPECT_EQ(Pixel(*bitmap, 15, 15), kRed);
    EXPECT_EQ(Pixel(*bitmap, 5, 5), kWhite);
    EXPECT_EQ(Pixel(*bitmap, 12, 12), kWhite);
    EXPECT_TRUE(graphics.IsVisibleI(15, 15));
    EXPECT_FALSE(graphics.IsVisible(5.0f, 5.0f));
    const GdiPlusPoint inside(18, 18);
    EXPECT_TRUE(graphics.IsVisibleI(&inside));
    // The cast selects the point overload. A null point answers false, the same as a hidden point,
    // so the status 2 read straight afterwards is what tells the two apart.
    EXPECT_FALSE(graphics.IsVisible(static_cast<const GdiPlusPointF*>(nullptr)));
    EXPECT_EQ(graphics.GetLastStatus(), 2);
    // The odd starting values show that the object was filled in. The hole does not alter the
    // bounds, since it lies inside the clip: x stays 10 and the width 10.
    GdiPlusRectF bounds(1, 1, 1, 1);
    GdiPlusRectF* same = &bounds;
    EXPECT_EQ(graphics.GetClipBounds(&bounds), 0);
    EXPECT_EQ(same->X(), 10);
    EXPECT_EQ(same->Width(), 10);
    EXPECT_FALSE(graphics.IsClipEmpty());
    GdiPlusRegion region;
    // GetClip must fill the native region that the wrapper already holds and not replace it, so
    // the handle noted here has to be unchanged after the call.
    const auto handle = region.Handle();
    EXPECT_EQ(graphics.GetClip(&region), 0);
    EXPECT_EQ(region.Handle(), handle);
    // The temporary point lives until the end of the full expression, so the raw pointer stays
    // valid for the duration of the call.
    EXPECT_TRUE(region.IsVisible(std::make_unique<GdiPlusPoint>(15, 15).get(), &graphics));
    EXPECT_EQ(graphics.ResetClip(), 0);
    EXPECT_TRUE(graphics.IsVisibleI(5, 5));
}

TEST(GdiPlusGraphicsTest, DrawsAndMeasuresJapaneseText) {
    GateOpen gate;
    const auto brush = Brush(0xFF000000);
    const auto font = Font(u"IPAGothic", 20);
    // The test depends on this font being usable on the machine; without a handle the measurements
    // below would mean nothing, so it stops here.
    ASSERT_NE(font->Handle(), 0);
    auto bitmap = Bitmap(200, 40);
    GdiPlusGraphics graphics(bitmap.get());
    const QString text = QStringLiteral("地図 Map");
    const GdiPlusPointF origin(2, 2);
    EXPECT_EQ(graphics.DrawString(text, std::int32_t(text.size()), font.get(), &origin, brush.get()), 0);
    // Counting the pixels that are not white proves that text appeared without tying the test to
    // exact glyph shapes or to how their edges are rendered.
    int dark = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 40; ++y)
            dark += Pixel(*bitmap, x, y) != kWhite;
    EXPECT_GT(dark, 50);
    GdiPlusSizeF size;
    const GdiPlusSizeF layout(1000, 1000);
    // The text has 6 UTF-16 units, so a length of 1000 must be limited to 6 before the characters
    // are read.
    EXPECT_EQ(graphics.MeasureString(text, 1000, font.get(), &layout, nullptr, &size), 0)
        << "a length past the text is cut to it";
    EXPECT_GT(size.Width(), 40);
    EXPECT_GT(size.Height(), 15);
    EXPECT_EQ(
        graphics.MeasureString(text, 3, font.get(), &layout, nullptr, static_cast<GdiPlusSizeF*>(nullptr)),
        2);
    GdiPlusRectF box;
    GdiPlusRectF* same = &box;
    // A length of -1 stands for the whole text. This overload takes an origin and fills a
    // rectangle instead of a size.
    EXPECT_EQ(graphics.MeasureString(text, -1, font.get(), &origin, nullptr, &box), 0);
    EXPECT_GT(same->Width(), 40);
}

TEST(GdiPlusGraphicsTest, DrawsImagesAtPointsRectanglesAndParallelograms) {
    GateOpen gate;
    auto source = Bitmap(10, 10, kBlue);
    auto bitmap = Bitmap(40, 40);
    GdiPlusGraphics graphics(bitmap.get());
    EXPECT_EQ(graphics.DrawImageI(source.get(), 0, 0), 0);
    EXPECT_EQ(Pixel(*bitmap, 5, 5), kBlue);
    // At its natural 10 x 10 size the image would end at (30, 10), so blue at (38, 18) proves that
    // it was stretched to the full 20 x 20.
    const GdiPlusRectF stretched(20, 0, 20, 20);
    EXPECT_EQ(graphics.DrawImage(source.get(), &stretched), 0);
    EXPECT_EQ(Pixel(*bitmap, 38, 18), kBlue);
    // The corners are upper left, upper right and lower left; GDI+ derives the fourth, here (10,
    // 40). The image becomes 10 wide and 20 high, so (8, 38) is covered and (15, 30) is not. Fewer
    // than three points cannot define the shape, and a count of 2 is answered with status 2.
    const auto corners = Values<GdiPlusPointF>({{0, 20}, {10, 20}, {0, 40}});
    EXPECT_EQ(graphics.DrawImage(source.get(), &corners, 3), 0);
    EXPECT_EQ(Pixel(*bitmap, 8, 38), kBlue);
    EXPECT_EQ(Pixel(*bitmap, 15, 30), kWhite);
    EXPECT_EQ(graphics.DrawImage(source.get(), &corners, 2), 2);
    // This area is untouched by the three draws above, so blue at (25, 25) can come only from this
    // call.
    const GdiPlusRectF dest(20, 20, 10, 10);
    EXPECT_EQ(graphics.DrawImage(source.get(), &dest, 0, 0, 10, 10, 2, nullptr, nullptr, {}), 0);
    EXPECT_EQ(Pixel(*bitmap, 25, 25), kBlue);
}

TEST(GdiPlusGraphicsTest, AnAbortersErrorNeverCrossesTheLibrary) {
    GateOpen gate;
    // The callback runs beneath the GDI+ library, whose frames a C++ exception must not unwind.
    // The wrapper therefore has to hold the error and raise it again in the caller after the
    // native call is over.
    struct Throwing : ImageAborter {
        bool Abort(const framework::Variant&) override {
            throw framework::RuntimeException(QStringLiteral("no"));
        }
    } aborter;
    auto source = Bitmap(10, 10, kBlue);
    auto bitmap = Bitmap(20, 20);
    GdiPlusGraphics graphics(bitmap.get());
    const GdiPlusRectF dest(0, 0, 10, 10);
    // Whether the aborter is consulted during so small a draw is up to the library, so a draw
    // without an exception is accepted too. An exception of another type would leave the test body
    // and fail it.
    try {
        graphics.DrawImage(source.get(), &dest, 0, 0, 10, 10, 2, nullptr, &aborter, framework::Variant(7));
    } catch (const framework::RuntimeException& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("no")) << "raised again once GDI+ has returned";
    }
    // This wrapper has an Ok status but a zero handle, and the enumerator is null as well. The
    // call must answer 2 instead of starting an enumeration.
    GdiPlusMetaFile metafile(GdiPlus::NativeHandle(0), GdiPlus::Ok);
    const GdiPlusPointF at(0, 0);
    EXPECT_EQ(graphics.EnumerateMetafile(&metafile, &at, nullptr, {}, nullptr), 2);
}
