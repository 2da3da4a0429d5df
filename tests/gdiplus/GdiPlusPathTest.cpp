/*
 * Tests sizes and graphics paths: arithmetic and equality of the size types, how path calls answer
 * while GDI+ is unavailable, and how figures are added, measured and read back. The test without a
 * GateOpen fixes the order of the argument and gate checks, and the later path tests open the gate
 * first. Paths are filled through overloads that take coordinates, single objects or vectors with
 * a count, then inspected through bounds, points, types and hit tests.
 */
#include "GdiPlusTestSupport.h"

#include "gdiplus/GdiPlusGraphics.h"
#include "gdiplus/GdiPlusGraphicsPath.h"
#include "gdiplus/GdiPlusMatrix.h"
#include "gdiplus/GdiPlusSize.h"

#include <functional>

using namespace gdiplustest;

namespace {} // namespace

TEST(GdiPlusSizeTest, WrapsInt32ArithmeticAndComparesExactly) {
    const GdiPlusSize size(1, 2);
    // The width comes first and the height second, both as little-endian 32-bit values, which is
    // the layout native code expects.
    EXPECT_EQ(size.Operator_Convert()->StringValue(0, 8), QByteArray("\x01\x00\x00\x00\x02\x00\x00\x00", 8));
    EXPECT_EQ(GdiPlusSizeF(1.5f, 2).Operator_Convert()->StringValue(0, 8),
              QByteArray("\x00\x00\xC0\x3F\x00\x00\x00\x40", 8));
    const GdiPlusSize sum = GdiPlusSize(3, 4) + GdiPlusSize(1, 2);
    EXPECT_TRUE(sum.Equals(GdiPlusSize(4, 6)));
    EXPECT_TRUE((GdiPlusSize(3, 4) - GdiPlusSize(1, 2)).Equals(GdiPlusSize(2, 2)));
    // The sum must wrap from 2147483647 to the lowest value. Plain signed addition would be
    // undefined on overflow in C++, so the operator cannot simply use it.
    EXPECT_EQ((GdiPlusSize(2147483647, 0) + GdiPlusSize(1, 0)).Width(),
              std::numeric_limits<std::int32_t>::min());
    // Comparison is exact and has no tolerance: negative zero equals zero and counts as empty,
    // while 1e-30 does not. NaN differs even from itself, so two NaN sizes are unequal.
    EXPECT_TRUE(GdiPlusSizeF(0, -0.0f).Empty());
    EXPECT_FALSE(GdiPlusSizeF(1e-30f, 0).Empty());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(GdiPlusSizeF(nan, 0).Equals(GdiPlusSizeF(nan, 0)));
}

TEST(GdiPlusPathTest, WithoutGdiPlusEveryCallAnswers17OrTwoForAMissingObject) {
    // No GateOpen is made here, so the path gets no native object: its handle stays 0 and the
    // constructor's status is 17.
    GdiPlusGraphicsPath path;
    EXPECT_EQ(path.Handle(), 0);
    EXPECT_EQ(path.GetLastStatus(), 17);
    // A missing object is noticed before the gate, giving 2, whereas a missing array gives 17
    // because arrays are looked at only after the gate. Reordering these checks would change the
    // answers.
    EXPECT_EQ(path.AddLine(static_cast<const GdiPlusPointF*>(nullptr), nullptr), 2);
    EXPECT_EQ(path.AddLines(nullptr, 5), 17) << "the gate comes before the packing";
    EXPECT_EQ(path.GetPointCount(), 0);
    EXPECT_EQ(path.Clone(), nullptr);
    GdiPlusPathData data;
    EXPECT_EQ(path.GetPathData(nullptr), 2);
    EXPECT_EQ(path.GetPathData(&data), 17);
    // The boolean cannot carry an error, so the null point gives false and the reason, 2, is kept
    // for GetLastStatus.
    EXPECT_FALSE(path.IsVisible(static_cast<const GdiPlusPointF*>(nullptr), nullptr));
    EXPECT_EQ(path.GetLastStatus(), 2);
}

// Each figure kind is added to a path, which is then measured, flattened and read back.
TEST(GdiPlusPathTest, EveryFigureKindAddsPointsWithinItsBounds) {
    GateOpen gate;
    using P = GdiPlusGraphicsPath;
    const auto points = Values<GdiPlusPointF>({{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    const auto pointsI = Values<GdiPlusPoint>({{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    const GdiPlusRectF rect(10, 10, 20, 20);
    const GdiPlusRect rectI(10, 10, 20, 20);
    const auto rects = Values<GdiPlusRectF>({{10, 10, 5, 5}, {25, 25, 5, 5}});
    const auto font = GdiPlusFontFamily(QStringLiteral("IPAGothic"), nullptr);
    const GdiPlusPointF origin(10, 10);
    // Rows cover different figures and also different overloads; add returns the status of the
    // call, which must be 0.
    struct Row {
        const char* name;
        std::function<GdiPlus::Status(P&)> add;
    };
    const Row rows[] = {
        {"AddLine", [&](P& p) { return p.AddLine(10, 10, 30, 30); }},
        {"AddLineI", [&](P& p) { return p.AddLineI(pointsI[0].get(), pointsI[2].get()); }},
        {"AddLines", [&](P& p) { return p.AddLines(&points, 4); }},
        {"AddArc", [&](P& p) { return p.AddArc(&rect, 0, 180); }},
        {"AddArcI", [&](P& p) { return p.AddArcI(&rectI, 0, 90); }},
        {"AddBezier",
         [&](P& p) {
             return p.AddBezier(points[0].get(), points[1].get(), points[2].get(), points[3].get());
         }},
        {"AddBeziers", [&](P& p) { return p.AddBezierI(&pointsI, 4); }},
        {"AddCurve", [&](P& p) { return p.AddCurve(&points, 4, 0.5f); }},
        {"AddCurve3", [&](P& p) { return p.AddCurve(&points, 4, 1, 2, 0.5f); }},
        {"AddClosedCurve", [&](P& p) { return p.AddClosedCurveI(&pointsI, 4); }},
        {"AddRectangle", [&](P& p) { return p.AddRectangle(&rect); }},
        {"AddRectangles", [&](P& p) { return p.AddRectangles(&rects, 2); }},
        {"AddEllipse", [&](P& p) { return p.AddEllipseI(&rectI); }},
        {"AddPie", [&](P& p) { return p.AddPieI(&rectI, 0, 90); }},
        {"AddPolygon", [&](P& p) { return p.AddPolygon(&points, 4); }},
        {"AddString",
         [&](P& p) { return p.AddString(QStringLiteral("地図"), -1, &font, 0, 16, &origin, nullptr); }},
    };
    for (const Row& row : rows) {
        // Each row gets a new path, so its bounds and point count describe one figure alone.
        P path;
        ASSERT_EQ(path.GetLastStatus(), 0);
        EXPECT_EQ(row.add(path), 0) << row.name;
        const std::int32_t count = path.GetPointCount();
        EXPECT_GT(count, 1) << row.name;
        GdiPlusRectF bounds;
        EXPECT_EQ(path.GetBounds(&bounds, nullptr, nullptr), 0) << row.name;
        // The half unit of slack below 10 allows for curves and glyph outlines that do not start
        // exactly at the origin. The upper limit of 45 leaves room for two full-width characters
        // of size 16, which end near 10 + 2 * 16 = 42.
        EXPECT_GE(bounds.X(), 9.5f) << row.name;
        EXPECT_LE(bounds.X() + bounds.Width(), 45.0f) << row.name;
        EXPECT_EQ(path.Flatten(nullptr, 0.25f), 0) << row.name;
        EXPECT_GT(path.GetPointCount(), 1) << row.name;
        GdiPlusGraphicsPath::PointsF read;
        // Flattening replaces curves with line segments and so can change the number of points;
        // the count must be read again before the points are requested.
        const std::int32_t flattened = path.GetPointCount();
        EXPECT_EQ(path.GetPathPoints(read, flattened), 0) << row.name;
        EXPECT_EQ(read.size(), std::size_t(flattened)) << row.name;
    }
}

TEST(GdiPlusPathTest, ReadsBackPointsTypesDataAndAnswersHitTests) {
    GateOpen gate;
    const auto points =
        std::vector{std::make_shared<GdiPlusPointF>(0, 0), std::make_shared<GdiPlusPointF>(20, 0),
                    std::make_shared<GdiPlusPointF>(20, 20)};
    // Type 0 starts a figure and 1 is a line point; 0x81 is a line point with the flag that closes
    // the figure. Read as a signed byte, 0x81 would be -127 and not 129.
    const GdiPlusGraphicsPath::Types types{0, 1, 0x81};
    GdiPlusGraphicsPath path(&points, &types, 3, 0);
    ASSERT_EQ(path.GetLastStatus(), 0);
    GdiPlusGraphicsPath::Types readTypes;
    EXPECT_EQ(path.GetPathTypes(readTypes, 3), 0);
    EXPECT_EQ(readTypes, types) << "a type with its top bit set reads back as 128 or more";
    GdiPlusPathData data;
    EXPECT_EQ(path.GetPathData(&data), 0);
    EXPECT_EQ(data.Count, 3);
    ASSERT_EQ(data.Points.size(), 3u);
    EXPECT_EQ(data.Points[2]->X(), 20);
    GdiPlusPointF last;
    EXPECT_EQ(path.GetLastPoint(&last), 0);
    EXPECT_EQ(last.Y(), 20);
    // The triangle lies on the side where x is greater than y, so (15, 5) is inside. Its mirror
    // image (5, 15) is in the bounding box but outside the figure.
    EXPECT_TRUE(path.IsVisible(15, 5, nullptr));
    EXPECT_FALSE(path.IsVisible(5, 15, nullptr));
    const auto clone = path.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetPointCount(), 3);
    // The matrix moves x by 100 and leaves everything else. It is applied to the clone, whose left
    // edge goes from 0 to 100, while the path itself is used unshifted below.
    GdiPlusMatrix shift(1, 0, 0, 1, 100, 0);
    EXPECT_EQ(clone->Transform(&shift), 0);
    GdiPlusRectF bounds;
    EXPECT_EQ(clone->GetBounds(&bounds, nullptr, nullptr), 0);
    EXPECT_EQ(bounds.X(), 100);
    // Reversing makes the former first point (0, 0) the last one, so the last y changes from 20 to
    // 0.
    EXPECT_EQ(path.Reverse(), 0);
    EXPECT_EQ(path.GetLastPoint(&last), 0);
    EXPECT_EQ(last.Y(), 0);
    EXPECT_EQ(path.Reset(), 0);
    EXPECT_EQ(path.GetPointCount(), 0);
    // An empty path is not an error here: the call answers 0 and must clear the three points that
    // data still holds from the earlier read.
    EXPECT_EQ(path.GetPathData(&data), 0);
    EXPECT_EQ(data.Count, 0);
    EXPECT_TRUE(data.Points.empty());
}
