// Smoothed polygon fills, and the shadow dropped under them.
#include "sprites/HwCoverage.h"
#include "framework/Picture.h"
#include "sprites/HwAtOnce.h"
#include "sprites/HwPicture.h"

#include <QImage>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

QImage Clear(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPolygonF Box(double left, double top, double right, double bottom) {
    return QPolygonF({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

} // namespace

// Each pixel takes the share of its area the polygons cover, counted once where they overlap.
TEST(HwCoverage, PixelsTakeTheShareOfTheirAreaThePolygonsCover) {
    struct Case {
        const char* name;
        std::vector<QPolygonF> polygons;
        QPoint pixel;
        int alpha;
    };
    const std::vector<Case> cases = {
        {"inside a whole-pixel box", {Box(2, 2, 6, 6)}, {3, 3}, 255},
        {"outside it", {Box(2, 2, 6, 6)}, {6, 3}, 0},
        {"under a half-pixel edge", {Box(2, 2, 6.5, 6)}, {6, 3}, 128},
        {"under a quarter-pixel corner", {Box(2, 2, 6.5, 6.5)}, {6, 6}, 64},
        {"two boxes over each other", {Box(2, 2, 6, 6), Box(3, 3, 7, 7)}, {4, 4}, 255},
        {"a box reaching beyond the sides", {Box(-5, -5, 20, 3)}, {0, 0}, 255},
        {"a triangle's half", {QPolygonF({{0, 0}, {8, 0}, {0, 8}})}, {3, 4}, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = Clear(8, 8);
        HwCoverage coverage(image);
        for (const QPolygonF& polygon : c.polygons)
            coverage.Add(polygon);
        coverage.Fill(qRgba(255, 255, 255, 255));
        EXPECT_NEAR(qAlpha(image.pixel(c.pixel)), c.alpha, 1);
    }
}

TEST(HwCoverage, EachFillLiesOverWhatThePictureHolds) {
    QImage image = Clear(4, 4);
    HwCoverage coverage(image);
    coverage.Add(Box(0, 0, 4, 4));
    coverage.Fill(qPremultiply(qRgba(255, 0, 0, 255)));
    coverage.Add(Box(0, 0, 2, 4));
    coverage.Fill(qPremultiply(qRgba(0, 0, 255, 128)));
    EXPECT_EQ(image.pixel(3, 1), qRgba(255, 0, 0, 255));
    const QRgb mixed = image.pixel(1, 1);
    EXPECT_EQ(qAlpha(mixed), 255);
    EXPECT_NEAR(qRed(mixed), 127, 1);
    EXPECT_NEAR(qBlue(mixed), 128, 1);
}

// Under shapes without smoothed edges the shadow dropped under a premultiplied picture is the one
// a white picture's mask gets, drawn.
TEST(HwCoverage, TheShadowUnderAPictureIsTheShadowOfItsMask) {
    const QRect shape(6, 5, 12, 4);
    auto white = std::make_shared<framework::Picture>(24, 20, 32);
    white->Mask(true)->MutableImage().fill(Qt::white);
    for (int y = shape.top(); y <= shape.bottom(); ++y)
        for (int x = shape.left(); x <= shape.right(); ++x)
            white->Mask(true)->MutableImage().setPixel(x, y, qRgb(0, 0, 0));
    HwPicture::HwDropShadow(white, 0, 1, 0.7, 4);
    const QImage dropped = HwPicture::HwDrawnImage(*white, framework::Color::RGB(0, 0, 0),
                                                   framework::Color::RGB(255, 255, 255), 1)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QImage under = Clear(24, 20);
    for (int y = shape.top(); y <= shape.bottom(); ++y)
        for (int x = shape.left(); x <= shape.right(); ++x)
            under.setPixel(x, y, qRgba(255, 255, 255, 255));
    HwPicture::HwShadowUnder(under, 0, 1, 0.7, 4);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(under.pixel(x, y), dropped.pixel(x, y)) << x << ", " << y;
}

// Filled from the front one to the back one, each under those before, shapes give the pixels they
// give filled from the back, each over those before.
TEST(HwCoverage, FillingUnderFromTheFrontGivesFillingOverFromTheBack) {
    const std::vector<std::pair<QPolygonF, QRgb>> shapes = {
        {Box(0.5, 0.5, 6.25, 5), qPremultiply(qRgba(255, 0, 0, 178))},
        {QPolygonF({{1, 7}, {7.5, 0.3}, {7.5, 3.7}}), qPremultiply(qRgba(0, 200, 0, 255))},
        {Box(2.3, 1.6, 4.8, 7.9), qPremultiply(qRgba(0, 0, 255, 128))},
    };
    QImage over = Clear(8, 8);
    HwCoverage forwards(over);
    for (const auto& [polygon, colour] : shapes) {
        forwards.Add(polygon);
        forwards.Fill(colour);
    }
    QImage under = Clear(8, 8);
    HwCoverage backwards(under);
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        backwards.Add(shape->first);
        backwards.FillUnder(shape->second);
    }
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            for (const int shift : {0, 8, 16, 24})
                EXPECT_NEAR(int(under.pixel(x, y) >> shift & 0xff), int(over.pixel(x, y) >> shift & 0xff), 2)
                    << x << ", " << y << " at bit " << shift;
}

namespace {

// A fan's lines, as the layer of lines fills them: each from a base about the centre of the
// picture to a tip far below it, or for one in ten near by to the side; a wedge's fill at 0.7 and
// the outline of the stroke of its sides, each a polygon filled alone, or plain wedges.
struct Filled {
    std::vector<QPolygonF> polygons; // filled together
    QRgb colour;
};

std::vector<Filled> Fan(int lines, bool stroked, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> spread(-1, 1);
    QPainterPathStroker stroker;
    stroker.setWidth(1.2);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    std::vector<Filled> fan;
    for (int i = 0; i < lines; ++i) {
        const QPointF centre(40.3 + spread(random) * 0.1, 3.6 + spread(random) * 0.05);
        const QPointF tip = i % 10 == 0 ? QPointF(40 + 60 * spread(random), 30 + 30 * spread(random))
                                        : QPointF(40 + 30 * spread(random), 3000 + 1000 * spread(random));
        const double a = std::atan2(tip.x() - centre.x(), centre.y() - tip.y());
        const QPointF side(10 * std::cos(a), 10 * std::sin(a));
        const QRgb colour = qRgb(i * 37 % 256, i * 11 % 256, 200);
        if (!stroked) {
            fan.push_back(
                {{QPolygonF({centre + side, tip, centre - side})},
                 qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), i % 2 ? 178 : 255))});
            continue;
        }
        QPainterPath path(centre + side);
        path.quadTo(tip - QPointF(30, 0), tip);
        path.quadTo(tip - QPointF(30, 0), centre - side);
        // From the front part to the back one, as the layer fills them.
        for (const QPolygonF& outline : stroker.createStroke(path).toSubpathPolygons())
            fan.push_back({{outline}, qPremultiply(colour)});
        for (const QPolygonF& area : path.toSubpathPolygons())
            fan.push_back({{area}, qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), 178))});
    }
    return fan;
}

// Random polygons of a few points, one to three filled together, in random colours.
std::vector<Filled> Scattered(int fills, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> at(-8, 88);
    std::uniform_int_distribution<int> count(1, 3), points(3, 7), channel(0, 255);
    std::vector<Filled> scattered;
    for (int i = 0; i < fills; ++i) {
        Filled filled{{}, 0};
        for (int p = count(random); p-- > 0;) {
            QPolygonF polygon;
            for (int k = points(random); k-- > 0;)
                polygon << QPointF(at(random), at(random) * 0.8);
            filled.polygons.push_back(polygon);
        }
        const int alpha = i % 3 == 0 ? 255 : channel(random);
        filled.colour = qPremultiply(qRgba(channel(random), channel(random), channel(random), alpha));
        scattered.push_back(filled);
    }
    return scattered;
}

} // namespace

// Where the lines of a fan crowd together, the rows a polygon is passed over on are those where
// it could change no pixel, also where its sides run along the edge of those filled before it:
// filling only the rows asked for gives every pixel, byte for byte, that filling each polygon
// whole gives, and leaves out most of the rows.
TEST(HwCoverage, RowsPassedOverUnderWhatIsFilledChangeNoPixel) {
    struct Case {
        const char* name;
        std::vector<Filled> fills;
        double mostRowsAdded; // of the rows the polygons cross
    };
    const std::vector<Case> cases = {
        {"wedges", Fan(300, false, 36), 0.12},
        {"stroked wedges", Fan(2000, true, 7), 0.03},
        {"stroked wedges again", Fan(600, true, 11), 0.075},
        {"scattered polygons", Scattered(400, 5), 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage whole = Clear(80, 64);
        QImage passed = Clear(80, 64);
        HwCoverage wholly(whole);
        HwCoverage passing(passed);
        long rowsAdded = 0;
        long rowsCrossed = 0;
        for (const Filled& filled : c.fills) {
            const int sole = filled.polygons.size() == 1 ? qAlpha(filled.colour) : -1;
            for (const QPolygonF& polygon : filled.polygons) {
                const QRectF box = polygon.boundingRect();
                rowsCrossed += std::max(
                    0L, long(std::ceil(std::min(box.bottom(), 64.0)) - std::floor(std::max(box.top(), 0.0))));
                wholly.Add(polygon);
                for (const auto& [top, bottom] : passing.RowsToFill(polygon, sole))
                    rowsAdded += bottom - top;
                passing.AddRowsToFill(polygon);
            }
            wholly.FillUnder(filled.colour);
            passing.FillUnder(filled.colour);
        }
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 80; ++x)
                ASSERT_EQ(passed.pixel(x, y), whole.pixel(x, y)) << x << ", " << y;
        EXPECT_LE(rowsAdded, rowsCrossed * c.mostRowsAdded);
    }
}

// Coverages of windows of rows apart from one another fill one picture at once, on the threads of
// HwForEachAtOnce, byte for byte as one coverage of the whole picture does.
TEST(HwCoverage, WindowsOfRowsFilledAtOnceGiveThePictureOfTheWhole) {
    struct Case {
        const char* name;
        std::vector<Filled> fills;
    };
    const std::vector<Case> cases = {
        {"stroked wedges", Fan(600, true, 11)},
        {"scattered polygons", Scattered(400, 5)},
    };
    constexpr int kHeight = 70;
    const std::vector<std::pair<int, int>> windows = {{0, 32}, {32, 48}, {48, kHeight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage whole = Clear(80, kHeight);
        HwCoverage wholly(whole);
        QImage windowed = Clear(80, kHeight);
        std::vector<std::unique_ptr<HwCoverage>> coverages;
        for (const auto& [from, to] : windows)
            coverages.push_back(std::make_unique<HwCoverage>(windowed, from, to));
        const auto fill = [&](HwCoverage& coverage) {
            for (const Filled& filled : c.fills) {
                const int sole = filled.polygons.size() == 1 ? qAlpha(filled.colour) : -1;
                for (const QPolygonF& polygon : filled.polygons) {
                    if (!coverage.RowsToFill(polygon, sole).empty())
                        coverage.AddRowsToFill(polygon);
                }
                coverage.FillUnder(filled.colour);
            }
        };
        fill(wholly);
        HwForEachAtOnce(coverages.size(), [&](std::size_t w) { fill(*coverages[w]); });
        EXPECT_NE(whole, Clear(80, kHeight));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < 80; ++x)
                ASSERT_EQ(windowed.pixel(x, y), whole.pixel(x, y)) << x << ", " << y;
    }
}
