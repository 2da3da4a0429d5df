// The drop shadow blurs one grey plane; it must give exactly what blurring the three channels of
// the mask apart gives, on the shapes the map draws and at the edges of the blur's range.
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "sprites/HwPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using framework::Color;
using framework::PicturePtr;

// A picture of the colour with the shape painted black into its white mask.
PicturePtr Shape(int w, int h, const Color& colour, const std::function<void(QPainter&)>& paint) {
    // The picture itself stays one even colour; the shape lives in the mask alone, where black
    // marks it and white is the ground.
    PicturePtr picture = HwPicture::HwNewPicture(w, h, 32, true, colour, true, Color::RGB(255, 255, 255));
    picture->Mask()->GetGraphics().Paint([&](QPainter& p) {
        // Smoothed edges put greys between black and white into the mask, so the blur gets more
        // than two levels to work on.
        p.setRenderHint(QPainter::Antialiasing, true);
        paint(p);
    });
    return picture;
}

// The shadow is dropped into the picture it is given, so each of the two ways needs a picture of
// its own.
PicturePtr Copy(const PicturePtr& picture) {
    PicturePtr copy = HwPicture::HwClone(picture, 1);
    return copy;
}

int Differences(const QImage& a, const QImage& b) {
    // A negative count can't pass for equal, so pictures of different sizes fail the comparison
    // with 0.
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

} // namespace

TEST(HwDropShadow, OneGreyPlaneEqualsTheThreeChannels) {
    const Color white = Color::RGB(255, 255, 255);
    // "solid" and "one pixel" fill their mask to the border, so the blur meets the edge at once;
    // "empty" has no shape to blur.
    const std::vector<std::pair<const char*, PicturePtr>> shapes = {
        {"wedge", Shape(120, 80, white,
                        [](QPainter& p) {
                            QPainterPath path(QPointF(20, 10));
                            path.quadTo(QPointF(90, 30), QPointF(100, 70));
                            path.quadTo(QPointF(60, 40), QPointF(10, 25));
                            // Black at alpha 178 over white leaves a grey of 255 - 178 = 77, so
                            // the inside is not plain black either.
                            p.fillPath(path, QColor(0, 0, 0, 178));
                            p.setPen(QPen(Qt::black, 1.2));
                            // The fill closes the path by itself, but the stroke leaves the side
                            // from (10, 25) back to (20, 10) open.
                            p.drawPath(path);
                        })},
        {"curve", Shape(90, 40, white,
                        [](QPainter& p) {
                            QPainterPath path(QPointF(10, 30));
                            path.cubicTo(QPointF(40, 30), QPointF(30, 10), QPointF(80, 10));
                            p.setPen(QPen(Qt::black, 3));
                            p.drawPath(path);
                        })},
        {"thin line", Shape(60, 9, white,
                            [](QPainter& p) {
                                p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::FlatCap));
                                // The line is 1.2 wide about 4.5, so it reaches from 3.9 to 5.1:
                                // row 4 is covered whole, rows 3 and 5 by a tenth each. It also
                                // touches both sides of the picture.
                                p.drawLine(QPointF(0, 4.5), QPointF(60, 4.5));
                            })},
        {"coloured box", Shape(30, 20, Color::RGB(30, 140, 220),
                               [](QPainter& p) { p.fillRect(QRectF(3.5, 2.5, 20, 12), Qt::black); })},
        {"solid", Shape(7, 5, white, [](QPainter& p) { p.fillRect(QRect(0, 0, 7, 5), Qt::black); })},
        {"empty", Shape(16, 16, white, [](QPainter&) {})},
        {"one pixel",
         Shape(1, 1, white, [](QPainter& p) { p.fillRect(QRect(0, 0, 1, 1), QColor(0, 0, 0, 99)); })},
    };
    struct Shadow {
        int dx, dy;
        double opacity;
        int blur;
    };
    // Takes in no blur, blurs larger than some of the pictures, opacities of 0 and 1, negative
    // offsets, and an offset of 30 that is more than the height of several shapes.
    const Shadow shadows[] = {{0, 1, 0.7, 4},   {0, 2, 0.7, 8},  {0, 1, 0.7, 0},  {2, -3, 0.3, 1},
                              {-5, 4, 1.0, 19}, {0, 30, 0.7, 4}, {1, 1, 0.0, 25}, {0, 1, 0.7, 2}};
    for (const auto& [name, shape] : shapes) {
        for (const Shadow& s : shadows) {
            // Copied afresh for each shadow, or it would be dropped on a picture that already has
            // one.
            const PicturePtr fast = Copy(shape);
            const PicturePtr reference = Copy(shape);
            HwPicture::HwDropShadow(fast, s.dx, s.dy, s.opacity, s.blur);
            HwPicture::HwDropShadowPerChannel(reference, s.dx, s.dy, s.opacity, s.blur);
            EXPECT_EQ(Differences(fast->Image(), reference->Image()), 0) << name << " blur " << s.blur;
            // The colours and the mask are compared apart, since a difference in either changes
            // what is drawn.
            EXPECT_EQ(Differences(fast->Mask()->Image(), reference->Mask()->Image()), 0)
                << name << " blur " << s.blur;
        }
    }
}

TEST(HwDropShadow, AMaskThatIsNotGreyTakesTheThreeChannels) {
    PicturePtr picture =
        HwPicture::HwNewPicture(20, 10, 32, true, Color::RGB(255, 255, 255), true, Color::RGB(255, 255, 255));
    // The three channels differ, so one plane can't stand for them: blurring red alone would lose
    // the values of 128 and 255 in the other two.
    picture->Mask()->GetGraphics().SetForeColor(Color::RGB(0, 128, 255));
    picture->Mask()->GetGraphics().FillRect(5, 2, 8, 5);
    // Has to be taken before the shadow is dropped, so that both ways start from the same pixels.
    const PicturePtr reference = Copy(picture);
    HwPicture::HwDropShadow(picture, 0, 1, 0.7, 4);
    HwPicture::HwDropShadowPerChannel(reference, 0, 1, 0.7, 4);
    EXPECT_EQ(Differences(picture->Image(), reference->Image()), 0);
    EXPECT_EQ(Differences(picture->Mask()->Image(), reference->Mask()->Image()), 0);
}
