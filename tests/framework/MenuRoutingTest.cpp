// Menu items routed by name, window first, then the application; automatic enabling of named
// items by their bindings; a menu bar drawn at the top of its window.
#include "framework/MenuRouting.h"
#include "framework/MenuBar.h"
#include "framework/Window.h"

#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// Counts the runs of the window's enabling hook, so the application's step can tell whether the
// window's came first.
class EnablingWindow : public framework::Window {
public:
    int enablePasses = 0;

protected:
    void Event_EnableMenuItems() override { ++enablePasses; }
};

// Text and name are the same string here. The index is what a chosen item's handler receives as
// its argument.
std::shared_ptr<framework::MenuItem> Named(const QString& name, int index = -1) {
    auto item = std::make_shared<framework::MenuItem>(name);
    item->SetName(name);
    item->SetMenuIndex(index);
    return item;
}

} // namespace

TEST(MenuRouting, TheWindowAnswersFirstAndPassesOnWhatItDoesNotTake) {
    // The application's handlers are shared by all tests in the process, so they are emptied
    // before and after use.
    framework::ApplicationMenuHandlers().Clear();
    EnablingWindow window;
    QStringList calls;
    window.MenuHandlers().Add(QStringLiteral("Save"), [&](int) {
        calls << QStringLiteral("window Save");
        return true;
    });
    window.MenuHandlers().Add(QStringLiteral("Debug"), [&](int index) {
        calls << QStringLiteral("window Debug %1").arg(index);
        return false;
    });
    // Bound in lower case but chosen as "Debug" below: handler names match without regard to case.
    framework::ApplicationMenuHandlers().Add(QStringLiteral("debug"), [&](int index) {
        calls << QStringLiteral("app Debug %1").arg(index);
        return false;
    });
    framework::ApplicationMenuHandlers().Add(QStringLiteral("Save"), [&](int) {
        calls << QStringLiteral("app Save");
        return false;
    });
    // The window's handler returns true, which ends the routing, so the application's own "Save"
    // is not called.
    EXPECT_TRUE(framework::RouteMenuChoice(Named(QStringLiteral("Save")), &window));
    // Both handlers get index 1 and both return false, so the choice as a whole counts as not
    // handled.
    EXPECT_FALSE(framework::RouteMenuChoice(Named(QStringLiteral("Debug"), 1), &window));
    // Without a window the choice goes straight to the application.
    EXPECT_FALSE(framework::RouteMenuChoice(Named(QStringLiteral("Debug"), 0), nullptr));
    EXPECT_FALSE(framework::RouteMenuChoice(Named(QStringLiteral("Unbound")), &window));
    EXPECT_EQ(calls, QStringList({"window Save", "window Debug 1", "app Debug 1", "app Debug 0"}));
    framework::ApplicationMenuHandlers().Clear();
}

TEST(MenuRouting, NamedItemsAreEnabledByTheirBindingsBeforeTheSteps) {
    framework::ApplicationMenuHandlers().Clear();
    auto bar = std::make_shared<framework::MenuBar>();
    auto file = Named(QStringLiteral("File"));
    bar->Append(file);
    auto save = Named(QStringLiteral("Save"));
    auto quit = Named(QStringLiteral("Quit"));
    auto empty = Named(QStringLiteral("Recent"));
    auto entry = std::make_shared<framework::MenuItem>(QStringLiteral("a run-time entry"));
    // Turned off beforehand, so a pass that touched unnamed items would show.
    entry->SetEnabled(false);
    for (const auto& item : {save, quit, empty, entry})
        file->Append(item);
    EnablingWindow window;
    window.MenuHandlers().Add(QStringLiteral("save"), [](int) { return true; });
    // This handler returns false, yet Quit must become enabled: the binding counts, not its
    // answer.
    framework::ApplicationMenuHandlers().Add(QStringLiteral("Quit"), [](int) { return false; });
    bool appStep = false;
    // The step holds references to locals of this test, so it has to be removed again before they
    // go out of scope.
    framework::SetApplicationEnableMenuItems([&] {
        appStep = true;
        EXPECT_EQ(window.enablePasses, 1) << "the window's step comes first";
    });

    framework::RunMenuEnabling(*bar, &window);
    EXPECT_TRUE(appStep);
    // File has no binding of its own, but it holds items, unlike Recent.
    EXPECT_TRUE(file->Enabled());
    EXPECT_TRUE(save->Enabled());
    EXPECT_TRUE(quit->Enabled());
    EXPECT_FALSE(empty->Enabled()) << "an empty submenu without a binding";
    EXPECT_FALSE(entry->Enabled()) << "entries without a name keep their state";
    // The application's step runs again here; the window's count stays at 1, so the check inside
    // it still holds.
    framework::RunMenuEnabling(*bar, nullptr);
    EXPECT_FALSE(save->Enabled()) << "no window in front";
    // The search goes down into submenus and ignores case.
    EXPECT_EQ(bar->FindItem(QStringLiteral("quit")), quit);
    framework::SetApplicationEnableMenuItems(nullptr);
    framework::ApplicationMenuHandlers().Clear();
}

TEST(MenuRouting, TheMenuBarTakesTheTopAndTheContentAreaKeepsItsSize) {
    framework::Window window;
    window.SetSize(400, 300);
    auto bar = std::make_shared<framework::MenuBar>();
    bar->Append(Named(QStringLiteral("File")));
    window.SetMenuBar(bar);
    auto* qtBar = window.findChild<QMenuBar*>();
    ASSERT_TRUE(qtBar);
    EXPECT_EQ(window.Width(), 400);
    EXPECT_EQ(window.Height(), 300);
    // Height() is the content area, height() the whole widget: 300 for the content plus the bar
    // above it.
    EXPECT_EQ(window.height(), 300 + qtBar->sizeHint().height());
    window.SetMenuBarVisible(false);
    EXPECT_EQ(window.Height(), window.height()) << "without the bar the content fills the window";
}
