// The tooltip balloon: made on first use, sized to its text within the view, kept inside the
// view's right and bottom edges, hidden far away, never printed.
#include "model/ModelTestSupport.h"
#include "sprites/HwSprite.h"

#include <gtest/gtest.h>

namespace {

// Sends the balloon commands to the canvas and reads the outcome from the sprite named Balloon:
// its visibility, place and picture size. The rectangle passed to Show is both the anchor and,
// when it has a width, the limit for wrapping the text. The expected sizes rest on a margin of 4
// pixels round the frame and on 30 pixels kept free of the view's extent.
class Balloon : public modeltest::MapTest {
protected:
    HwSpritePtr Sprite() const { return canvas->root->Sprite(QStringLiteral("Balloon")); }
    void Show(const QString& text, HwRectPtr rect, int size = 0) {
        canvas->DoBalloon(QStringLiteral("Show"), text, rect, QString(), size);
    }
};

} // namespace

TEST_F(Balloon, TheFirstHideMakesTheHiddenSprite) {
    ASSERT_FALSE(Sprite());
    // Written in lower case here and as "Hide" further down: both spellings must work, and hiding
    // needs no rectangle.
    canvas->DoBalloon(QStringLiteral("hide"), QString(), nullptr, QString(), 0);
    const HwSpritePtr balloon = Sprite();
    ASSERT_TRUE(balloon);
    EXPECT_FALSE(balloon->visible);
    EXPECT_FALSE(balloon->isPrintable);
    EXPECT_EQ(balloon->x, -100000);
    EXPECT_EQ(balloon->ImageWidth(), 1);
}

TEST_F(Balloon, ShowPlacesTheTextBesideTheRectangleAndHideSendsItAway) {
    Show(QStringLiteral("short"), HwRect::New(100, 80, 100, 80));
    const HwSpritePtr balloon = Sprite();
    ASSERT_TRUE(balloon);
    EXPECT_TRUE(balloon->visible);
    // The margin of 4 is taken off the anchor, so 100,80 puts the sprite at 96,76.
    EXPECT_EQ(balloon->x, 100 - 4) << "the frame's margin lies left of the anchor";
    EXPECT_EQ(balloon->y, 80 - 4);
    const int shortWidth = balloon->ImageWidth();
    // The borders alone take 16 pixels, so a greater width means that text was drawn.
    EXPECT_GT(shortWidth, 2 * 4 + 2 * 4);

    Show(QStringLiteral("a much longer text than the first one"), HwRect::New(100, 80, 100, 80));
    EXPECT_GT(balloon->ImageWidth(), shortWidth) << "a second Show replaces the picture";

    Show(QStringLiteral("a much longer text than the first one"), HwRect::New(100, 80, 160, 100));
    // The rectangle is 160 - 100 = 60 wide, which allows a picture of at most 60 - 8 + 8 + 8 = 68.
    // The same text at a width of 0 was not limited.
    EXPECT_LE(balloon->ImageWidth(), 60 - 2 * 4 + 2 * 4 + 2 * 4) << "a rectangle's width limits the text";

    canvas->DoBalloon(QStringLiteral("Hide"), QString(), nullptr, QString(), 0);
    EXPECT_FALSE(balloon->visible);
    EXPECT_EQ(balloon->y, -100000);
    Show(QStringLiteral("back"), HwRect::New(10, 10, 10, 10));
    EXPECT_TRUE(balloon->visible);
    EXPECT_EQ(Sprite(), balloon) << "one balloon per canvas";
}

TEST_F(Balloon, StaysInsideTheViewsRightAndBottomEdges) {
    const HwRectPtr view = canvas->drawArea;
    Show(QStringLiteral("near the corner"),
         HwRect::New(view->right - 10, view->bottom - 5, view->right - 10, view->bottom - 5));
    const HwSpritePtr balloon = Sprite();
    // The anchor lies 10 pixels from the right edge and 5 from the bottom, too near for the
    // balloon, so it is pushed back until its edges meet the view's exactly.
    EXPECT_EQ(balloon->x + balloon->ImageWidth(), view->right);
    EXPECT_EQ(balloon->y + balloon->ImageHeight(), view->bottom);

    QString lines;
    for (int i = 0; i < 200; ++i)
        lines += QStringLiteral("line %1 of a long note\r").arg(i);
    Show(lines, HwRect::New(0, 0, 0, 0));
    // Two hundred lines are cut to the view's height less 30, plus 8 for the margin above and
    // below.
    EXPECT_LE(balloon->ImageHeight(), view->height() - 30 + 8);
}

// A note of megabytes shows in its balloon what its first lines show, and at once: measuring and
// wrapping the whole of it took minutes. Each long text is paired with a part of it that holds
// more than the balloon can show and is short enough to be shown whole.
TEST_F(Balloon, AHugeTextShowsWhatItsFirstPartShows) {
    // How many lines of 11 pixels fit in the balloon's room: a view 600 high would give 570 / 11 =
    // 51.
    const int lines = (canvas->drawArea->height() - 30) / 11;
    const auto firstLines = [](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("line %1 of a long note\r").arg(i);
        return text;
    };
    const QString longLine(4 * 1024 * 1024, QLatin1Char('x'));
    // A rectWidth of 0 leaves the lines unwrapped; 250 wraps them at the rectangle's width.
    struct Case {
        const char* what;
        QString text;
        QString firstPart;
        int rectWidth;
    };
    const Case cases[] = {
        {"one long line, unwrapped", longLine, longLine.left(1000), 0},
        {"one long line, wrapped", longLine, longLine.left(5000), 250},
        {"many lines, unwrapped", firstLines(300000), firstLines(lines), 0},
        {"many lines, wrapped", firstLines(300000), firstLines(lines), 250},
        {"a long line among lines", firstLines(3) + longLine + QStringLiteral("\r") + firstLines(300000),
         firstLines(3) + longLine.left(1000) + QStringLiteral("\r") + firstLines(lines), 0},
    };
    for (const Case& c : cases) {
        Show(c.firstPart, HwRect::New(10, 10, 10 + c.rectWidth, 10));
        const QImage expected = Sprite()->image()->Image();
        // Were the part to leave room free, the whole text could rightly show more and the
        // comparison below would mean nothing.
        EXPECT_TRUE(expected.width() >= canvas->drawArea->width() - 30 ||
                    expected.height() >= canvas->drawArea->height() - 30)
            << c.what << ": the part fills the balloon's room";
        Show(c.text, HwRect::New(10, 10, 10 + c.rectWidth, 10));
        EXPECT_EQ(Sprite()->image()->Image(), expected) << c.what;
    }
}
