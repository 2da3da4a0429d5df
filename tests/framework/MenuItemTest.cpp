/*
 * Builds small trees of shared menu items and checks their order, parent links and indexes, then
 * the enable pass, Choose and the change of a shortcut into a Qt key sequence. CountingItem
 * overrides the two event hooks, so a test can count the passes that arrive and decide what Choose
 * returns.
 */
#include "framework/MenuItem.h"
#include "framework/Exceptions.h"

#include <gtest/gtest.h>

using framework::MenuItem;

namespace {
class CountingItem : public MenuItem {
public:
    using MenuItem::MenuItem;
    int enablePasses = 0;
    bool handled = false;

protected:
    void Event_EnableMenu() override {
        ++enablePasses;
        // The text is the switch: an item titled "disabled" turns itself off in its own pass, any
        // other turns itself on.
        SetEnabled(Text() != QStringLiteral("disabled"));
    }
    bool Event_Action() override { return handled; }
};
} // namespace

TEST(MenuItem, TreeKeepsOrderParentsAndIndexes) {
    auto root = std::make_shared<MenuItem>(QStringLiteral("File"));
    auto open = std::make_shared<MenuItem>(QStringLiteral("Open"), QStringLiteral("File_Open"));
    auto close = std::make_shared<MenuItem>(QStringLiteral("Close"));
    root->Append(open);
    root->Insert(0, close);
    EXPECT_EQ(root->Count(), 2);
    EXPECT_EQ(root->Item(0), close);
    // Inserting close at 0 pushed open from index 0 to 1; removing close below brings it back to
    // 0.
    EXPECT_EQ(open->Index(), 1);
    EXPECT_EQ(open->Parent(), root.get());
    EXPECT_EQ(open->Tag().StringValue(), QStringLiteral("File_Open"));
    EXPECT_THROW(root->Item(2), framework::OutOfBoundsException);
    root->Remove(0);
    EXPECT_EQ(close->Parent(), nullptr);
    EXPECT_EQ(open->Index(), 0);
    // An item without a parent has no place in a list, so its index is -1.
    EXPECT_EQ(root->Index(), -1);
}

TEST(MenuItem, EnablePassReachesEveryLevelAndChooseReportsTheAnswer) {
    auto root = std::make_shared<CountingItem>(QStringLiteral("root"));
    auto sub = std::make_shared<CountingItem>(QStringLiteral("disabled"));
    auto leaf = std::make_shared<CountingItem>(QStringLiteral("leaf"));
    sub->Append(leaf);
    root->Append(sub);
    root->RunEnablePass();
    EXPECT_EQ(root->enablePasses + sub->enablePasses + leaf->enablePasses, 3);
    EXPECT_FALSE(sub->Enabled());
    // Enabled() gives the item's own state, and the pass goes on below a disabled item.
    EXPECT_TRUE(leaf->Enabled());
    EXPECT_FALSE(leaf->Choose());
    leaf->handled = true;
    EXPECT_TRUE(leaf->Choose());
}

TEST(MenuShortcut, CommandIsCtrlAndOptionIsAlt) {
    framework::MenuShortcut shortcut;
    EXPECT_TRUE(shortcut.ToKeySequence().isEmpty());
    shortcut.key = QStringLiteral("D");
    shortcut.command = true;
    shortcut.shift = true;
    EXPECT_EQ(shortcut.ToKeySequence(), QKeySequence(QStringLiteral("Ctrl+Shift+D")));
    shortcut.option = true;
    EXPECT_EQ(shortcut.ToKeySequence(), QKeySequence(QStringLiteral("Ctrl+Alt+Shift+D")));
}
