// The recent-files list and submenu, and the word translation of resource names.
#include "app/App.h"

#include "app/qnDocMenu.h"
#include "foundation/HwPrefsManager.h"
#include "framework/FolderItem.h"
#include "framework/SystemFolders.h"
#include "services/ModalAnswer.h"
#include "services/alerts/HwSystem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Looks the submenu up by name on each call, so a check made after an update reads the menu as it
// stands then.
std::shared_ptr<framework::MenuItem> RecentMenu() {
    return framework::ChildNamed(*qnDocMenu()->Child(QStringLiteral("File")),
                                 QStringLiteral("File_OpenRecent"));
}

// The shown texts in menu order; a separator appears as "-".
QStringList Texts(const framework::MenuItem& menu) {
    QStringList texts;
    for (int i = 0; i < menu.Count(); ++i)
        texts << menu.Item(i)->Text();
    return texts;
}

// Creates a real file and answers its URL, the form in which the recent list holds its entries.
// The native path serves only to create the file, or to delete it later.
QString MakeFile(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<opml/>");
    return framework::FolderItem::FromNativePath(path)->URLPath();
}

} // namespace

// The steps build on one another: each expected list starts from what the step before left behind.
TEST(AppRecentFiles, AppendMovesToTheTopHoldsTheLimitAndFeedsTheSubmenu) {
    App& app = App::Instance();
    app.PrefValue(QStringLiteral("version"));
    app._recentFiles.clear();
    app.Prefs->SetValue(QStringLiteral("System_MaxRecentItems"), 3);
    QTemporaryDir dir;
    const QString a = MakeFile(dir, QStringLiteral("a map.quor"));
    const QString b = MakeFile(dir, QStringLiteral("Map.quor"));
    const QString c = MakeFile(dir, QStringLiteral("map.quor"));
    const QString d = MakeFile(dir, QStringLiteral("日本語.opml"));

    app.DoRecentMenu(QStringLiteral("Update"));
    // With no recent file the submenu still holds the separator and the clear item.
    EXPECT_EQ(Texts(*RecentMenu()), QStringList({"-", "メニューを消去"}));
    app.DoRecentMenu(QStringLiteral("Count"));
    // Count hands its answer over in HwSystem::HwResult, so it has to be read before another
    // command can replace it.
    EXPECT_EQ(HwSystem::HwResult.IntegerValue(), 0);

    for (const QString& url : {a, b, c})
        app.DoRecentMenu(QStringLiteral("Append"), url);
    // "Map.quor" and "map.quor" are two files on Linux.
    EXPECT_EQ(app._recentFiles, QStringList({c, b, a}));
    app.DoRecentMenu(QStringLiteral("Append"), a);
    EXPECT_EQ(app._recentFiles, QStringList({a, c, b})) << "moved to the top, length kept";
    // The limit is 3. Adding d in front of a, c, b makes four entries, so b, the last one, drops
    // out.
    app.DoRecentMenu(QStringLiteral("Append"), d);
    EXPECT_EQ(app._recentFiles, QStringList({d, a, c})) << "the oldest goes";
    // The submenu follows without an Update call, since Append refreshes it too. It shows decoded
    // file names and not the URLs.
    EXPECT_EQ(Texts(*RecentMenu()),
              QStringList({"日本語.opml", "a map.quor", "map.quor", "-", "メニューを消去"}));
    app.DoRecentMenu(QStringLiteral("Count"));
    EXPECT_EQ(HwSystem::HwResult.IntegerValue(), 3);

    // Lowered below the length, each Append takes off one entry only.
    app.Prefs->SetValue(QStringLiteral("System_MaxRecentItems"), 1);
    // The list is d, a, c and the limit now 1. Adding b makes four and one is taken off, which
    // leaves three and not one.
    app.DoRecentMenu(QStringLiteral("Append"), b);
    EXPECT_EQ(app._recentFiles.size(), 3);
    app.Prefs->SetValue(QStringLiteral("System_MaxRecentItems"), 0);
    // Emptied first because an Append takes off a single entry: with older ones left, the list
    // could not end up empty.
    app._recentFiles.clear();
    app.DoRecentMenu(QStringLiteral("Append"), b);
    EXPECT_TRUE(app._recentFiles.isEmpty()) << "added and removed again";

    app.Prefs->SetValue(QStringLiteral("System_MaxRecentItems"), 10);
    app._recentFiles = {a, b};
    // Removing an address that is not listed must leave both the entries and their order alone.
    app.DoRecentMenu(QStringLiteral("Remove"), QStringLiteral("file:///nowhere.quor"));
    EXPECT_EQ(app._recentFiles, QStringList({a, b}));
    app.DoRecentMenu(QStringLiteral("Remove"), a);
    EXPECT_EQ(app._recentFiles, QStringList({b}));
}

TEST(AppRecentFiles, AChosenFileThatIsGoneIsReportedAndDropped) {
    App& app = App::Instance();
    app.PrefValue(QStringLiteral("version"));
    QTemporaryDir dir;
    const QString gone = MakeFile(dir, QStringLiteral("gone.quor"));
    const QString kept = MakeFile(dir, QStringLiteral("kept.quor"));
    // The file is deleted only after its URL was made, so the list holds a well-formed entry that
    // leads nowhere.
    QFile::remove(dir.filePath(QStringLiteral("gone.quor")));
    app._recentFiles = {gone, kept};
    // Update lists the missing file all the same; its absence is noticed only when the item is
    // chosen.
    app.DoRecentMenu(QStringLiteral("Update"));
    MessageBoxAnswerer alerts;
    // Sends the action a menu item would send when chosen. Item 0 is the missing file, as the
    // submenu keeps the order of the list.
    app.DoCallback(QStringLiteral("MenuItem"), QStringLiteral("Action"),
                   framework::Variant(RecentMenu()->Item(0)), {}, {});
    EXPECT_EQ(alerts.texts, QStringList({"ファイルが見つかりません。"}));
    EXPECT_EQ(app._recentFiles, QStringList({kept}));
    EXPECT_EQ(Texts(*RecentMenu()), QStringList({"kept.quor", "-", "メニューを消去"}));

    // The clear item empties the list down to the separator and itself.
    app.DoCallback(QStringLiteral("MenuItem"), QStringLiteral("Action"),
                   framework::Variant(RecentMenu()->Item(2)), {}, {});
    // With one file left, the clear item stood at index 2, after the file's name and the
    // separator.
    EXPECT_TRUE(app._recentFiles.isEmpty());
    EXPECT_EQ(Texts(*RecentMenu()), QStringList({"-", "メニューを消去"}));
}

// Entries are URLs in memory but are saved in another form, so the test goes through Save and Load
// and compares the lists.
TEST(AppRecentFiles, SavedAsReferencesAndLoadedBackLeavingOutWhatIsGone) {
    App& app = App::Instance();
    app.PrefValue(QStringLiteral("version"));
    QTemporaryDir dir;
    const QString a = MakeFile(dir, QStringLiteral("one.quor"));
    const QString b = MakeFile(dir, QStringLiteral("two.quor"));
    const QString gone = QStringLiteral("file:///no/such/folder/x.quor");
    app._recentFiles = {a, gone, b};
    app.DoRecentMenu(QStringLiteral("Save"));
    const QString stored = app.Prefs->Value(QStringLiteral("recentFiles"), {}).StringValue();
    EXPECT_FALSE(stored.contains(QStringLiteral("file://")));
    // Commas divide the entries. Three went in and one comma came out, so two were saved.
    EXPECT_EQ(stored.count(QLatin1Char(',')), 1) << "the missing file is left out";

    // The preferences file may turn line ends inside a value into blanks.
    app.Prefs->SetValue(QStringLiteral("recentFiles"),
                        QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) +
                            QStringLiteral(",") + gone);
    // Emptied so that whatever Load yields must come from the stored value.
    app._recentFiles.clear();
    app.DoRecentMenu(QStringLiteral("Load"));
    EXPECT_EQ(app._recentFiles, QStringList({a, b, gone})) << "an older file:// entry is taken unchecked";
}

TEST(AppTransrate, ReplacesListedWordsInListOrderWithoutRegardToCase) {
    // The lists pair up by index, and their words overlap on purpose: "Round" stands before
    // "Rounded", and the replacement for "Blue" itself contains the later word "ring".
    const QStringList e = {"Round", "Rounded", "Blue", "ring"};
    const QStringList j = {"丸", "角丸", "青ring", "輪"};
    struct Case {
        const char* name;
        const char* expected;
    };
    // Each word works on the result of those before it. "BLUE" becomes "青ring" and then "青輪";
    // "Rounded" becomes "丸ed" at the first word, so the second no longer finds a match.
    for (const Case& c : {Case{"Plain", "Plain"}, Case{"round-blue", "丸-青輪"}, Case{"Rounded", "丸ed"},
                          Case{"BLUE", "青輪"}}) {
        EXPECT_EQ(App::TranslateWords(QString::fromUtf8(c.name), e, j), QString::fromUtf8(c.expected))
            << c.name;
    }
    // An empty word (two "/" in a row) changes nothing.
    EXPECT_EQ(App::TranslateWords(QStringLiteral("Grid"), {"", "Grid"}, {"x", "グリッド"}),
              QStringLiteral("グリッド"));
    // The shipped lists pair up and translate the shipped names.
    EXPECT_EQ(App::Instance().DoTransrate(QStringLiteral("Round-Blue")), QStringLiteral("角丸-ブルー"));
    // The longer word has to stand before "Blue" in the shipped list, or this name would come out
    // as "ブルーprint".
    EXPECT_EQ(App::Instance().DoTransrate(QStringLiteral("Blueprint")), QStringLiteral("設計図"));
}
