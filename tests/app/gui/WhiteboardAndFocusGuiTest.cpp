// The menus' keys and the keyboard focus of a document window, with real keys through the X
// server: the shortcuts work while whiteboard mode hides the menu bar, and Return and Tab reach
// the map after a menu, a dialog or the editor was used. The map is saved as a picture at 75 %
// and 50 % on the way, and the window after leaving whiteboard mode.
#include "app/App.h"

#include "ShellGuiSupport.h"
#include "TestSupport.h"
#include "Xdotool.h"
#include "app/qnDocWindow.h"
#include "canvas/qnMainCanvas.h"
#include "dialogs/qnEditWindow.h"
#include "framework/FolderItem.h"
#include "framework/Window.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using shellgui::FrontDocumentWindow;

void Shot(QWidget& widget, const QString& name) {
    EXPECT_TRUE(shellgui::Shot(widget).save(testsupport::BuildPath(name)));
}

QString XId(const QWidget& widget) {
    return QString::number(widget.winId());
}

class WindowKeys : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xdotool::Installed())
            GTEST_SKIP() << "xdotool is not installed";
        App& app = App::Instance();
        app.isShiftDown = [] { return false; };
        app.Startup();
        // A map with texts to look at: the shipped project template.
        app.DoEvent(QStringLiteral("File_Open"),
                    framework::FolderItem::FromNativePath(
                        QStringLiteral(QUORLANE_BUILD_DIR "/Resources/Templates/プロジェクト計画.quor")),
                    true);
        window = FrontDocumentWindow();
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        canvas = window->MainCanvas();
        xdotool::Focus(XId(*window));
        ASSERT_EQ(QApplication::focusWidget(), canvas);
    }

    // A key that should open the editor on a new tessel: answers whether it did, and ends the
    // edit again with Escape.
    bool KeyOpensTheEditor(const QString& key) {
        xdotool::Keys(key);
        qnEditWindow* editor = App::Instance().EditWin.get();
        const bool opened = editor && editor->isVisible() && editor->EditCallback();
        if (opened)
            xdotool::Keys(QStringLiteral("Escape"));
        return opened;
    }

    // Clicks the menu of the bar at index, and then its item of that text (none: Escape).
    void UseMenu(int index, const QString& item) {
        auto* bar = window->findChild<QMenuBar*>();
        ASSERT_TRUE(bar);
        const QAction* title = bar->actions().at(index);
        const QPoint at = bar->mapToGlobal(bar->actionGeometry(const_cast<QAction*>(title)).center());
        xdotool::ClickAt(at.x(), at.y());
        QMenu* menu = title->menu();
        ASSERT_TRUE(menu && menu->isVisible());
        if (item.isEmpty()) {
            xdotool::Keys(QStringLiteral("Escape"));
            // The pointer back over the map, where the user's hand would be.
            xdotool::Run({QStringLiteral("mousemove"), QStringLiteral("--window"), XId(*window),
                          QStringLiteral("300"), QStringLiteral("300")});
            return;
        }
        for (QAction* action : menu->actions())
            if (action->text() == item) {
                const QPoint on = menu->mapToGlobal(menu->actionGeometry(action).center());
                xdotool::ClickAt(on.x(), on.y());
                xdotool::Run({QStringLiteral("mousemove"), QStringLiteral("--window"), XId(*window),
                              QStringLiteral("300"), QStringLiteral("300")});
                return;
            }
        ADD_FAILURE() << "no item " << item.toStdString();
    }

    qnDocWindow* window = nullptr;
    qnMainCanvas* canvas = nullptr;
};

} // namespace

TEST_F(WindowKeys, TheMenusShortcutsWorkWhileWhiteboardModeHidesTheBar) {
    xdotool::Keys(QStringLiteral("ctrl+f"));
    ASSERT_TRUE(window->IsFullscreen());
    EXPECT_FALSE(window->MenuBarVisible());
    // The pointer in the middle of the screen, away from the edges that bring the bar back.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    xdotool::Run({QStringLiteral("mousemove"), QString::number(screen.center().x()),
                  QString::number(screen.center().y())});
    QTest::qWait(300);

    xdotool::Keys(QStringLiteral("ctrl+1"));
    EXPECT_EQ(canvas->Zoom(), 0.75);
    QTest::qWait(300);
    Shot(*window, QStringLiteral("whiteboard-zoom75.png"));
    xdotool::Keys(QStringLiteral("ctrl+1"));
    EXPECT_EQ(canvas->Zoom(), 0.5);
    QTest::qWait(300);
    Shot(*window, QStringLiteral("whiteboard-zoom50.png"));
    xdotool::Keys(QStringLiteral("ctrl+2"));
    EXPECT_EQ(canvas->Zoom(), 0.75);
    EXPECT_FALSE(window->MenuBarVisible());

    xdotool::Keys(QStringLiteral("ctrl+f"));
    EXPECT_FALSE(window->IsFullscreen());
    EXPECT_TRUE(window->MenuBarVisible());
    QTest::qWait(300);
    Shot(*window, QStringLiteral("whiteboard-left.png"));
    // Shown again, the bar's keys still work once.
    xdotool::Keys(QStringLiteral("ctrl+3"));
    EXPECT_EQ(canvas->Zoom(), 1.0);
}

TEST_F(WindowKeys, ReturnAndTabReachTheMapAfterAMenuADialogAndTheEditor) {
    EXPECT_TRUE(KeyOpensTheEditor(QStringLiteral("Return"))) << "at the start";

    UseMenu(0, QString());
    EXPECT_TRUE(KeyOpensTheEditor(QStringLiteral("Tab"))) << "after a menu closed with Escape";

    UseMenu(2, QStringLiteral("イーグルビュー"));
    EXPECT_TRUE(KeyOpensTheEditor(QStringLiteral("Return"))) << "after a menu item";

    // The document settings dialog is modal: it is closed from inside its own loop.
    bool dialogShown = false;
    QTimer::singleShot(800, [&] {
        dialogShown = QApplication::activeModalWidget() != nullptr;
        xdotool::Keys(QStringLiteral("Escape"));
    });
    xdotool::Keys(QStringLiteral("ctrl+i"));
    QTest::qWait(300);
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(KeyOpensTheEditor(QStringLiteral("Tab"))) << "after a dialog";

    // Return in the editor ends the edit; the next Return makes the next tessel.
    xdotool::Keys(QStringLiteral("Return"));
    xdotool::Type(QStringLiteral("a long title typed in the editor wraps into three lines"));
    if (qnEditWindow* editor = App::Instance().EditWin.get())
        Shot(*editor, QStringLiteral("editor-typing.png"));
    xdotool::Keys(QStringLiteral("Return"));
    EXPECT_TRUE(KeyOpensTheEditor(QStringLiteral("Return"))) << "after the editor";
}
