// The shared menu bar: its menus, names, indexes, captions and shortcuts.
#include "app/qnDocMenu.h"

#include <gtest/gtest.h>

namespace {

// A name and its index are joined with nothing between them, so Window_Zoom with index 0 reads
// "Window_Zoom0". An item with a negative index gives its bare name.
QStringList Names(const framework::MenuItem& menu) {
    QStringList names;
    for (int i = 0; i < menu.Count(); ++i) {
        const auto item = menu.Item(i);
        names << (item->MenuIndex() >= 0 ? item->Name() + QString::number(item->MenuIndex()) : item->Name());
    }
    return names;
}

} // namespace

TEST(qnDocMenu, MenusAndItemsStandInTheirOrder) {
    const framework::MenuBarPtr bar = qnDocMenu();
    // A second call has to return the very same bar, not an equal copy.
    EXPECT_EQ(bar, qnDocMenu());
    EXPECT_EQ(Names(*bar), QStringList({"File", "Edit", "Window", "Help"}));
    EXPECT_EQ(Names(*bar->Child(QStringLiteral("File"))),
              QStringList({"File_New", "File_NewTemp", "File_Open", "File_OpenRecent", "sep0", "File_Close",
                           "File_Save", "File_SaveAs", "File_Revert", "sep1", "File_Export", "sep9",
                           "File_DocSettings", "sep2", "File_PageSetup", "File_Print", "sep3", "File_Quit"}));
    EXPECT_EQ(Names(*bar->FindItem(QStringLiteral("Edit_CopyMenu"))),
              QStringList({"Edit_Copy1", "Edit_Copy2", "sep15", "Edit_Copy3"}));
    // The zoom items stand in the order 1, 0, 3, 2, so an index is part of an item's identity and
    // not its position. Code that wants one must look it up by name and index.
    EXPECT_EQ(Names(*bar->Child(QStringLiteral("Window"))),
              QStringList({"Window_Fullscreen", "Window_EagleView", "sep5", "Window_Zoom1", "Window_Zoom0",
                           "Window_Zoom3", "Window_Zoom2", "sep14", "Window_Go0", "Window_Go1", "sep16"}));
    EXPECT_EQ(bar->Child(QStringLiteral("Help"))->Text(), QStringLiteral("help"));
    // Index 0 is the second zoom item in the menu and still the one for zooming in.
    EXPECT_EQ(bar->FindItem(QStringLiteral("Window_Zoom"), 0)->Text(), QStringLiteral("ズームイン"));
    EXPECT_EQ(bar->FindItem(QStringLiteral("Window_Zoom"), 0)->Shortcut().ToKeySequence(),
              QKeySequence("Ctrl+2"));
    EXPECT_EQ(bar->FindItem(QStringLiteral("Window_Go"), 0)->Shortcut().ToKeySequence(),
              QKeySequence("Ctrl+["));

    const auto debugMenu = qnDebugMenu()->Child(QStringLiteral("DebugMenu"));
    // Stops the test here on a missing menu, since the lines below dereference the pointer.
    ASSERT_TRUE(debugMenu);
    EXPECT_EQ(debugMenu->Text(), QStringLiteral("&Debug"));
    EXPECT_EQ(Names(*debugMenu), QStringList({"Debug_Item1", "Debug_Item2", "sep0", "Debug_Item0"}));
}

TEST(qnDocMenu, ShortcutsReadAsTheMenusWriteThem) {
    struct Case {
        const char* text;
        const char* key;
        bool command, shift, option;
    };
    // In "Cmd++" the first plus separates and the second is the key, so a plain split at each plus
    // would lose it. Empty text must give an empty key with no modifier set.
    for (const Case& c :
         {Case{"Cmd+N", "N", true, false, false}, Case{"Cmd+Shift+S", "S", true, true, false},
          Case{"Cmd+Option+C", "C", true, false, true}, Case{"Cmd+?", "?", true, false, false},
          Case{"Cmd++", "+", true, false, false}, Case{"", "", false, false, false}}) {
        const framework::MenuShortcut s = ParseMenuShortcut(QString::fromLatin1(c.text));
        // The text is streamed into each check because the loop would otherwise not show which
        // case failed.
        EXPECT_EQ(s.key, QString::fromLatin1(c.key)) << c.text;
        EXPECT_EQ(s.command, c.command) << c.text;
        EXPECT_EQ(s.shift, c.shift) << c.text;
        EXPECT_EQ(s.option, c.option) << c.text;
    }
}
