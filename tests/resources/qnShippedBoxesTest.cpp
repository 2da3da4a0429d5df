// Every box style that ships prints as it shows on screen: its print picture at a scale has the
// frame width and corner radius of its screen picture made that much larger. A shape whose
// picture is drawn at screen size only prints its corners and frame at their screen size.
#include "resources/qnBoxStyle.h"
#include "resources/qnResManager.h"

#include "TestSupport.h"
#include "framework/Picture.h"

#include <QDir>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// The size of the box on screen, in screen pixels: larger than every shape's corners.
constexpr int kBoxWidth = 120;
constexpr int kBoxHeight = 60;

// What a box picture shows at its top left: how wide its frame is at the middle of the top and
// of the left edge, and the radius of the rounded corner that is left out there. Lengths are
// sums of coverage, so they keep fractions of a pixel.
struct Outline {
    double topFrame = 0;
    double leftFrame = 0;
    double cornerRadius = 0;
};

double Alpha(QRgb pixel) {
    return qAlpha(pixel) / 255.0;
}

double Distance(QRgb a, QRgb b) {
    return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
}

// The frame along a line of pixels from the edge inwards to the box's centre: each pixel counts
// for its opacity, and, inside a filled box, for how far its colour is from the fill towards
// the frame's colour.
double FrameWidth(const QImage& image, QPoint from, QPoint step, int count) {
    const QRgb fill = image.pixel(image.width() / 2, image.height() / 2);
    const bool filled = Alpha(fill) > 0.5;
    // The frame's colour is that of the opaque pixel furthest from the fill; the colour of a
    // pixel that is partly clear may be darkened by the clear pixels around it.
    double strongest = 0;
    for (int i = 0; i < count; ++i)
        if (const QRgb pixel = image.pixel(from + i * step); qAlpha(pixel) == 255)
            strongest = std::max(strongest, Distance(pixel, fill));
    double width = 0;
    for (int i = 0; i < count; ++i) {
        const QRgb pixel = image.pixel(from + i * step);
        const double towardsFrame = strongest > 0 ? std::min(Distance(pixel, fill) / strongest, 1.0) : 0;
        width += Alpha(pixel) * (filled ? towardsFrame : 1);
    }
    return width;
}

Outline OutlineOf(const framework::PicturePtr& picture) {
    const QImage image = picture->ToImage();
    const int halfW = image.width() / 2, halfH = image.height() / 2;
    // The clear space before the outer edge in the middle of the top and of the left edge.
    double clearTop = 0, clearLeft = 0;
    for (int y = 0; y < halfH; ++y)
        clearTop += 1 - Alpha(image.pixel(halfW, y));
    for (int x = 0; x < halfW; ++x)
        clearLeft += 1 - Alpha(image.pixel(x, halfH));
    // The clear area of the quarter beyond those strips is what the corner's rounding leaves
    // out: r * r * (1 - pi / 4).
    double clear = 0;
    for (int y = 0; y < halfH; ++y)
        for (int x = 0; x < halfW; ++x)
            clear += 1 - Alpha(image.pixel(x, y));
    clear -= clearTop * halfW + clearLeft * halfH - clearTop * clearLeft;
    Outline outline;
    outline.topFrame = FrameWidth(image, QPoint(halfW, 0), QPoint(0, 1), halfH);
    outline.leftFrame = FrameWidth(image, QPoint(0, halfH), QPoint(1, 0), halfW);
    outline.cornerRadius = std::sqrt(std::max(clear, 0.0) / (1 - std::numbers::pi / 4));
    return outline;
}

bool ShowsNothing(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// The ".box" files that ship, as resource paths.
QStringList ShippedBoxStyles() {
    QStringList paths;
    const QDir resources(qEnvironmentVariable("QUORLANE_APP_DIR") + QStringLiteral("/Resources"));
    for (const QString& folder : {QStringLiteral("Shapes"), QStringLiteral("System")})
        for (const QString& name : QDir(resources.filePath(folder)).entryList({QStringLiteral("*.box")}))
            paths << QStringLiteral("Resources/") + folder + QLatin1Char('/') + name;
    return paths;
}

} // namespace

// The picture export prints at 1, the print and the image PDF at 2 on a picture of twice the
// stage's size, and make the pictures at 4 for that.
TEST(ShippedBoxStyles, PrintAsTheScreenShowsThemAtTwiceAndFourTimesTheSize) {
    qnResManager::Init();
    const QStringList paths = ShippedBoxStyles();
    ASSERT_TRUE(paths.contains(QStringLiteral("Resources/Shapes/Rounded.box")))
        << paths.join(u' ').toStdString();
    for (const QString& path : paths) {
        const qnBoxStylePtr style = qnResManager::GetBoxStyle(path);
        ASSERT_TRUE(style) << path.toStdString();
        // A line style's box is a line in the tessel's line colour, drawn at every scale; its
        // picture is not shown.
        if (style->isLine)
            continue;
        const framework::PicturePtr shown = style->GetPicture(kBoxWidth, kBoxHeight, 0);
        if (ShowsNothing(shown->ToImage()))
            continue; // nor does it print anything
        // Drawn at twice the screen's size at least, the print is as sharp as the screen: a
        // picture at screen size is printed blown up.
        EXPECT_GE(style->dpi, 144) << path.toStdString() << " has no print set";
        const Outline screen = OutlineOf(shown);
        for (const int scale : {2, 4}) {
            const Outline print = OutlineOf(style->GetPicture(kBoxWidth * scale, kBoxHeight * scale, scale));
            const std::string what = path.toStdString() + " at " + std::to_string(scale);
            EXPECT_NEAR(print.topFrame, screen.topFrame * scale, scale / 2.0) << what;
            EXPECT_NEAR(print.leftFrame, screen.leftFrame * scale, scale / 2.0) << what;
            EXPECT_NEAR(print.cornerRadius, screen.cornerRadius * scale, scale) << what;
        }
    }
}
