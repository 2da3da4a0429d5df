// The view in a real document window: a map at three zooms, the zoom button's menu chosen with
// the keys, and Eagle View switched on by its button and scrolling at the window's edge.
#include "CanvasGuiSupport.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/qnDocWindow.h"
#include "canvas/qnMainCanvas.h"
#include "framework/PictureFile.h"
#include "framework/ScrollBar.h"
#include "model/ModelTestSupport.h"
#include "model/qnNode.h"
#include "sprites/HwPicture.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Shows a document window holding a small map, drives it with clicks, keys and cursor moves, and
// checks the canvas's state together with pixels grabbed from the screen. The fixture lays out the
// map, brings the window to the front and starts at zoom 1.0, so the tests measure from a known
// view. Wait runs the event loop, which lets pending repaints and timers take effect before a shot
// or a value is read. Save keeps the pictures in the build folder for looking at, and a picture
// that cannot be written fails the test.
void Save(const QImage& image, const QString& name) {
    const QString path = testsupport::BuildPath(name);
    ASSERT_TRUE(image.save(path)) << path.toStdString();
}

void Wait(int milliseconds) {
    QTest::qWait(milliseconds);
}

class qnMainCanvasViewGui : public ::testing::Test {
protected:
    void SetUp() override {
        App::Instance().quitWithLastWindow = false;
        modeltest::UseShippedDefaultStyles();
        window = qnDocWindow::New();
        canvas = window->MainCanvas();
        canvas->SetStageArea(HwRect::New(0, 0, 1280, 1024));
        canvas->root->Sprite(QStringLiteral("Stage"))->setImage(canvasgui::GridPicture(1280, 1024));
        top = qnNode::New();
        top->text = QStringLiteral("表示のテスト");
        top->x = 640;
        top->y = 500;
        canvas->RootNode()->NodeAdd(top, nullptr);
        for (const char* label :
             {"ズーム", "スクロール", "イーグルビュー", "印刷", "ステージ", "全体を表示"}) {
            const auto child = qnNode::New();
            child->text = QString::fromUtf8(label);
            top->NodeAdd(child, nullptr);
            for (int i = 1; i <= 2; ++i) {
                const auto leaf = qnNode::New();
                leaf->text = QStringLiteral("項目 %1").arg(i);
                child->NodeAdd(leaf, nullptr);
            }
        }
        // The layout has to come first: the next line reads the bounds it computes, and the canvas
        // gets a copy of them.
        canvas->RootNode()->Update(0);
        canvas->SetNodesRect(canvas->RootNode()->_boundsG.Duplicate());
        canvas->DoScroll(QStringLiteral("Update"));
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        // Keyboard focus takes effect in an active window, so the activation is awaited before the
        // canvas asks for the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        canvas->setFocus();
        // Centred on the map.
        canvas->DoZoom(QStringLiteral("Set"), -1);
        canvas->DoZoom(QStringLiteral("Set"), 1.0);
        Wait(200);
    }
    void TearDown() override {
        window->Close();
        App::Instance().ResetStyleTables();
    }
    // The top tessel's centre on the screen, in canvas coordinates.
    QPoint TopOnScreen() const {
        // The bounds are in the map's coordinates, so the result moves with zoom and scrolling and
        // has to be asked for anew after either.
        const auto at = canvas->GetScreenXY(top->_boundsG.xCenter(), top->_boundsG.yCenter());
        return {at[0], at[1]};
    }

    std::shared_ptr<qnDocWindow> window;
    qnMainCanvas* canvas = nullptr;
    qnNodePtr top;
};

TEST_F(qnMainCanvasViewGui, MapAtThreeZooms) {
    // 0 marks the first zoom, which has no earlier width to be compared with.
    int previousWidth = 0;
    for (const double zoom : {0.5, 1.0, 2.0}) {
        canvas->DoZoom(QStringLiteral("Set"), zoom);
        Wait(250);
        const QImage shot = window->grab().toImage();
        Save(shot, QStringLiteral("view-zoom-%1.png").arg(int(zoom * 100)));
        // The top tessel keeps the centre of the view and grows with the zoom.
        const QPoint at = TopOnScreen();
        // The tolerance grows with the zoom, 30, 60 and 120 pixels, because an offset within the
        // map is magnified too.
        EXPECT_NEAR(at.x(), canvas->Width() / 2, 60 * zoom);
        const auto left = canvas->GetScreenXY(top->_boundsG.left, 0);
        const auto right = canvas->GetScreenXY(top->_boundsG.right, 0);
        const int width = right[0] - left[0];
        if (previousWidth > 0) {
            // Each zoom is twice the one before, so the width doubles; 3 pixels allow for the
            // rounding of the edges.
            EXPECT_NEAR(width, previousWidth * 2, 3);
        }
        previousWidth = width;
        // Something of the map is drawn there, not the stage's white.
        EXPECT_NE(shot.pixel(canvas->mapTo(window.get(), at)) & 0xFFFFFF, 0xFFFFFFu);
    }
}

TEST_F(qnMainCanvasViewGui, ZoomButtonMenuChosenWithTheKeys) {
    framework::Canvas& button = *window->ZoomBt();
    QImage menuShot;
    QImage pressedButton;
    // The timer is set before the click because the click does not return while the menu is open.
    // The wait after the click is 200 ms, shorter than these 400, so the shot exists afterwards
    // only because the menu held the click up.
    QTimer::singleShot(400, [&] {
        pressedButton = button.FrontImage().copy();
        menuShot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        QWidget* popup = QApplication::activePopupWidget();
        // With no menu open there is nothing to send the keys to; the zoom then stays at 1.0 and
        // the check for 4.0 fails.
        if (!popup)
            return;
        // Five steps down and Return pick the entry for 4.0, so the count depends on the order of
        // the menu's entries.
        for (const int key :
             {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(popup, &press);
        }
    });
    const QImage released = button.FrontImage().copy();
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(45, 8));
    Wait(200);
    ASSERT_FALSE(menuShot.isNull());
    Save(menuShot, QStringLiteral("view-zoom-menu.png"));
    EXPECT_EQ(canvas->Zoom(), 4.0);
    // Held down, the button was darker; released, it shows the new percentage.
    EXPECT_LT(qGray(pressedButton.pixel(60, 4)), qGray(released.pixel(60, 4)));
    EXPECT_NE(button.FrontImage(), released);
    EXPECT_EQ(qGray(button.FrontImage().pixel(60, 4)), qGray(released.pixel(60, 4)));
}

TEST_F(qnMainCanvasViewGui, EagleViewSwitchedByItsButtonScrollsAtTheEdge) {
    framework::Canvas& button = *window->EagleBt();
    const QPoint overButton = button.mapToGlobal(QPoint(45, 8));
    // The simulated click does not move the real cursor, and the scrolling follows the real one,
    // so both are placed over the button.
    QCursor::setPos(overButton);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(45, 8));
    ASSERT_TRUE(canvas->IsAutoScroll());
    canvas->setFocus();

    const int before = window->ScrollBar2()->Value();
    // Without room left to scroll, the check for movement below would prove nothing.
    ASSERT_LT(before, window->ScrollBar2()->Maximum());
    // Near the right edge but at half the height, so that the view moves sideways.
    QCursor::setPos(canvas->mapToGlobal(QPoint(canvas->Width() - 8, canvas->Height() / 2)));
    Wait(400);
    const int after = window->ScrollBar2()->Value();
    EXPECT_GT(after, before + 40);
    // The scroll bar counts from the left edge of the whole area, so the drawn area must start
    // that far in.
    EXPECT_EQ(canvas->drawArea->left, canvas->wholeArea->left + after);
    const QImage shot = window->grab().toImage();
    Save(shot, QStringLiteral("view-eagle.png"));
    // The bottom row's two buttons, enlarged: the zoom and the Eagle View button, switched on.
    const QPoint row = window->ZoomBt()->mapTo(window.get(), QPoint(0, 0));
    Save(shot.copy(row.x(), row.y(), 180, 16).scaled(720, 64), QStringLiteral("view-buttons.png"));

    // Released over it again, the button switches the view off and the scrolling stops.
    QCursor::setPos(overButton);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(45, 8));
    EXPECT_FALSE(canvas->IsAutoScroll());
    // The same place that made the view scroll before, so a bar that stands still shows that the
    // switch was what stopped it.
    QCursor::setPos(canvas->mapToGlobal(QPoint(canvas->Width() - 8, canvas->Height() / 2)));
    canvas->setFocus();
    const int stopped = window->ScrollBar2()->Value();
    Wait(200);
    EXPECT_EQ(window->ScrollBar2()->Value(), stopped);
}

} // namespace
