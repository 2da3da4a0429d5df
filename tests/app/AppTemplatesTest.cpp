// The templates submenu: the shipped templates by name, then the organise item.
#include "app/App.h"

#include "app/qnDocMenu.h"
#include "foundation/HwPrefsManager.h"
#include "framework/FolderItem.h"
#include "services/ModalAnswer.h"
#include "services/callbacks/HwMenuItem2.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Drives the templates submenu through DoTempMenu and reads the items it builds. The last two are
// a separator and the organise item, with the templates before them. Choosing the organise item
// must show an alert and then open the templates folder; both the alert and the opening are caught
// by hooks that write to one list, which gives their order.
std::shared_ptr<framework::MenuItem> TemplatesMenu() {
    return qnDocMenu()->FindItem(QStringLiteral("File_NewTemp"));
}

} // namespace

TEST(AppTemplates, TheSubmenuListsTheTemplatesThenOrganisesThem) {
    App& app = App::Instance();
    app.PrefValue(QStringLiteral("version"));
    app.DoTempMenu(QStringLiteral("Update"));
    const auto menu = TemplatesMenu();
    QStringList names;
    for (int i = 0; i < menu->Count(); ++i)
        names << menu->Item(i)->Text();
    // Three templates, the separator and the organise item make five.
    ASSERT_GE(names.size(), 5);
    EXPECT_EQ(names.mid(names.size() - 2), QStringList({"-", "テンプレートを整理する..."}));
    QStringList templates = names.mid(0, names.size() - 2);
    // Sorted here, so the test does not depend on the order in which the menu lists them.
    templates.sort();
    EXPECT_EQ(templates, QStringList({"ブレインストーミング", "プロジェクト計画", "議事録"}))
        << "shown without their extension";
    // A listing that did not change leaves the very same items.
    const auto first = menu->Item(0);
    app.DoTempMenu(QStringLiteral("update"));
    EXPECT_EQ(menu->Item(0), first);

    // The organise item: the alert first, then the folder.
    QStringList events;
    app.showURL = [&](const QString& address) { events << QStringLiteral("open ") + address; };
    MessageBoxAnswerer alerts;
    alerts.seen = [&] { events << QStringLiteral("alert"); };
    menu->Item(menu->Count() - 1)->Choose();
    // The hook refers to the local events list but sits in the shared App, so it is removed before
    // any check can end the test.
    app.showURL = nullptr;
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0], QStringLiteral("alert"));
    EXPECT_TRUE(events[1].startsWith(QStringLiteral("open file://")));
    // The folder's address may end with or without a slash.
    EXPECT_TRUE(events[1].endsWith(QStringLiteral("Resources/Templates/")) ||
                events[1].endsWith(QStringLiteral("Resources/Templates")));
}
