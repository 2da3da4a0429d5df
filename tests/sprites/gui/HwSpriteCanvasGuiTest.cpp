// A sprite canvas in a real window: a press, a drag and a release sent through the window
// system reach the sprite under the pointer, and the frame timer shows the moved sprite.
#include "../SpriteTestSupport.h"
#include "TestSupport.h"

#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using framework::Color;
using spritetest::FrontPixel;
using spritetest::RecordingCanvas;
using spritetest::RecordingSprite;
using spritetest::SolidPicture;

namespace {

// A sprite that follows the pointer while it is dragged.
class Draggable : public RecordingSprite {
public:
    using RecordingSprite::RecordingSprite;

protected:
    // Keeps the distance from the sprite's corner to the pointer: a press at 30,30 on a sprite at
    // 20,20 stores 10,10.
    void Event_MouseDown(std::int32_t px, std::int32_t py) override {
        RecordingSprite::Event_MouseDown(px, py);
        _grabX = px - x;
        _grabY = py - y;
    }
    void Event_MouseDrag(std::int32_t px, std::int32_t py) override {
        RecordingSprite::Event_MouseDrag(px, py);
        // Subtracting the stored distance keeps the grabbed point under the pointer: a drag to
        // 130,110 puts the sprite at 120,100. Without it the corner would jump to the pointer.
        x = px - _grabX;
        y = py - _grabY;
    }

private:
    std::int32_t _grabX = 0;
    std::int32_t _grabY = 0;
};

class OpenedCanvas : public RecordingCanvas {
public:
    int opened = 0;

protected:
    void OnOpen() override {
        // Counted rather than flagged, so that the test can tell a second opening from the first.
        ++opened;
        fps = 30;
        backColor = Color::RGB(240, 240, 230);
        Run();
    }
};

} // namespace

TEST(HwSpriteCanvasGui, PressDragAndReleaseReachTheSpriteInARealWindow) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("スプライト"));
    // Created without a parent: adding it to the layout makes the window its parent, and the
    // window deletes it at the end of the test.
    auto* canvas = new OpenedCanvas;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas);
    window.resize(320, 240);
    window.show();
    // The checks below need a window that is really on screen, so the test stops here if it is
    // never exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(canvas->opened, 1);
    EXPECT_EQ(canvas->drawArea->width(), canvas->width());

    auto back = std::make_shared<RecordingSprite>(QStringLiteral("back"),
                                                  SolidPicture(120, 80, Color::RGB(40, 90, 200)), 150, 100);
    auto knob = std::make_shared<Draggable>(QStringLiteral("knob"),
                                            SolidPicture(40, 40, Color::RGB(220, 40, 40)), 20, 20);
    auto plain = std::make_shared<RecordingSprite>(QStringLiteral("plain"),
                                                   SolidPicture(30, 30, Color::RGB(40, 160, 60)), 250, 20);
    // The vector's type is spelled out because the three pointers have different types and a
    // braced list alone could not hold them.
    for (const HwSpritePtr& sprite : std::vector<HwSpritePtr>{back, knob, plain})
        canvas->root->AddSprite(sprite);
    // From here both sprites write to one list, so a single search shows which of them got an
    // event. The third sprite keeps its own log and is not given mouse events.
    knob->log = back->log;
    knob->setHasEvents(QStringLiteral("Mouse"), true);
    back->setHasEvents(QStringLiteral("Mouse"), true);
    // At 30 frames a second a frame takes about 33 ms, so this leaves time for some three frames
    // before the front image is read.
    QTest::qWait(100);
    EXPECT_EQ(FrontPixel(*canvas, 40, 40), Color::RGB(220, 40, 40));
    // Drops what was logged while the scene was set up, so that the first entry checked below
    // comes from the pointer. This empties the knob's log too, as it is the same list.
    back->log->clear();
    canvas->log.clear();

    // Without a button a move goes through the real pointer; give the server time to report it.
    QTest::mouseMove(canvas, QPoint(30, 30));
    QTest::qWait(100);
    // The knob covers 20 to 60 both ways, so the press at 30,30 lands on it.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseMove(canvas, QPoint(90, 70));
    QTest::mouseMove(canvas, QPoint(130, 110));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(130, 110));
    // Lets the timer draw the knob in its new place before any pixel is read.
    QTest::qWait(150);

    EXPECT_EQ(back->log->first(), QStringLiteral("knob MouseEnter")) << back->log->join(u',').toStdString();
    EXPECT_TRUE(back->log->contains(QStringLiteral("knob MouseDown 30 30")));
    EXPECT_TRUE(back->log->contains(QStringLiteral("knob MouseDrag 130 110")));
    EXPECT_TRUE(back->log->contains(QStringLiteral("knob MouseUp 130 110")));
    EXPECT_FALSE(back->log->join(u',').contains(QStringLiteral("back Mouse")))
        << "the capture keeps the drag on the knob over the back sprite";
    // The release must let go of the sprite that held the mouse.
    EXPECT_EQ(canvas->_mouseDownSprite, nullptr);
    EXPECT_TRUE(canvas->log.contains(QStringLiteral("MouseDown 30 30 knob")));
    EXPECT_TRUE(canvas->log.contains(QStringLiteral("MouseUp 130 110 knob")));

    // The pointer ended at 130 and the grab distance is 10.
    EXPECT_EQ(knob->x, 120);
    // The dropped knob spans 120 to 160 across and 100 to 140 down. The back sprite starts at 150,
    // so column 140 shows the knob whatever the drawing order.
    EXPECT_EQ(FrontPixel(*canvas, 140, 130), Color::RGB(220, 40, 40))
        << "the knob shows where it was dropped";
    // This point was inside the knob at its starting place, so the background colour proves that
    // the old area was drawn again.
    EXPECT_EQ(FrontPixel(*canvas, 25, 25), Color::RGB(240, 240, 230)) << "and no longer where it was";

    // Some platforms do not let a program read the screen and give an empty picture; the widget
    // then renders itself. The layout has no margins, so the same coordinates fit both pictures.
    QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    if (shot.isNull() || shot.size().isEmpty())
        shot = canvas->grab().toImage();
    ASSERT_TRUE(shot.save(testsupport::BuildPath(QStringLiteral("sprite-canvas.png"))));
    EXPECT_EQ(Color::FromQColor(shot.pixelColor(140, 130)), Color::RGB(220, 40, 40));

    // Closing only hides this window, as it lives on the stack, so the canvas still exists and its
    // timer can be asked.
    window.close();
    EXPECT_EQ(canvas->TimerMode(), 0) << "closing the window stops the frame timer";
}
