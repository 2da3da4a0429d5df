/*
 * Checks the menu blocks that the elements contribute for a selection of tessels. Each block
 * starts with a disabled header, followed by a submenu whose title shows the value the selection
 * shares, or "--" when the values differ; the picture block has a second submenu for the size. The
 * helpers build tessels from "name=value" settings, build the menu through the first tessel's
 * group and find a block by its header text. Choices are identified by tags, whose fields are
 * joined by a zero character.
 */
#include "elements/qnElementMenu.h"
#include "elements/qnElementGroup.h"
#include "framework/MenuItem.h"
#include "model/ModelTestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using framework::MenuItem;

// A tessel on no canvas with the given element values ("check=2", "image.sizeType=50").
qnNodePtr Tessel(const QStringList& settings) {
    // The tessel is neither added to a parent nor updated, so the blocks have to be built from the
    // element values alone, without sprites or layout.
    auto t = qnNode::New();
    for (const QString& setting : settings)
        t->Elements->SetaProp(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    return t;
}

// The settings menu's element blocks for the selection, built on the first tessel's group.
std::shared_ptr<MenuItem> Blocks(const qnNodeList& selection) {
    auto menu = std::make_shared<MenuItem>();
    // The selection must hold at least one tessel, since front() is taken from it.
    selection.front()->Elements->AddMenuItems(*menu, selection);
    return menu;
}

// The header's index in the menu; the block's submenu follows it.
int HeaderIndex(const MenuItem& menu, const QString& header) {
    for (int i = 0; i < menu.Count(); ++i) {
        if (menu.Item(i)->Text() == header)
            return i;
    }
    return -1;
}

// Gives null when the header is not in the menu; offset 2 reaches the second submenu of the
// picture block. The shared pointer keeps the submenu alive by itself, which callers need when
// they pass a temporary menu, as in Submenu(*Blocks(selection), header).
std::shared_ptr<MenuItem> Submenu(const MenuItem& menu, const QString& header, int offset = 1) {
    const int index = HeaderIndex(menu, header);
    return index < 0 ? nullptr : menu.Item(index + offset);
}

QStringList CheckedTexts(const MenuItem& submenu) {
    QStringList texts;
    for (int i = 0; i < submenu.Count(); ++i) {
        if (submenu.Item(i)->Checked())
            texts << submenu.Item(i)->Text();
    }
    return texts;
}

QString Tag(const QStringList& fields) {
    // An empty last field still leaves its separator, so the tag for "no number" ends in a zero
    // character and differs from one with only two fields.
    return fields.join(QChar(0));
}

} // namespace

TEST(qnElementMenu, BlocksFollowTheRegistryWithDisabledHeaders) {
    const auto menu = Blocks({Tessel({})});
    const QStringList headers = {"イメージ / イメージサイズ", "チェックボックス", "ラベル", "ナンバリング",
                                 "ステータスアイコン",        "子を隠すボタン"};
    int last = -1;
    for (const QString& header : headers) {
        const int index = HeaderIndex(*menu, header);
        // This catches a missing header as well as a wrong order: HeaderIndex gives -1 for it,
        // which is not greater than any earlier index nor than the starting -1.
        ASSERT_GT(index, last) << header.toStdString();
        EXPECT_FALSE(menu->Item(index)->Enabled()) << header.toStdString();
        last = index;
    }
    // Every block ends with a separator; the control box drops the very last one.
    EXPECT_TRUE(menu->Item(menu->Count() - 1)->IsSeparator());
}

TEST(qnElementMenu, SharedBlockShowsTheSelectionsValueOrTheMixedMarker) {
    struct Row {
        QStringList first, second;
        QString header, title;
        QStringList checked;
    };
    // The "--" title also appears for a single tessel whose value is not on offer, such as
    // number=z. A colour outside the list is different: it is titled as a custom colour, with no
    // item checked.
    const Row rows[] = {
        {{"number=b"}, {}, "ナンバリング", "   A B C ... Z", {"A B C ... Z"}},
        {{"number=b"}, {"number=b"}, "ナンバリング", "   A B C ... Z", {"A B C ... Z"}},
        {{"number=b"}, {"number="}, "ナンバリング", "   --", {}},
        {{"number=z"}, {}, "ナンバリング", "   --", {}},
        {{}, {}, "ステータスアイコン", "   なし", {"なし"}},
        {{"status=3"}, {}, "ステータスアイコン", "   △", {"△"}},
        {{"check=2"}, {"check=2"}, "チェックボックス", "   オン", {"オン"}},
        {{"isHidden=1"}, {"isHidden=2"}, "子を隠すボタン", "   --", {}},
        {{"labelColor=lineColor"}, {}, "ラベル", "   ラインカラー", {"ラインカラー"}},
        {{"labelColor=FF8080"}, {}, "ラベル", "   カスタムカラー", {}},
        {{"labelColor=255,255,255"}, {"labelColor=0,0,0"}, "ラベル", "   --", {}},
    };
    for (const Row& row : rows) {
        qnNodeList selection = {Tessel(row.first)};
        // An empty second list means a selection of one. To select a second tessel without a
        // number, the row has to say "number=", which sets an empty value.
        if (!row.second.isEmpty())
            selection.push_back(Tessel(row.second));
        const auto submenu = Submenu(*Blocks(selection), row.header);
        ASSERT_TRUE(submenu);
        EXPECT_EQ(submenu->Text(), row.title)
            << row.header.toStdString() << " " << row.first.join(',').toStdString();
        EXPECT_EQ(CheckedTexts(*submenu), row.checked) << row.header.toStdString();
    }
}

TEST(qnElementMenu, ItemsCarryTheirTags) {
    const auto menu = Blocks({Tessel({"labelColor=-1"})});
    const auto numbers = Submenu(*menu, QStringLiteral("ナンバリング"));
    // One item for none, a separator and the six styles "a" to "f" make 8, so "e", the fifth
    // style, is at 2 + 4 = 6.
    ASSERT_EQ(numbers->Count(), 8);
    EXPECT_EQ(numbers->Item(0)->Text(), QStringLiteral("なし"));
    EXPECT_EQ(numbers->Item(0)->Tag().StringValue(), Tag({"ChangeElement", "number", ""}));
    EXPECT_TRUE(numbers->Item(1)->IsSeparator());
    EXPECT_EQ(numbers->Item(6)->Text(), QStringLiteral("i ii iii ... xx"));
    EXPECT_EQ(numbers->Item(6)->Tag().StringValue(), Tag({"ChangeElement", "number", "e"}));

    const auto status = Submenu(*menu, QStringLiteral("ステータスアイコン"));
    // The none item and the separator come first here too, so status n is at n + 1 and 5 is at 6.
    EXPECT_EQ(status->Item(6)->Text(), QStringLiteral("！"));
    EXPECT_EQ(status->Item(6)->Tag().StringValue(), Tag({"ChangeElement", "status", "5"}));

    const auto label = Submenu(*menu, QStringLiteral("ラベル"));
    const auto custom = label->Item(label->Count() - 1);
    EXPECT_EQ(custom->Text(), QStringLiteral("カスタムカラー..."));
    // The tag of the colour chooser carries the label's present value, here "-1", and then the
    // start of a ChangeElement tag without its value.
    EXPECT_EQ(custom->Tag().StringValue(), Tag({"ChooseColor", "-1", "ChangeElement", "labelColor"}));
}

// Children are only added on a canvas.
class qnElementMenuOnMap : public modeltest::MapTest {};

TEST_F(qnElementMenuOnMap, ShowAndHideAllNeedOneSelectedTesselWithChildren) {
    const auto parent = modeltest::AddAt(root, 100, 100);
    parent->Elements->SetaProp(QStringLiteral("isHidden"), QStringLiteral("1"));
    modeltest::AddAt(parent, 250, 100);
    struct Row {
        qnNodeList selection;
        bool enabled;
    };
    // The last row starts with the tessel that has a child and is still disabled, because two
    // tessels are selected.
    const Row rows[] = {{{parent}, true}, {{Tessel({})}, false}, {{parent, Tessel({})}, false}};
    for (const Row& row : rows) {
        const auto submenu = Submenu(*Blocks(row.selection), QStringLiteral("子を隠すボタン"));
        ASSERT_EQ(submenu->Count(), 7);
        const auto showAll = submenu->Item(5);
        EXPECT_EQ(showAll->Tag().StringValue(), Tag({"isHidden.DoMenu", "ShowHideAll", "1"}));
        EXPECT_EQ(showAll->Enabled(), row.enabled);
        EXPECT_EQ(submenu->Item(6)->Enabled(), row.enabled);
    }
}

TEST(qnElementMenu, PictureBlockTitlesItsTwoSubmenus) {
    const auto none = Blocks({Tessel({})});
    const auto pictures = Submenu(*none, QStringLiteral("イメージ / イメージサイズ"));
    EXPECT_EQ(pictures->Text(), QStringLiteral("   なし"));
    EXPECT_EQ(pictures->Item(2)->Tag().StringValue(), Tag({"LoadImage", "ChangeElement", "image"}));
    EXPECT_EQ(pictures->Item(4)->Text(), QStringLiteral("ビットマップをコピー"));
    // There is no picture to copy, so the item is present but disabled.
    EXPECT_FALSE(pictures->Item(4)->Enabled());
    const auto sizes = Submenu(*none, QStringLiteral("イメージ / イメージサイズ"), 2);
    EXPECT_EQ(sizes->Text(), QStringLiteral("   100 x 100"));
    EXPECT_EQ(sizes->Item(3)->Tag().StringValue(), Tag({"ChangeElement", "image.sizeType", "100"}));

    // The second tessel sets no size type and so counts with the default 100. Against the 50 of
    // the first that makes the sizes differ, just as the two files do.
    const auto mixed =
        Blocks({Tessel({"image=file:///a.png", "image.sizeType=50"}), Tessel({"image=file:///b.png"})});
    EXPECT_EQ(Submenu(*mixed, QStringLiteral("イメージ / イメージサイズ"))->Text(), QStringLiteral("   --"));
    // The size submenu indents its marker by six blanks, the picture submenu by three.
    EXPECT_EQ(Submenu(*mixed, QStringLiteral("イメージ / イメージサイズ"), 2)->Text(),
              QStringLiteral("      --"));

    // The title shows only the file name, with the folder left out and %20 turned back into a
    // blank.
    const auto file = Blocks({Tessel({"image=file:///tmp/some%20cat.png"})});
    EXPECT_EQ(Submenu(*file, QStringLiteral("イメージ / イメージサイズ"))->Text(),
              QStringLiteral("   some cat.png"));
}
