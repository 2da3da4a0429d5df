// A crowded tile of lines is painted in windows of rows at once, each window given only the
// edges that cross its rows: the picture must be the one that filling each shape over the whole
// picture gives.
#include "sprites/HwShapesPainting.h"

#include "sprites/HwCoverage.h"
#include "sprites/HwRenderCache.h"
#include "sprites/HwShapeOutlines.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>

namespace {

class PolygonsShape final : public HwShape {
public:
    explicit PolygonsShape(std::vector<Part> parts) : _parts(std::move(parts)) {}
    std::vector<Part> Outline() const override { return _parts; }
    bool Meets(const QRectF&) const override { return true; }

private:
    std::vector<Part> _parts;
};

// A band of the width from one point to another, its sides in many short edges, as a line's
// flattened stroke is.
QPolygonF Band(QPointF from, QPointF to, double width) {
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across(-along.y() / length * width / 2, along.x() / length * width / 2);
    QPolygonF band;
    constexpr int kSteps = 120;
    for (int i = 0; i <= kSteps; ++i)
        band << from + along * (double(i) / kSteps) + across * std::sin(i * 0.02);
    for (int i = kSteps; i >= 0; --i)
        band << from + along * (double(i) / kSteps) - across;
    return band;
}

struct Painted {
    std::vector<std::shared_ptr<HwPictureRecipe>> recipes;
    std::vector<HwPlacedShape> placed;
};

// Lines from a centre left of the picture to ends far above and below it, each a wide stroke
// under a thinner one at half its opacity, at two scales.
Painted Fan(int lines, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> channel(0, 255);
    Painted fan;
    for (int i = 0; i < lines; ++i) {
        const QPointF end(240, -3000 + 6000.0 * i / lines);
        auto recipe = std::make_shared<HwPictureRecipe>();
        recipe->width = 300;
        recipe->height = 6000;
        recipe->shape = std::make_shared<PolygonsShape>(std::vector<HwShape::Part>{
            {{Band(QPointF(5, 50), end, 2.5)}, 1.0}, {{Band(QPointF(5, 50), end, 1.2)}, 0.5}});
        const bool scaled = i % 2 == 1;
        fan.placed.push_back({recipe.get(), QPointF(-3, scaled ? 10 : 0), scaled ? 1.25 : 1.0,
                              scaled ? 0.8 : 1.0, QColor(channel(random), channel(random), channel(random)),
                              i % 3 == 0 ? 0.6 : 1.0});
        fan.recipes.push_back(std::move(recipe));
    }
    return fan;
}

QImage Clear(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Each shape from the last to the first, each part from its front to its back, filled whole under
// what the picture holds.
QImage FilledOneByOne(const QSize& size, const std::vector<HwPlacedShape>& placed) {
    QImage image = Clear(size);
    HwCoverage coverage(image);
    for (auto shape = placed.rbegin(); shape != placed.rend(); ++shape) {
        const std::vector<HwShape::Part> parts = shape->recipe->shape->Outline();
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            for (const QPolygonF& polygon : part->polygons) {
                QPolygonF mapped;
                for (const QPointF& p : polygon)
                    mapped << QPointF(p.x() * shape->kx + shape->at.x(), p.y() * shape->ky + shape->at.y());
                coverage.Add(mapped);
            }
            const int alpha = int(std::lround(std::clamp(part->opacity * shape->opacity, 0.0, 1.0) * 255));
            const QColor& c = shape->colour;
            coverage.FillUnder(qPremultiply(qRgba(c.red(), c.green(), c.blue(), alpha)));
        }
    }
    return image;
}

void ExpectSamePixels(const QImage& actual, const QImage& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
}

} // namespace

TEST(HwShapesPainting, WindowsOfRowsGivenTheirOwnEdgesPaintWhatEachShapeFilledWholeGives) {
    struct Case {
        const char* name;
        int lines;
        QSize size;
    };
    // More shapes than a share, and a last window of a few rows.
    for (const Case& c :
         {Case{"a few lines", 9, QSize(70, 40)}, Case{"a crowded fan", 1300, QSize(90, 100)}}) {
        SCOPED_TRACE(c.name);
        const Painted fan = Fan(c.lines, 3);
        const QImage expected = FilledOneByOne(c.size, fan.placed);
        EXPECT_NE(expected, Clear(c.size));
        HwShapeOutlines outlines;
        ExpectSamePixels(HwShapesPainting::Paint(c.size, fan.placed, outlines), expected);
        // Over several calls, as a frame with a budget fills it.
        HwShapesPainting painting(c.size, fan.placed);
        while (painting.Left() > 0)
            painting.Fill(37, outlines);
        ExpectSamePixels(painting.Finish(), expected);
    }
}

// A polygon with a point that is not a number fills each window as the coverage of the whole
// picture fills it.
TEST(HwShapesPainting, APolygonWithAPointThatIsNotANumberPaintsAsOverTheWhole) {
    Painted fan = Fan(40, 5);
    auto recipe = std::make_shared<HwPictureRecipe>();
    recipe->width = 100;
    recipe->height = 100;
    QPolygonF broken = Band(QPointF(0, 0), QPointF(60, 90), 6);
    broken[30] = QPointF(std::numeric_limits<double>::quiet_NaN(), 20);
    recipe->shape = std::make_shared<PolygonsShape>(std::vector<HwShape::Part>{{{broken}, 1.0}});
    fan.placed.insert(fan.placed.begin() + 20, {recipe.get(), QPointF(0, 0), 1, 1, QColor(10, 200, 30), 1});
    fan.recipes.push_back(recipe);
    const QSize size(80, 90);
    HwShapeOutlines outlines;
    ExpectSamePixels(HwShapesPainting::Paint(size, fan.placed, outlines), FilledOneByOne(size, fan.placed));
}
