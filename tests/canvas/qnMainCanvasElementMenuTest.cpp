// Element menu items chosen in the control box's real settings menu reach the document through
// the canvas's control commands: a colour from the picker, a fixed colour, a picture file.
#include "controlbox/qnControlBox.h"
#include "edit/qnMainCanvasOperator.h"
#include "framework/Color.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"
#include "framework/MenuItem.h"
#include "model/ModelTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The first item of the menu tree with that text whose tag holds part.
framework::MenuItemPtr FindItem(const framework::MenuItemPtr& menu, const QString& text,
                                const QString& part) {
    // Depth first: an item is tested before its own submenu, and that submenu before the next
    // sibling. An item without children ends the recursion with null.
    for (int i = 0; i < menu->Count(); ++i) {
        const auto item = menu->Item(i);
        if (item->Text() == text && item->Tag().StringValue().contains(part))
            return item;
        if (auto inner = FindItem(item, text, part))
            return inner;
    }
    return nullptr;
}

class ElementMenu : public modeltest::MapTest {
protected:
    void SetUp() override {
        // The base class comes first, as the root and canvas used below are its own.
        MapTest::SetUp();
        tessel = modeltest::AddAt(root, 100, 100);
        canvas->root->Update(0);
        // The tessel has to be selected, because the menu's commands act on the selection.
        canvas->DoSelect(QStringLiteral("Add"), tessel);
        canvas->DoSelect(QStringLiteral("Update"));
    }
    // Opens the settings menu and chooses the item with that text whose tag holds part.
    void Choose(const QString& text, const QString& part) {
        // Stays false both when no item matches and when the menu never opens, so the check at the
        // end catches either.
        bool found = false;
        // Stands in for the popup on screen: it receives the finished menu and returns the item to
        // be taken as chosen, or null for none.
        canvas->ControlBox()->popUpMenu = [&](const framework::MenuItemPtr& menu) {
            const auto item = FindItem(menu, text, part);
            found = item != nullptr;
            return item;
        };
        canvas->ControlBox()->DoMenu(false);
        EXPECT_TRUE(found) << qPrintable(text);
    }
    QString Label() const { return tessel->Elements->GetaProp(QStringLiteral("labelColor")); }
    qnNodePtr tessel;
};

} // namespace

TEST_F(ElementMenu, TheCustomLabelColourGoesThroughThePickerAndUndoes) {
    framework::Color started;
    // The colour goes both ways: it arrives holding the picker's starting colour and leaves
    // holding the choice. Returning true accepts it, false cancels.
    canvas->SetColorChooser([&](framework::Color& colour) {
        started = colour;
        colour = framework::Color::RGB(0, 128, 255);
        return true;
    });
    Choose(QStringLiteral("カスタムカラー..."), QStringLiteral("labelColor"));
    EXPECT_EQ(started, framework::Color::RGB(255, 255, 255)) << "no label yet: the picker starts at white";
    EXPECT_EQ(Label(), QStringLiteral("0,128,255"));
    // One undo takes the property away altogether; it does not leave the picker's white behind.
    canvas->Operator()->Undo();
    EXPECT_TRUE(Label().isEmpty());

    // The undo above emptied the list of undoable steps, so anything undoable after this choice
    // could only come from the cancelled picker.
    canvas->SetColorChooser([](framework::Color&) { return false; });
    Choose(QStringLiteral("カスタムカラー..."), QStringLiteral("labelColor"));
    EXPECT_FALSE(canvas->Operator()->isUndoable) << "a cancelled picker records nothing";
}

TEST_F(ElementMenu, AFixedLabelColourAndAPictureFileReachTheTessel) {
    // A fixed choice is stored as a name, not as red, green and blue numbers like a picked colour.
    Choose(QStringLiteral("ラインカラー"), QStringLiteral("labelColor"));
    EXPECT_EQ(Label(), QStringLiteral("lineColor"));

    QTemporaryDir folder;
    const auto file =
        framework::FolderItem::FromNativePath(QDir(folder.path()).filePath(QStringLiteral("p.png")));
    // The chooser's answer is a path in the temporary folder; no picture is written there, and the
    // test checks only that the image property gets filled.
    framework::SetFileChooserStandIn(
        [&](const QString&, const QString&, const QString&, const QString&) { return file; });
    Choose(QStringLiteral("画像ファイルを選択..."), QStringLiteral("LoadImage"));
    framework::SetFileChooserStandIn(nullptr);
    EXPECT_FALSE(tessel->Elements->GetaProp(QStringLiteral("image")).isEmpty())
        << "the picture file is the tessel's";
}
