// Whiteboard mode: in and out, the bounds kept from before, and the menu bar's edge rule.
#include "app/App.h"
#include "app/qnDocWindow.h"
#include "foundation/HwDictionary.h"

#include <gtest/gtest.h>

TEST(qnDocWindowFullscreen, SwitchingOnKeepsTheBoundsAndHidesTheMenuBar) {
    App::Instance().quitWithLastWindow = false;
    auto window = qnDocWindow::New();
    window->SetSize(700, 500);
    window->DoFullscreen(QStringLiteral("set"), true);
    EXPECT_TRUE(window->IsFullscreen());
    EXPECT_FALSE(window->MenuBarVisible());
    ASSERT_TRUE(window->FullScrBkupProps());
    EXPECT_EQ(window->FullScrBkupProps()->KeyAt(0), QStringLiteral("left"));
    EXPECT_EQ(window->FullScrBkupProps()->Value(QStringLiteral("width")).IntegerValue(), 700);
    EXPECT_EQ(window->FullScrBkupProps()->Value(QStringLiteral("height")).IntegerValue(), 500);
    const auto kept = window->FullScrBkupProps();

    window->DoFullscreen(QStringLiteral("Set"), false);
    EXPECT_FALSE(window->IsFullscreen());
    EXPECT_TRUE(window->MenuBarVisible());
    EXPECT_EQ(window->FullScrBkupProps(), kept) << "switching off leaves the backup alone";

    // Closing in the mode shows the menu bar again.
    window->DoFullscreen(QStringLiteral("Set"), true);
    window->Close();
    EXPECT_TRUE(window->MenuBarVisible());
}

TEST(qnDocWindowFullscreen, TheMenuBarComesAtTheScreensEdgeAndGoesFortyPixelsIn) {
    App::Instance().quitWithLastWindow = false;
    auto window = qnDocWindow::New();
    QPoint pointer(500, 500);
    bool pressed = false;
    window->screen.bounds = [] { return QRect(0, 0, 1600, 1200); };
    window->screen.available = [] { return QRect(0, 30, 1600, 1170); };
    window->screen.mouseDown = [&] { return pressed; };
    window->screen.pointer = [&] { return pointer; };
    window->DoFullscreen(QStringLiteral("NextFrame"), {});
    EXPECT_TRUE(window->MenuBarVisible()) << "nothing happens outside the mode";

    window->DoFullscreen(QStringLiteral("Set"), true);
    struct Step {
        QPoint at;
        bool pressed;
        bool shown;
    };
    for (const Step& step : {
             Step{{1598, 600}, false, false}, // one pixel in from the last column
             Step{{1599, 600}, true, false},  // at the edge with a button held
             Step{{1599, 600}, false, true},  // released at the edge
             Step{{39, 600}, false, true},    // within 40 pixels of the available left
             Step{{40, 600}, true, false},    // 40 pixels in from every edge, button or not
             Step{{800, 1199}, false, true},  // the bottom edge counts too
             Step{{800, 1160}, false, true},  // within 40 of the available bottom (30 + 1170)
             Step{{800, 1159}, false, false}, Step{{800, 0}, false, true}, // the top edge
         }) {
        pointer = step.at;
        pressed = step.pressed;
        window->DoFullscreen(QStringLiteral("NextFrame"), {});
        EXPECT_EQ(window->MenuBarVisible(), step.shown) << step.at.x() << "," << step.at.y();
    }
    window->Close();
}
