// The about window: its version line, the link's edges and the credit roll.
#include "dialogs/qnAboutWindow.h"

#include "framework/Canvas.h"
#include "framework/Clock.h"
#include "framework/Label.h"

#include <QApplication>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// Lets the 10-tick guard after a roll pass.
void WaitTicks(int ticks) {
    const std::int32_t until = framework::Ticks() + ticks;
    while (framework::Ticks() < until)
        QThread::msleep(5);
}
} // namespace

TEST(qnAboutWindow, ShowsTheVersionAndTheCreditsAtTheirHeight) {
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.4.256"));
    const auto about = std::make_shared<qnAboutWindow>();
    EXPECT_EQ(about->infos(0)->Text(), QStringLiteral("Quorlane 1.0r4 (build256)"));
    EXPECT_EQ(about->CreditBt()->Text(), QStringLiteral("Credit =>"));
    ASSERT_TRUE(qnAboutWindow::Splash());
    ASSERT_TRUE(qnAboutWindow::Credit());
    EXPECT_EQ(about->CreditImg()->Height(), qnAboutWindow::Credit()->Height());
    EXPECT_GT(qnAboutWindow::Credit()->Height(), 180) << "taller than the page, so that it rolls";
    EXPECT_EQ(about->PageValue(), 0);
    about->Close();
}

TEST(qnAboutWindow, AClickOnTheLinkRollsTheCreditsAnyOtherClickCloses) {
    // The link is 477..534 by 167..183, edges included.
    struct Click {
        int x, y;
        bool rolls;
    };
    for (const Click& click : {Click{534, 183, true}, Click{477, 167, true}, Click{535, 170, false},
                               Click{500, 184, false}, Click{300, 140, false}}) {
        const auto about = std::make_shared<qnAboutWindow>();
        about->Show();
        about->pointer = [&] { return QPoint(click.x, click.y); };
        // The roll ends with a full press and release of a button.
        int polls = 0;
        bool sawCredits = false;
        about->mouseDown = [&] {
            sawCredits = sawCredits || about->PageValue() == 1;
            ++polls;
            return polls > 3 && polls < 6;
        };
        WaitTicks(12);
        about->DoEvent(QStringLiteral("MouseUp"));
        EXPECT_EQ(sawCredits, click.rolls) << click.x << "," << click.y;
        EXPECT_EQ(about->IsClosed(), !click.rolls) << click.x << "," << click.y;
        if (click.rolls) {
            EXPECT_EQ(about->PageValue(), 0) << "back on the first page";
            // A click within 10 ticks of the roll's end does nothing.
            about->pointer = [] { return QPoint(10, 10); };
            about->DoEvent(QStringLiteral("MouseUp"));
            EXPECT_FALSE(about->IsClosed());
            WaitTicks(12);
            about->DoEvent(QStringLiteral("MouseUp"));
            EXPECT_TRUE(about->IsClosed());
        }
    }
}
