// The outlines a layer's tiles paint: each tile maps only the edges that reach its rows, and one
// round of painting keeps what it found within the budget.
#include "sprites/HwShapeOutlines.h"
#include "sprites/HwCoverage.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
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
