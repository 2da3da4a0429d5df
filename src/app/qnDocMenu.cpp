/*
 * Turns literal tables into two menu bars and shortcut text into key and modifier flags. A table
 * row passes from AddMenu to MakeItem, which has ParseMenuShortcut read the shortcut, and the
 * finished item is appended under its menu. Each bar is built on the first call of its function
 * and the same shared pointer is returned from then on. The bars are therefore shared state: a
 * caption, check mark or enabled state changed through one holder shows for the others too.
 */
#include "app/qnDocMenu.h"

#include "framework/Text.h"

#include <memory>

namespace {

// One table row. An item is told apart by name and index together, so "Edit_Copy" can stand three
// times with 1, 2 and 3. The pointers refer to zero-terminated literals and own nothing; an empty
// shortcut means none.
struct Entry {
    const char16_t* name;
    int index; // -1 for an item outside an indexed family
    const char16_t* caption;
    const char16_t* shortcut;
};

// QString::fromUtf16 copies the characters, so the item does not depend on the row after this
// returns.
std::shared_ptr<framework::MenuItem> MakeItem(const Entry& entry) {
    auto item = std::make_shared<framework::MenuItem>(QString::fromUtf16(entry.caption));
    item->SetName(QString::fromUtf16(entry.name));
    item->SetMenuIndex(entry.index);
    item->SetShortcut(ParseMenuShortcut(QString::fromUtf16(entry.shortcut)));
    return item;
}

// Rows are appended in table order, which is their order in the menu. The returned menu lets the
// caller go on working with it, as the Edit menu does to fill its copy submenu.
std::shared_ptr<framework::MenuItem> AddMenu(framework::MenuBar& bar, const char16_t* name,
                                             const char16_t* caption, std::initializer_list<Entry> entries) {
    const auto menu = MakeItem({name, -1, caption, u""});
    bar.Append(menu);
    for (const Entry& entry : entries)
        menu->Append(MakeItem(entry));
    return menu;
}

// File menu.
void Untitled0(framework::MenuBar& bar) {
    // The "sep" indexes are unique across the whole document bar but do not follow position: here
    // they run 0, 1, 9, 2, 3. A new separator needs a number that none of the four menus uses.
    AddMenu(bar, u"File", u"ファイル",
            {{u"File_New", -1, u"新規", u"Cmd+N"},
             {u"File_NewTemp", -1, u"テンプレートから新規", u""},
             {u"File_Open", -1, u"開く...", u"Cmd+O"},
             {u"File_OpenRecent", -1, u"最近使った書類", u""},
             {u"sep", 0, u"-", u""},
             {u"File_Close", -1, u"閉じる", u"Cmd+W"},
             {u"File_Save", -1, u"保存", u"Cmd+S"},
             {u"File_SaveAs", -1, u"別名で保存...", u"Cmd+Shift+S"},
             {u"File_Revert", -1, u"復帰", u"Cmd+Shift+R"},
             {u"sep", 1, u"-", u""},
             {u"File_Export", -1, u"パブリッシュ", u""},
             {u"sep", 9, u"-", u""},
             {u"File_DocSettings", -1, u"ドキュメント設定...", u"Cmd+I"},
             {u"sep", 2, u"-", u""},
             {u"File_PageSetup", -1, u"ページ設定...", u"Cmd+Shift+P"},
             {u"File_Print", -1, u"プリント...", u"Cmd+P"},
             {u"sep", 3, u"-", u""},
             {u"File_Quit", -1, u"終了", u"Cmd+Q"}});
}

// Edit menu, with the copy submenu inside it.
void Untitled1(framework::MenuBar& bar) {
    // "EditCopy" with index 0 and the "Edit_Copy" family from 1 to 3 are different names; the
    // underscore matters when an item is looked up.
    const auto edit = AddMenu(bar, u"Edit", u"編集",
                              {{u"Edit_Undo", -1, u"取り消し", u"Cmd+Z"},
                               {u"Edit_Redo", -1, u"やり直し", u"Cmd+Shift+Z"},
                               {u"sep", 4, u"-", u""},
                               {u"EditCut", -1, u"カット", u"Cmd+X"},
                               {u"EditCopy", 0, u"コピー", u"Cmd+C"},
                               {u"Edit_CopyMenu", -1, u"コピー...", u""},
                               {u"EditPaste", -1, u"ペースト", u"Cmd+V"},
                               {u"sep", 10, u"-", u""},
                               {u"EditSelectAll", -1, u"すべてを選択", u"Cmd+A"},
                               {u"UntitledSeparator0", -1, u"-", u""},
                               {u"App_Prefs", -1, u"環境設定...", u""}});
    // Finds the row added just above by its name, so the two strings must change together.
    const auto copyMenu = framework::ChildNamed(*edit, QStringLiteral("Edit_CopyMenu"));
    for (const Entry& entry :
         {Entry{u"Edit_Copy", 1, u"スタイルのみコピー", u"Cmd+Shift+C"},
          Entry{u"Edit_Copy", 2, u"テキストとしてコピー", u"Cmd+T"}, Entry{u"sep", 15, u"-", u""},
          Entry{u"Edit_Copy", 3, u"ステージ画像をコピー", u"Cmd+Option+C"}})
        copyMenu->Append(MakeItem(entry));
}

// Window menu: the application lists the document windows behind its last separator.
void Untitled3(framework::MenuBar& bar) {
    // The Window_Zoom indexes follow neither the position nor the digit of the shortcut: Cmd+2
    // belongs to index 0 and Cmd+0 to index 2. Moving a row must not renumber it.
    AddMenu(bar, u"Window", u"ウィンドウ",
            {{u"Window_Fullscreen", -1, u"ホワイトボードモード", u"Cmd+F"},
             {u"Window_EagleView", -1, u"イーグルビュー", u"Cmd+E"},
             {u"sep", 5, u"-", u""},
             {u"Window_Zoom", 1, u"ズームアウト", u"Cmd+1"},
             {u"Window_Zoom", 0, u"ズームイン", u"Cmd+2"},
             {u"Window_Zoom", 3, u"等倍にもどす", u"Cmd+3"},
             {u"Window_Zoom", 2, u"全体を表示", u"Cmd+0"},
             {u"sep", 14, u"-", u""},
             {u"Window_Go", 0, u"前のウィンドウ", u"Cmd+["},
             {u"Window_Go", 1, u"次のウィンドウ", u"Cmd+]"},
             {u"sep", 16, u"-", u""}});
}

// Help menu.
void Untitled5(framework::MenuBar& bar) {
    AddMenu(bar, u"Help", u"help",
            {{u"App_About", -1, u"Quorlane について...", u""},
             {u"sep", 11, u"-", u""},
             {u"Help_Item", 0, u"ユーザーズガイド", u"Cmd+?"},
             {u"sep", 12, u"-", u""},
             {u"Help_Item", 1, u"オフィシャルウェブサイト", u""},
             {u"Help_Item", 2, u"バグレポート＆感想を送る", u""},
             {u"sep", 17, u"-", u""},
             {u"Help_Item", 3, u"リソースフォルダを開く...", u""}});
}

} // namespace

// Empty text gives a default shortcut. A single character is taken whole as the key: the search
// would otherwise start at -1, which Qt counts from the end, and a lone "+" would be found as its
// own joiner.
framework::MenuShortcut ParseMenuShortcut(const QString& text) {
    framework::MenuShortcut shortcut;
    if (text.isEmpty())
        return shortcut;
    // The key is what follows the last "+" that is not itself the key.
    const qsizetype cut = text.size() > 1 ? text.lastIndexOf(QLatin1Char('+'), text.size() - 2) : -1;
    // "Cmd+Shift+S" is cut at 9, giving the key "S" and the modifiers "Cmd" and "Shift". "Cmd++"
    // is cut at 3, so its key is "+".
    shortcut.key = cut < 0 ? text : text.mid(cut + 1);
    const QStringList modifiers = cut < 0 ? QStringList() : text.left(cut).split(QLatin1Char('+'));
    // The order of the modifiers does not matter. A name that matches none of the four is skipped
    // silently, so "Cmd+Shft+S" would end up as Cmd+S.
    for (const QString& modifier : modifiers) {
        if (framework::TextEquals(modifier, u"Cmd"))
            shortcut.command = true;
        else if (framework::TextEquals(modifier, u"Shift"))
            shortcut.shift = true;
        else if (framework::TextEquals(modifier, u"Option"))
            shortcut.option = true;
        else if (framework::TextEquals(modifier, u"Control"))
            shortcut.control = true;
    }
    return shortcut;
}

// The order of the calls is the order of the menus on the bar. The static is initialized once,
// even if several threads arrive together.
framework::MenuBarPtr qnDocMenu() {
    static const framework::MenuBarPtr bar = [] {
        auto made = std::make_shared<framework::MenuBar>();
        Untitled0(*made);
        Untitled1(*made);
        Untitled3(*made);
        Untitled5(*made);
        return made;
    }();
    return bar;
}

// A bar of its own, so its separator can use index 0 again although the File menu has one.
framework::MenuBarPtr qnDebugMenu() {
    static const framework::MenuBarPtr bar = [] {
        auto made = std::make_shared<framework::MenuBar>();
        AddMenu(*made, u"DebugMenu", u"&Debug",
                {{u"Debug_Item", 1, u"Debug Memory", u"Cmd+Shift+D"},
                 {u"Debug_Item", 2, u"Break", u"Cmd+Shift+B"},
                 {u"sep", 0, u"-", u""},
                 {u"Debug_Item", 0, u"Show FontPanel", u""}});
        return made;
    }();
    return bar;
}
