// Document windows in the Window menu: listed in creation order, cycled, counted, removed.
#include "app/App.h"

#include "app/qnDocMenu.h"
#include "app/qnDocWindow.h"
#include "canvas/qnMainCanvas.h"
#include "framework/ScrollBar.h"
#include "services/alerts/HwSystem.h"

#include <gtest/gtest.h>

namespace {

// Follows document windows through the Window menu, whose entries start at index 11, after the
// fixed items, and carry their window in Tag. Creating a qnDocWindow adds an entry and closing it
// takes the entry away. GoNext and GoPrev start from the checked entry, so the tests set the marks
// themselves before each command, and Count answers through the shared HwSystem::HwResult. A
// second test checks the window's layout before and after a resize.
std::shared_ptr<framework::MenuItem> WindowMenu() {
    return qnDocMenu()->Child(QStringLiteral("Window"));
}

// Checks the entry of the window in front, as the menu's enable pass does.
void MarkFront(qnDocWindow& front) {
    const auto menu = WindowMenu();
    for (int i = 11; i < menu->Count(); ++i)
        menu->Item(i)->SetChecked(menu->Item(i)->Tag().ObjectAs<framework::Window>().get() == &front);
}

qnDocWindow* Front() {
    // Index 0 is the front window; the cast gives null when that is not a document window.
    return dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(0));
}

} // namespace

TEST(AppWindowMenu, ListsCyclesAndRemovesDocumentWindows) {
    App& app = App::Instance();
    app.quitWithLastWindow = false;
    // Nil before the run listed any window; 0 once windows of earlier tests came and went.
    HwSystem::HwResult = framework::Variant(99);
    app.DoWindowMenu(QStringLiteral("Count"));
    EXPECT_EQ(HwSystem::HwResult.IntegerValue(), 0);
    if (WindowMenu()->Tag().IsNil()) {
        EXPECT_TRUE(HwSystem::HwResult.IsNil());
    }

    auto a = qnDocWindow::New();
    auto b = qnDocWindow::New();
    auto c = qnDocWindow::New();
    a->SetTitle(QStringLiteral("A")), b->SetTitle(QStringLiteral("B")), c->SetTitle(QStringLiteral("C"));
    const auto menu = WindowMenu();
    // Eleven fixed items and three windows, at indexes 11 to 13.
    ASSERT_EQ(menu->Count(), 14);
    EXPECT_EQ(menu->Item(11)->Tag().ObjectAs<framework::Window>(), a);
    EXPECT_EQ(menu->Item(13)->Tag().ObjectAs<framework::Window>(), c);
    app.DoWindowMenu(QStringLiteral("Count"));
    EXPECT_EQ(HwSystem::HwResult.IntegerValue(), 3);

    // The entries take their windows' titles and check marks in the enable pass.
    menu->RunEnablePass();
    EXPECT_EQ(menu->Item(12)->Text(), QStringLiteral("B"));

    struct Step {
        qnDocWindow* front;
        const char* command;
        qnDocWindow* expected;
    };
    // The middle window has a neighbour on both sides; the other two steps wrap round, from c on
    // to a and from a back to c.
    for (const Step& step : {Step{b.get(), "GoNext", c.get()}, Step{b.get(), "GoPrev", a.get()},
                             Step{c.get(), "GoNext", a.get()}, Step{a.get(), "GoPrev", c.get()}}) {
        MarkFront(*step.front);
        app.DoWindowMenu(QString::fromLatin1(step.command));
        EXPECT_EQ(Front(), step.expected) << step.command;
    }
    // No entry checked: the first or the last window.
    for (int i = 11; i < menu->Count(); ++i)
        menu->Item(i)->SetChecked(false);
    // The front window is c at this point, so reaching a shows that the command acted, and that
    // its name may be in lower case.
    app.DoWindowMenu(QStringLiteral("gonext"));
    EXPECT_EQ(Front(), a.get());
    // Cleared again so that GoPrev also starts without a checked entry.
    for (int i = 11; i < menu->Count(); ++i)
        menu->Item(i)->SetChecked(false);
    app.DoWindowMenu(QStringLiteral("GoPrev"));
    EXPECT_EQ(Front(), c.get());

    const auto go0 = qnDocMenu()->FindItem(QStringLiteral("Window_Go"), 0);
    app.DoWindowMenu(QStringLiteral("EnableMenuItem"));
    EXPECT_TRUE(go0->Enabled());

    // Closing the middle one removes exactly its entry.
    b->Close();
    // The entries close up: c moves from index 13 to 12, while a keeps its place.
    ASSERT_EQ(menu->Count(), 13);
    EXPECT_EQ(menu->Item(11)->Tag().ObjectAs<framework::Window>(), a);
    EXPECT_EQ(menu->Item(12)->Tag().ObjectAs<framework::Window>(), c);
    c->Close();
    app.DoWindowMenu(QStringLiteral("EnableMenuItem"));
    EXPECT_FALSE(go0->Enabled()) << "one window left";
    a->Close();
    app.DoWindowMenu(QStringLiteral("Count"));
    EXPECT_EQ(HwSystem::HwResult.IntegerValue(), 0);
    // Only the fixed items are left.
    EXPECT_EQ(menu->Count(), 11);
}

TEST(qnDocWindow, HoldsItsControlsWhereTheDesignPutsThem) {
    App::Instance().quitWithLastWindow = false;
    auto window = qnDocWindow::New();
    EXPECT_FALSE(window->Visible());
    // 916 by 616 is a canvas of 900 by 600 with 16 more on each side for the scroll bars and
    // buttons, which therefore begin at 900 and 600.
    EXPECT_EQ(window->Width(), 916);
    EXPECT_EQ(window->Height(), 616);
    ASSERT_TRUE(window->MainCanvas());
    EXPECT_EQ(window->MainCanvas()->HostWindow(), window.get());
    EXPECT_EQ(window->MainCanvas()->Width(), 900);
    EXPECT_EQ(window->MainCanvas()->Height(), 600);
    EXPECT_EQ(window->MainCanvas()->StageArea()->width(), 900) << "the window-fit stage below the menu bar";
    EXPECT_EQ(window->ScrollBar1()->Left(), 900);
    EXPECT_EQ(window->ScrollBar2()->Top(), 600);
    EXPECT_EQ(window->SettingBt()->Left(), 900);
    // The strip of 16 keeps its size and the canvas takes the growth: 1016 - 16 = 1000 across, and
    // 716 - 16 = 700 puts the zoom button's top.
    window->SetSize(1016, 716);
    EXPECT_EQ(window->MainCanvas()->Width(), 1000);
    EXPECT_EQ(window->ScrollBar1()->Left(), 1000);
    EXPECT_EQ(window->ZoomBt()->Top(), 700);
    window->Close();
}
