// Pictures of the document window, of every menu opened and of the about window, for looking
// at, from the program's own start-up in this process.
#include "app/App.h"

#include "ShellGuiSupport.h"
#include "TestSupport.h"
#include "app/qnDocMenu.h"
#include "app/qnDocWindow.h"
#include "framework/FolderItem.h"
#include "framework/Window.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using shellgui::FrontDocumentWindow;
using shellgui::Shot;

// The steps share one window and run in order: the first document's window stays open throughout,
// and the template step later compares its own window with it.
TEST(ShellScreenshots, TheWindowEveryMenuAndTheAboutWindow) {
    App& app = App::Instance();
    qnDocWindow* window = shellgui::StartWithANewDocument();
    ASSERT_TRUE(window);
    // A set title keeps the title bar in the pictures independent of the name the new document was
    // given.
    window->SetTitle(QStringLiteral("Untitled.quor"));
    window->activateWindow();
    QTest::qWait(300);
    EXPECT_TRUE(Shot(*window).save(testsupport::BuildPath(QStringLiteral("shell-window.png"))));

    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    // Paired by index with the bar's actions, for picture names and failure messages. The size
    // check below stops the test before a missing or extra menu could shift the pairs or run past
    // the list.
    const QStringList names = {"file", "edit", "window", "help"};
    const QList<QAction*> menus = bar->actions();
    ASSERT_EQ(menus.size(), names.size());
    for (int i = 0; i < menus.size(); ++i) {
        // Activating the action pops the menu up without blocking, so the loop goes on and the
        // wait gives it time to be drawn.
        bar->setActiveAction(menus[i]);
        QTest::qWait(300);
        QMenu* open = menus[i]->menu();
        ASSERT_TRUE(open && open->isVisible()) << names[i].toStdString();
        // The menu over the window, as the user sees it.
        const QRect area = window->frameGeometry().united(open->geometry());
        // Both rectangles are in screen coordinates, so their union can be grabbed directly. A
        // frame at (100, 100) of 800x600 with a menu at (100, 150) of 200x700 gives (100, 100) and
        // 800x750, which keeps the part of the menu hanging below the window.
        const QPixmap picture =
            QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        EXPECT_TRUE(picture.save(testsupport::BuildPath(QStringLiteral("shell-menu-%1.png").arg(names[i]))));
        open->close();
        QTest::qWait(100);
    }

    // The copy submenu of the Edit menu too.
    bar->setActiveAction(menus[1]);
    QTest::qWait(200);
    QMenu* edit = menus[1]->menu();
    for (QAction* action : edit->actions())
        if (action->menu()) {
            edit->setActiveAction(action);
            // actionGeometry is relative to the menu, hence the mapping to the screen; the
            // submenu's top left corner goes to the item's top right. popup returns at once, where
            // exec would block before the picture.
            action->menu()->popup(edit->mapToGlobal(edit->actionGeometry(action).topRight()));
            QTest::qWait(300);
            const QRect area = edit->geometry().united(action->menu()->geometry());
            EXPECT_TRUE(QGuiApplication::primaryScreen()
                            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                            .save(testsupport::BuildPath(QStringLiteral("shell-menu-edit-copy.png"))));
            action->menu()->close();
        }
    edit->close();

    // A new document from a template, and the templates submenu that made it.
    app.DoTempMenu(QStringLiteral("Update"));
    bar->setActiveAction(menus[0]);
    QTest::qWait(200);
    QMenu* file = menus[0]->menu();
    // The submenu is picked by its displayed text, so this step depends on the menu's language and
    // wording.
    for (QAction* action : file->actions())
        if (action->menu() && action->text() == QStringLiteral("テンプレートから新規")) {
            file->setActiveAction(action);
            action->menu()->popup(file->mapToGlobal(file->actionGeometry(action).topRight()));
            QTest::qWait(300);
            const QRect area = file->geometry().united(action->menu()->geometry());
            EXPECT_TRUE(QGuiApplication::primaryScreen()
                            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                            .save(testsupport::BuildPath(QStringLiteral("shell-menu-file-templates.png"))));
            action->menu()->close();
        }
    file->close();
    // The template is opened through the event with its path, not by triggering an item of the
    // submenu pictured above.
    app.DoEvent(QStringLiteral("File_Open"),
                framework::FolderItem::FromNativePath(
                    QStringLiteral(QUORLANE_BUILD_DIR "/Resources/Templates/プロジェクト計画.quor")),
                true);
    // The helper answers the first visible document window in the framework's order, so the
    // comparison below also checks that the new window comes before the first one.
    qnDocWindow* fromTemplate = FrontDocumentWindow();
    ASSERT_TRUE(fromTemplate);
    EXPECT_NE(fromTemplate, window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fromTemplate));
    QTest::qWait(600);
    EXPECT_TRUE(
        Shot(*fromTemplate).save(testsupport::BuildPath(QStringLiteral("shell-window-template.png"))));

    // The about window is modal: its picture is taken from inside, then a click outside the
    // link closes it.
    bool shown = false;
    // Queued before the event because DoEvent does not return while the modal window is open; the
    // timer fires inside that window's loop.
    QTimer::singleShot(500, [&] {
        auto* about = dynamic_cast<framework::Window*>(QApplication::activeModalWidget());
        if (!about)
            return;
        shown = about->Title() == QStringLiteral("Quorlane について...");
        Shot(*about).save(testsupport::BuildPath(QStringLiteral("shell-about.png")));
        // Ends the modal loop, which lets the DoEvent call below return.
        about->Close();
    });
    app.DoEvent(QStringLiteral("App_About"));
    // Still false if no framework window was modal when the timer fired, or if its title differed.
    EXPECT_TRUE(shown);
}
