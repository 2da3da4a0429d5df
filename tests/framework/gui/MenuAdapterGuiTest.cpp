/*
 * Drives framework::MenuAdapter through real Qt menus, once as a pop-up and once attached to a
 * window's menu bar. ChosenItem counts its enable passes and its actions, so a test can tell which
 * hooks the adapter called and how often. Keys reach a pop-up from a timer that is armed before
 * PopUp is called, because that call answers only once its menu has gone. The menu bar test
 * changes the item's enable flag between building the menus and sending the shortcut event.
 */
#include "framework/MenuAdapter.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

using framework::MenuItem;

namespace {
class ChosenItem : public MenuItem {
public:
    using MenuItem::MenuItem;
    int chosen = 0;
    int enablePasses = 0;
    bool enable = true;

protected:
    void Event_EnableMenu() override {
        ++enablePasses;
        SetEnabled(enable);
    }
    bool Event_Action() override {
        ++chosen;
        return true;
    }
};

// Presses the keys in the menu that pops up next.
void KeysInNextPopUp(std::vector<int> keys) {
    // The lambda holds its own copy of the keys, since the parameter is gone by the time the timer
    // fires.
    QTimer::singleShot(200, [keys] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        for (int key : keys) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(popup, &press);
        }
    });
}
} // namespace

TEST(MenuAdapter, PopUpAnswersTheChosenItemAfterItsAction) {
    auto root = std::make_shared<MenuItem>();
    auto disabled = std::make_shared<ChosenItem>(QStringLiteral("淡色"));
    disabled->enable = false;
    auto wanted = std::make_shared<ChosenItem>(QStringLiteral("選ぶ & 見る"));
    root->Append(disabled);
    root->Append(std::make_shared<MenuItem>(QStringLiteral("-")));
    root->Append(wanted);
    // The one Down has to land on the wanted item, past the disabled one and the separator.
    KeysInNextPopUp({Qt::Key_Down, Qt::Key_Return});
    const framework::MenuItemPtr chosen = framework::MenuAdapter::PopUp(root, QPoint(100, 100));
    EXPECT_EQ(chosen, wanted);
    EXPECT_EQ(wanted->chosen, 1);
    EXPECT_EQ(disabled->chosen, 0);
    // Counted before the second PopUp, so this is the first menu's pass alone.
    EXPECT_EQ(disabled->enablePasses, 1);

    // Closing the menu without a choice must answer null, not the item chosen before.
    QTimer::singleShot(200, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    EXPECT_EQ(framework::MenuAdapter::PopUp(root, QPoint(100, 100)), nullptr);
}

TEST(MenuAdapter, TheEnablePassRunsBeforeAShortcutFires) {
    QMainWindow window;
    auto root = std::make_shared<MenuItem>();
    auto file = std::make_shared<MenuItem>(QStringLiteral("File"));
    auto debug = std::make_shared<ChosenItem>(QStringLiteral("Debug Memory"));
    debug->SetShortcut({QStringLiteral("D"), true, true, false, false});
    file->Append(debug);
    root->Append(file);
    framework::MenuAdapter adapter(root);
    adapter.AttachTo(*window.menuBar());
    window.show();
    window.activateWindow();
    // Showing and activating have to be processed before the focus widget is asked for.
    QApplication::processEvents();

    // Disabled when the menus were built; enabled by the pass the shortcut runs.
    debug->enable = false;
    // The action is built as disabled; the flag then changes without a rebuild, so only a later
    // pass can enable it.
    adapter.Rebuild();
    debug->enable = true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier,
                    QStringLiteral("D"));
    QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier,
                       QStringLiteral("D"));
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QCoreApplication::sendEvent(target, &shortcut);
    // Read after the event, so that the actions seen are the ones its pass left behind.
    QList<QAction*> actions = window.menuBar()->actions().first()->menu()->actions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_TRUE(actions.first()->isEnabled());
    EXPECT_EQ(actions.first()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+D")));
    actions.first()->trigger();
    EXPECT_EQ(debug->chosen, 1);
}
