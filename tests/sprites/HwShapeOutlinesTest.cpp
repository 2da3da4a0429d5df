// The outlines a layer's tiles paint: each tile maps only the edges that reach its rows, and one
// round of painting keeps what it found within the budget.
#include "sprites/HwShapeOutlines.h"
#include "sprites/HwCoverage.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// A wavy band from far above the picture to far below it, as the stroke of a long line is.
QPolygonF LongBand() {
    QPolygonF band;
    for (int i = 0; i <= 400; ++i)
        band << QPointF(30 + 12 * std::sin(i * 0.05), -2000 + 10.0 * i);
    for (int i = 400; i >= 0; --i)
        band << QPointF(37 + 12 * std::sin(i * 0.05), -2000 + 10.0 * i);
    return band;
}

QImage Filled(const QPolygonF& polygon) {
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    HwCoverage coverage(image);
    coverage.Add(polygon);
    coverage.Fill(qRgba(200, 0, 0, 255));
    return image;
}

class CountedShape final : public HwShape {
public:
    explicit CountedShape(int& made) : _made(made) {}
    std::vector<Part> Outline() const override {
        ++_made;
        return {Part{{LongBand()}, 1.0}};
    }
    bool Meets(const QRectF&) const override { return true; }

private:
    int& _made;
};

} // namespace

// Mapped for a picture's rows, the band keeps only the runs of edges that reach them, and fills
// those rows exactly as the whole band does: wherever the picture lies along it, at any scale.
TEST(HwShapeOutlines, AnOutlineMappedForARowsGivesThemWhatTheWholeGives) {
    const QPolygonF band = LongBand();
    const HwKeptOutline kept({HwShape::Part{{band}, 1.0}});
    struct Case {
        const char* name;
        double ky;
        double offsetY;
    };
    for (const Case& c :
         {Case{"in the middle", 1, 0}, Case{"near its top", 1, 1985}, Case{"near its bottom", 1, -1990},
          Case{"scaled down", 0.25, 3}, Case{"scaled up", 3.5, -400}}) {
        // A run's ends fall anywhere about the picture's edges.
        for (int shift = 0; shift < 20; ++shift) {
            SCOPED_TRACE(std::string(c.name) + " moved by " + std::to_string(shift));
            const double offsetY = c.offsetY + shift;
            QPolygonF whole;
            for (const QPointF& p : band)
                whole << QPointF(p.x() * 1.5 - 4, p.y() * c.ky + offsetY);
            QPolygonF mapped;
            HwMapWithinRows(band, kept.runs[0][0], 1.5, c.ky, QPointF(-4, offsetY), -1, 49, mapped);
            EXPECT_LT(mapped.size(), whole.size() / 2);
            const QImage expected = Filled(whole);
            EXPECT_NE(expected, Filled(QPolygonF()));
            EXPECT_EQ(Filled(mapped), expected);
        }
    }
}

// Over the budget, a round keeps the outlines it found first instead of each pushing out the one
// it needs next: asked again in a later round, those are found, and only the others made again.
TEST(HwShapeOutlines, ARoundThatNeedsMoreThanTheBudgetKeepsWhatItFoundFirst) {
    int made = 0;
    std::vector<HwShapePtr> shapes;
    for (int i = 0; i < 10; ++i)
        shapes.push_back(std::make_shared<CountedShape>(made));
    HwShapeOutlines outlines;
    outlines.NextRound();
    outlines.Of(shapes[0]);
    const std::size_t each = outlines.HeldBytes();
    outlines.SetBudget(each * 4);
    for (const HwShapePtr& shape : shapes)
        EXPECT_EQ(outlines.Of(shape).parts.size(), 1u);
    EXPECT_EQ(made, 10);
    EXPECT_LE(outlines.HeldBytes(), each * 5);
    outlines.NextRound();
    for (const HwShapePtr& shape : shapes)
        outlines.Of(shape);
    EXPECT_EQ(made, 10 + 5);
}

namespace {

// A shape whose outline is made later, on whichever thread: a band moved by its number, so that
// each one's outline is its own; the work of one of them fails.
class LaterShape final : public HwShape {
public:
    LaterShape(int number, bool fails) : _number(number), _fails(fails) {}
    std::vector<Part> Outline() const override { return OutlineLater()(); }
    OutlineWork OutlineLater() const override {
        return [number = _number, fails = _fails] {
            if (fails)
                throw std::runtime_error("no outline");
            QPolygonF band = LongBand();
            band.translate(number, 0);
            return std::vector<Part>{Part{{band}, 1.0}};
        };
    }
    bool Meets(const QRectF&) const override { return true; }

private:
    int _number;
    bool _fails;
};

std::vector<HwShapePtr> LaterShapes(int count, int failing = -1) {
    std::vector<HwShapePtr> shapes;
    for (int i = 0; i < count; ++i)
        shapes.push_back(std::make_shared<LaterShape>(i, i == failing));
    return shapes;
}

} // namespace

// Made ahead on several threads at once, each shape's outline is the one it makes itself, kept
// for the round; a shape asked twice is made once; a work that fails passes its error on to the
// caller and leaves nothing half kept.
TEST(HwShapeOutlines, OutlinesMadeAheadAreThoseTheShapesMake) {
    std::vector<HwShapePtr> shapes = LaterShapes(300);
    shapes.push_back(shapes.front());
    HwShapeOutlines outlines;
    outlines.NextRound();
    outlines.MakeAhead(shapes);
    const std::size_t held = outlines.HeldBytes();
    EXPECT_GT(held, 0u);
    for (std::size_t i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(outlines.Of(shapes[i]).parts.size(), 1u);
        EXPECT_EQ(outlines.Of(shapes[i]).parts[0].polygons, shapes[i]->Outline()[0].polygons);
    }
    EXPECT_EQ(outlines.HeldBytes(), held);

    HwShapeOutlines failing;
    EXPECT_THROW(failing.MakeAhead(LaterShapes(300, 150)), std::runtime_error);
    EXPECT_EQ(failing.HeldBytes(), 0u);
}

// A round that finds the budget full of the outlines of earlier rounds lets go of those to make
// its own ahead, on several threads; past the budget, what it made is handed to the caller for the
// round rather than made again one by one.
TEST(HwShapeOutlines, ARoundLetsGoOfEarlierRoundsToMakeItsOutlinesAhead) {
    HwShapeOutlines outlines;
    outlines.NextRound();
    outlines.MakeAhead(LaterShapes(300));
    const std::size_t full = outlines.HeldBytes();
    outlines.SetBudget(full);

    struct Case {
        const char* name;
        std::size_t budget;
        bool anyPassing;
    };
    for (const Case& c : {Case{"within the budget", full, false}, Case{"past half of it", full / 2, true}}) {
        SCOPED_TRACE(c.name);
        outlines.SetBudget(c.budget);
        outlines.NextRound();
        // Shapes of their own: each made by this round.
        std::vector<HwShapePtr> shapes;
        for (int i = 0; i < 300; ++i)
            shapes.push_back(std::make_shared<LaterShape>(1000 + i, false));
        HwShapeOutlines::Passing passing;
        const std::vector<const HwKeptOutline*> made = outlines.AllOf(shapes, passing);
        ASSERT_EQ(made.size(), shapes.size());
        for (std::size_t i = 0; i < shapes.size(); ++i)
            ASSERT_EQ(made[i]->parts[0].polygons, shapes[i]->Outline()[0].polygons) << i;
        EXPECT_EQ(!passing.empty(), c.anyPassing);
        EXPECT_LE(outlines.HeldBytes(), c.budget + full / 100);
    }
}
