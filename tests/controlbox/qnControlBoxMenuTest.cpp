// The settings menu of the selection: its items, their states, check marks and titles, and
// where a choice goes.
#include "ControlBoxTestSupport.h"

#include "elements/qnElementGroup.h"

#include <QCursor>
#include <QGuiApplication>

using namespace controlboxtest;
using framework::MenuItem;
using framework::MenuItemPtr;

namespace {

// Elements that offer no menu block.
class ElementsWithoutMenu : public qnElementGroup {
public:
    // Leaves the menu as the control box built it, so a count taken afterwards covers the box's
    // own items and nothing from the elements.
    void AddMenuItems(MenuItem&, const qnNodeList&) override {}
};

// Lists the direct items, separators as "-", and does not go into submenus. A position in the list
// is therefore also the index to pass to Item().
QStringList Texts(const MenuItem& menu) {
    QStringList texts;
    for (int i = 0; i < menu.Count(); ++i)
        texts << menu.Item(i)->Text();
    return texts;
}

// The first item with that text, searched depth first; null when there is none.
MenuItemPtr Find(const MenuItem& menu, const QString& text) {
    // An item is compared before its own submenu is searched, and the comparison is exact. Submenu
    // titles are padded with blanks, so "なし" passes over the title "   なし" and finds the entry
    // inside it.
    for (int i = 0; i < menu.Count(); ++i) {
        const MenuItemPtr item = menu.Item(i);
        if (item->Text() == text)
            return item;
        if (MenuItemPtr inner = Find(*item, text))
            return inner;
    }
    return nullptr;
}

// Looks at the direct entries of one submenu; a checked entry inside a nested group would not be
// listed.
QStringList Checked(const MenuItem& submenu) {
    QStringList checked;
    for (int i = 0; i < submenu.Count(); ++i) {
        if (submenu.Item(i)->Checked())
            checked << submenu.Item(i)->Text();
    }
    return checked;
}

// Builds a tag in the form the menu items carry: command first, then its arguments, joined by a
// zero character. Tag({"Align", "Left"}) is 10 characters long, 5 + 1 + 4. Commas stay ordinary
// text, so a colour such as "10,20,30" is a single field.
QString Tag(const QStringList& fields) {
    return fields.join(QChar(0));
}

} // namespace

// Tests here either read the menu straight from _GetControlMenu, or run DoMenu with popUpMenu
// replaced by a function that returns the chosen item, so no user is needed.
class SettingsMenu : public ControlBoxTest {
protected:
    void SetUp() override {
        ControlBoxTest::SetUp();
        // These names come back as the two middle entries of the font submenu. Courier is left
        // out, which lets another test use it as a font that no entry offers.
        App::Instance().SetPrefValue(QStringLiteral("recentFonts"), QStringLiteral("IPAGothic,Serif"));
    }
    // A tessel with these settings, under parent (a top tessel when nil).
    qnNodePtr Styled(const QString& shape, int lineSize, const QString& lineColor, const QString& font,
                     int size, const QString& textColor, const qnNodePtr& parent = nullptr) {
        // The y argument depends on how many tessels sit directly in the root: 100 with none, 140
        // with one. Children of another tessel do not raise that count, so siblings made one after
        // the other get the same position.
        auto t = modeltest::AddAt(parent ? parent : root, 200, 100 + 40 * int(root->Children().size()));
        // Update runs before the settings are assigned, so nothing it does to the styles can
        // replace the values the test asked for.
        t->Update(0);
        t->boxStyle = shape;
        t->lineSize = lineSize;
        t->lineColor = lineColor;
        t->textFont = font;
        t->textSize = size;
        t->textColor = textColor;
        return t;
    }
    // The value submenu that follows the header at that distance.
    MenuItemPtr After(const MenuItem& menu, const QString& header, int offset) {
        const QStringList texts = Texts(menu);
        const qsizetype at = texts.indexOf(header);
        EXPECT_GE(at, 0) << header.toStdString();
        return at < 0 ? nullptr : menu.Item(int(at + offset));
    }
    // Opens the menu and chooses the item of that text, as the user would.
    void Choose(const QString& text) {
        // The text is captured by value because the function stays in the box after Choose has
        // returned. When no item matches, the expectation reports the text and the null result
        // counts as a dismissed menu.
        box->popUpMenu = [text](const MenuItemPtr& menu) {
            const MenuItemPtr item = Find(*menu, text);
            EXPECT_TRUE(item) << text.toStdString();
            return item;
        };
        box->DoMenu(false);
    }
};

// Fixes the layout that the other tests index into: 7 is the shape, 10 and 11 the line size and
// colour, 14 to 16 the font, its size and the text colour.
TEST_F(SettingsMenu, OneTesselShowsItsOwnSettings) {
    const auto t = Styled("line", 2, "255,0,0", "IPAGothic", 14, "lineColor");
    // The level appears in the title of the item that registers a default, checked below as 第2階層.
    t->lastLevel = 2;
    Select({t});
    const MenuItemPtr menu = box->_GetControlMenu();
    const QStringList texts = Texts(*menu);
    // Stops the test here if the menu is too short, since the fixed indexes below would then point
    // past its end. Items after the first 18 come from the elements and are not compared.
    ASSERT_GE(texts.size(), 18);
    EXPECT_EQ(texts.mid(0, 18), (QStringList{"複製する", "切り離す", "-", "レイアウト", "デフォルトスタイル",
                                             "-", "シェイプ", "   ライン", "-", "ラインサイズ / ラインカラー",
                                             "   2pt", "   レッド", "-", "フォント / フォントサイズ / カラー",
                                             "   IPAGothic", "   14pt", "   ラインカラー", "-"}));
    EXPECT_TRUE(menu->Item(0)->Enabled());
    EXPECT_FALSE(menu->Item(1)->Enabled()) << "a top tessel cannot be detached";
    EXPECT_FALSE(menu->Item(6)->Enabled()) << "headers are disabled";
    // The block of the elements may end the menu, but must not leave a separator dangling at the
    // bottom.
    EXPECT_NE(texts.last(), QStringLiteral("-"));

    const MenuItemPtr layout = menu->Item(3);
    EXPECT_EQ(Texts(*layout), (QStringList{"縦一列に並べなおす", "-", "左に整列", "右に整列", "縦に均等配置",
                                           "-", "テッセル同士の重なりを解消する"}));
    // Aligning and distributing need more than one tessel, so these are disabled for a single one,
    // while resolving overlaps stays available.
    for (int i : {0, 2, 3, 4})
        EXPECT_FALSE(layout->Item(i)->Enabled()) << i;
    EXPECT_TRUE(layout->Item(6)->Enabled());
    EXPECT_EQ(layout->Item(2)->Tag().StringValue(), Tag({"Align", "Left"}));

    const MenuItemPtr defaults = menu->Item(4);
    EXPECT_EQ(Texts(*defaults),
              (QStringList{"デフォルトスタイルを適用", "-", "この階層（第2階層）のデフォルトとして登録",
                           "この階層のデフォルトをリセット"}));
    EXPECT_TRUE(defaults->Item(2)->Enabled());
    // Whether there is something to reset depends on the style tables, so the item is compared
    // with their answer instead of a fixed value.
    EXPECT_EQ(
        defaults->Item(3)->Enabled(),
        App::Instance().DoStyles(QStringLiteral("IsResetable"), t, framework::Variant()).BooleanValue());

    // The title of a submenu repeats its checked entry behind three blanks: "   ライン" above, "ライン"
    // in here.
    EXPECT_EQ(Checked(*menu->Item(7)), QStringList{"ライン"});
    EXPECT_EQ(Checked(*menu->Item(10)), QStringList{"2pt"});
    EXPECT_EQ(Checked(*menu->Item(11)), QStringList{"レッド"});
    EXPECT_EQ(Checked(*menu->Item(14)), QStringList{"IPAGothic"});
    EXPECT_EQ(Checked(*menu->Item(15)), QStringList{"14pt"});
    EXPECT_EQ(Checked(*menu->Item(16)), QStringList{"ラインカラー"});
    EXPECT_EQ(Texts(*menu->Item(14)),
              (QStringList{"システム", "-", "IPAGothic", "Serif", "-", "その他のフォント..."}));
    // The argument is the bare number, without the "pt" that the entry displays.
    EXPECT_EQ(menu->Item(10)->Item(4)->Tag().StringValue(), Tag({"ChangeLineSize", "1"}));
}

TEST_F(SettingsMenu, SeveralTesselsThatDiffer) {
    // The parent exists to make a and b non-top tessels, which is what enables detaching. The two
    // children differ in all six settings, so each value submenu has to show the mixed state.
    const auto top = Styled("", 2, "", "", 12, "");
    const auto a = Styled("line", -1, "0,0,255", "Serif", 14, "", top);
    const auto b = Styled("Resources/Shapes/Rounded.box", 2, "", "", 12, "lineColor", top);
    // Different levels rule out both registering and resetting a default, though the title still
    // has to name one level and takes it from a, the first selected.
    a->lastLevel = 2;
    b->lastLevel = 3;
    Select({a, b});
    const MenuItemPtr menu = box->_GetControlMenu();
    EXPECT_FALSE(menu->Item(0)->Enabled());
    EXPECT_TRUE(menu->Item(1)->Enabled()) << "no top tessel among them";
    for (int i : {0, 2, 3, 4})
        EXPECT_TRUE(menu->Item(3)->Item(i)->Enabled()) << i;
    const MenuItemPtr defaults = menu->Item(4);
    EXPECT_EQ(defaults->Item(2)->Text(), QStringLiteral("この階層（第2階層）のデフォルトとして登録"))
        << "named after the first tessel's level";
    EXPECT_FALSE(defaults->Item(2)->Enabled());
    EXPECT_FALSE(defaults->Item(3)->Enabled()) << "levels differ";
    for (int i : {7, 10, 11, 14, 15, 16}) {
        EXPECT_EQ(menu->Item(i)->Text(), QStringLiteral("   --")) << i;
        EXPECT_TRUE(Checked(*menu->Item(i)).isEmpty()) << i;
    }
    // The custom colour carries the mixed marker.
    EXPECT_EQ(Find(*menu->Item(11), "カスタムカラー...")->Tag().StringValue(),
              Tag({"ChooseColor", "-1", "ChangeLineColor"}));

    // Selected alone, the parent is a top tessel again and cannot be detached, even though it has
    // children.
    Select({top});
    EXPECT_FALSE(box->_GetControlMenu()->Item(1)->Enabled());
}

TEST_F(SettingsMenu, ValuesThatNoEntryOffers) {
    // Neither 4pt nor 13pt is among the entries, the colours match no named colour, and Courier is
    // not a recent font.
    const auto t = Styled("", 4, "10,20,30", "Courier", 13, "200,100,0");
    Select({t});
    const MenuItemPtr menu = box->_GetControlMenu();
    struct Row {
        int index;
        const char* title;
    };
    // The fallback title depends on the kind of value: a size shows the same "--" as a mixed
    // selection, a colour is called custom, and a font shows its own name.
    const Row rows[] = {{10, "   --"},
                        {11, "   カスタムカラー"},
                        {14, "   Courier"},
                        {15, "   --"},
                        {16, "   カスタムカラー"}};
    for (const Row& row : rows) {
        EXPECT_EQ(menu->Item(row.index)->Text(), QString::fromUtf8(row.title)) << row.index;
        EXPECT_TRUE(Checked(*menu->Item(row.index)).isEmpty()) << row.index;
    }
    EXPECT_EQ(menu->Item(7)->Text(), QStringLiteral("   なし"));
    // With one definite colour the tag carries that colour to the chooser, where a mixed selection
    // would carry -1.
    EXPECT_EQ(Find(*menu->Item(11), "カスタムカラー...")->Tag().StringValue(),
              Tag({"ChooseColor", "10,20,30", "ChangeLineColor"}));
}

TEST_F(SettingsMenu, TheTransparentLineAndTheAutomaticValues) {
    const auto t = Styled("", -1, "", "", 12, "");
    Select({t});
    const MenuItemPtr menu = box->_GetControlMenu();
    // A line size of -1 is a real value here, the transparent line, and has its own title; it must
    // not be taken for the mixed state.
    EXPECT_EQ(menu->Item(10)->Text(), QStringLiteral("   0pt (透明)"));
    EXPECT_EQ(menu->Item(11)->Text(), QStringLiteral("   自動"));
    EXPECT_EQ(menu->Item(14)->Text(), QStringLiteral("   システム"));
    EXPECT_EQ(menu->Item(16)->Text(), QStringLiteral("   自動"));
}

TEST_F(SettingsMenu, WithoutElementItemsTheMenuEndsWithTheTextColour) {
    const auto t = Styled("", 0, "", "", 12, "");
    // The elements must be replaced before the menu is built, because their items are added during
    // the build.
    t->Elements = std::make_shared<ElementsWithoutMenu>();
    Select({t});
    const MenuItemPtr menu = box->_GetControlMenu();
    // Indexes 0 to 16 and nothing more: the separator found at index 17 in the full menu belongs
    // to the element items and goes away with them.
    EXPECT_EQ(menu->Count(), 17);
    EXPECT_EQ(menu->Item(16)->Text(), QStringLiteral("   自動"));
}

TEST_F(SettingsMenu, OtherStatesOfferOnlyTheLayout) {
    Select({Styled("", 0, "", "", 12, "")});
    // Set after Select, so that selecting cannot overwrite it. The tessel is still selected, yet
    // the menu stops at the layout item.
    box->controlState = -1;
    EXPECT_EQ(Texts(*box->_GetControlMenu()), (QStringList{"複製する", "切り離す", "-", "レイアウト"}));
}

TEST_F(SettingsMenu, AChoiceGoesToTheCanvasAsCommandAndArgument) {
    const auto t = Styled("line", 2, "10,20,30", "", 12, "");
    Select({t});
    struct Row {
        const char* item;
        const char* command;
        // nullopt expects a command sent with a nil argument. A QString, even a blank one, expects
        // an argument that is present, so the two cases are told apart by IsNil.
        std::optional<QString> arg;
    };
    // The tag is split at its first zero character and the rest stays together, so ChooseColor
    // receives the colour and the follow-up command as one argument. Texts found in two submenus
    // resolve to the earlier one, which is why the custom colour item here belongs to the line and
    // not to the text.
    const Row rows[] = {
        {"なし", "ChangeBox", QString()},
        {"テッセル同士の重なりを解消する", "Resolve", std::nullopt},
        {"左に整列", "Align", QStringLiteral("Left")},
        {"7pt", "ChangeLineSize", QStringLiteral("7")},
        {"シアン", "ChangeLineColor", QStringLiteral("0,255,255")},
        {"カスタムカラー...", "ChooseColor", Tag({"10,20,30", "ChangeLineColor"})},
        {"その他のフォント...", "ChangeFont_ShowPanel", std::nullopt},
        {"デフォルトスタイルを適用", "ApplyDefault", std::nullopt},
    };
    for (const Row& row : rows) {
        // Emptied for each row, so a size of 1 proves that this choice sent exactly one command.
        canvas->sent.clear();
        Choose(QString::fromUtf8(row.item));
        ASSERT_EQ(canvas->sent.size(), 1u) << row.item;
        EXPECT_EQ(canvas->sent.front().command, QString::fromLatin1(row.command)) << row.item;
        if (row.arg) {
            EXPECT_FALSE(canvas->sent.front().arg.IsNil()) << row.item;
            EXPECT_EQ(canvas->sent.front().arg.StringValue(), *row.arg) << row.item;
        } else {
            EXPECT_TRUE(canvas->sent.front().arg.IsNil()) << row.item;
        }
    }
}

TEST_F(SettingsMenu, ATagRunsOnlyTheCanvasVocabulary) {
    Select({Styled("", 0, "", "", 12, "")});
    // The function adds an item of its own to the finished menu and returns it as the choice, so
    // DoMenu has to judge the tag itself and cannot rely on what the box built.
    box->popUpMenu = [](const MenuItemPtr& menu) {
        // Items whose tags name no command of the canvas, however they got there.
        auto item = std::make_shared<MenuItem>(QStringLiteral("x"), Tag({"File_Save", "now"}));
        menu->Append(item);
        return item;
    };
    box->DoMenu(false);
    // ChooseColor and LoadImage are known commands, but each names a further command in its
    // argument, and that one has to be known as well. The last tag has no zero character at all.
    for (const QString& tag : {Tag({"link.DoMenu", "Open"}), Tag({"ChooseColor", "0,0,0", "File_Quit"}),
                               Tag({"LoadImage", "DoMenu", "x"}), QStringLiteral("file:///tmp/a.quor")}) {
        box->popUpMenu = [tag](const MenuItemPtr& menu) {
            auto item = std::make_shared<MenuItem>(QStringLiteral("x"), tag);
            menu->Append(item);
            return item;
        };
        box->DoMenu(false);
    }
    // Nothing is cleared in between, so this one check covers all five openings above.
    EXPECT_TRUE(canvas->sent.empty());
    struct Row {
        const char* command;
        QString argument;
        bool allowed;
    };
    // Command names match regardless of case. The follow-up command sits in the second field for
    // ChooseColor, after the colour, but in the first field for LoadImage.
    const Row rows[] = {{"changebox", {}, true},
                        {"ChooseColor", Tag({"", "ChangeTxColor"}), true},
                        {"LoadImage", Tag({"ChangeElement", "image"}), true},
                        {"DoMenu", {}, false},
                        {"", {}, false}};
    for (const Row& row : rows)
        EXPECT_EQ(qnControlBox::IsMenuCommand(QString::fromLatin1(row.command), row.argument), row.allowed)
            << row.command;
}

TEST_F(SettingsMenu, AnItemAnElementTakesNeverReachesTheCanvas) {
    const auto parent = Styled("", 0, "", "", 12, "");
    Styled("", 0, "", "", 12, "", parent);
    // The part of the tag before the dot, isHidden, is the name of the property set here, so the
    // choice is addressed to an element of the parent and not to the canvas.
    parent->Elements->SetaProp(QStringLiteral("isHidden"), QStringLiteral("1"));
    Select({parent});
    box->popUpMenu = [](const MenuItemPtr& menu) {
        auto item =
            std::make_shared<MenuItem>(QStringLiteral("x"), Tag({"isHidden.DoMenu", "ShowHideAll", "1"}));
        menu->Append(item);
        return item;
    };
    box->DoMenu(false);
    EXPECT_TRUE(canvas->sent.empty());
}

TEST_F(SettingsMenu, ADismissedMenuSendsNothingAndIsPurged) {
    Select({Styled("", 0, "", "", 12, "")});
    // Keeps the menu alive after DoMenu returns, so its items can still be inspected.
    MenuItemPtr shown;
    Qt::CursorShape during = Qt::ArrowCursor;
    box->popUpMenu = [&](const MenuItemPtr& menu) {
        shown = menu;
        // Read while the menu is up, because the cursor is restored before DoMenu returns. Without
        // an override cursor the pointer is null, the arrow remains and the check below fails.
        if (const QCursor* cursor = QGuiApplication::overrideCursor())
            during = cursor->shape();
        return MenuItemPtr();
    };
    box->DoMenu(true);
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the cursor is back";
    EXPECT_TRUE(canvas->sent.empty());
    ASSERT_TRUE(shown);
    // Purging empties the items but leaves them in place, and it reaches into submenus: tags and
    // icons are both gone there.
    EXPECT_TRUE(shown->Item(0)->Tag().IsNil());
    EXPECT_TRUE(shown->Item(7)->Item(0)->Tag().IsNil());
    EXPECT_TRUE(shown->Item(7)->Item(4)->Icon().isNull());
}
