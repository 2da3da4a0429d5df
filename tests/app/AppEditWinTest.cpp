// There is one floating edit window: a second Open while it exists keeps it.
#include "app/App.h"

#include "dialogs/qnEditWindow.h"

#include <gtest/gtest.h>

TEST(AppEditWin, ASecondOpenKeepsTheOneWindow) {
    App& app = App::Instance();
    app.PrefValue(QStringLiteral("version"));
    app.DoEditWin(QStringLiteral("Open"));
    ASSERT_TRUE(app.EditWin);
    const auto first = app.EditWin;
    // The closing of one document window was cancelled: its canvas asks for the window again.
    app.DoEvent(QStringLiteral("CancelClose.Canceled"));
    EXPECT_EQ(app.EditWin, first);
    EXPECT_FALSE(first->IsClosed());
    app.DoEditWin(QStringLiteral("Close"));
    EXPECT_FALSE(app.EditWin);
    // After a quit's Close, Open makes it anew.
    app.DoEditWin(QStringLiteral("open"));
    EXPECT_TRUE(app.EditWin);
    EXPECT_NE(app.EditWin, first);
    app.DoEditWin(QStringLiteral("Close"));
}
