/*
 * Tests the elements of tessels that stand on a canvas, through the sprites and the room they get
 * in the layout. Values go in through Elements->SetaProp, NodeAdd connects the tessel, and
 * Update(0) lays it out; after that the tests read each element's _sp and the tessel's
 * LayoutWidths or LayoutHeights. Width 2 belongs to the check box, 3 to the text with its number,
 * and 4 to the status icon and the button. A field written directly, such as text or lineColor,
 * needs another Update before the sprites are read. Later tests cover printing, recent files,
 * styles and loading from XML.
 */
#include "elements/qnElemCheck.h"
#include "elements/qnElemImage.h"
#include "elements/qnElemLabel.h"
#include "elements/qnElemNumber.h"
#include "elements/qnElemStatus.h"
#include "elements/qnElemVisible.h"
#include "elements/qnElementGroup.h"
#include "framework/FolderItem.h"
#include "framework/MenuItem.h"
#include "framework/XmlDocument.h"
#include "model/ModelTestSupport.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSprite.h"
#include "sprites/HwSpriteGroup.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using modeltest::MapTest;

// The result is null when the element under that name is not a T, and several callers dereference
// it unchecked, so T has to be the class that belongs to the name.
template <typename T> std::shared_ptr<T> ElementOf(const qnNodePtr& t, const QString& name) {
    return std::dynamic_pointer_cast<T>(t->Elements->Element(name));
}

// A top tessel with the given element values, on the canvas and laid out.
qnNodePtr AddTessel(const qnNodePtr& root, const QStringList& settings,
                    const QString& text = QStringLiteral("t")) {
    auto t = qnNode::New();
    t->text = text;
    t->x = 200;
    t->y = 200;
    // Only the first "=" separates name from value. The second section runs to the end of the
    // string, so the "=" padding of a Base64 picture stays in the value.
    for (const QString& setting : settings)
        t->Elements->SetaProp(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    // The values are set before the tessel is connected, so the Update that follows lays out all
    // of them in one go.
    root->NodeAdd(t, nullptr);
    t->Update(0);
    return t;
}

// The centre x of an element sprite in the body group's frame.
double CentreX(const HwSprite& sprite) {
    // Sprite x is the left edge. Dividing by 2.0 keeps the half pixel of an odd width.
    return sprite.x + sprite.image()->Width() / 2.0;
}

// A Base64 JPEG value of a grey picture of that size.
QString JpegValue(int width, int height) {
    const auto grey = framework::Color::RGB(128, 128, 128);
    return HwPicture::HwPictureToJpegString(
        HwPicture::HwNewPicture(width, height, 32, true, grey, false, grey), 90);
}

} // namespace

class ElementLayout : public MapTest {};

TEST_F(ElementLayout, IconsClaimTheirColumnsInRegistryOrder) {
    const auto both = AddTessel(root, {"check=1", "status=3", "isHidden=1"});
    const auto check = ElementOf<qnElemCheck>(both, "check");
    const auto status = ElementOf<qnElemStatus>(both, "status");
    const auto button = ElementOf<qnElemVisible>(both, "isHidden");
    ASSERT_TRUE(check->_sp && status->_sp && button->_sp);
    // Offsets count from the start of the element's own column. Status and button share the right
    // column and take 20 each, so the button starts at 20 and the column is 40 wide, while the
    // check box has its 15 to itself.
    EXPECT_EQ(check->_spX, 0);
    EXPECT_EQ(status->_spX, 0);
    EXPECT_EQ(button->_spX, 20);
    EXPECT_EQ(both->LayoutWidths()[2], 15);
    EXPECT_EQ(both->LayoutWidths()[4], 40);
    // Centres are compared, not left edges, since the two pictures need not be equally wide; the
    // tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(CentreX(*button->_sp) - CentreX(*status->_sp), 20, 1);
    // The screen icons are quarter-size copies of the resource pictures.
    EXPECT_EQ(check->_sp->image()->Width(), check->_imgs->at(2)->Width() / 4);
    // The small pictures are listed by value less one: status 3 shows entry 3 - 1 = 2.
    EXPECT_EQ(status->_sp->image(), status->_imgs->at(2));

    // Without a status icon the button takes its place at the right end of the text row.
    const auto alone = AddTessel(root, {"isHidden=2"});
    const auto aloneButton = ElementOf<qnElemVisible>(alone, "isHidden");
    EXPECT_EQ(aloneButton->_spX, 0);
    EXPECT_EQ(alone->LayoutWidths()[4], 20);
    // An element without a value still exists in the group; it just has no sprite and claims no
    // width.
    EXPECT_EQ(ElementOf<qnElemCheck>(alone, "check")->_sp, nullptr);
    EXPECT_EQ(alone->LayoutWidths()[2], 0);
}

TEST_F(ElementLayout, IconValuesOutsideTheirTablesShowNothingOrKeepTheirPicture) {
    for (const char* value : {"0", "7", "abc"}) {
        const auto t = AddTessel(root, {QStringLiteral("status=") + QLatin1String(value)});
        const auto status = ElementOf<qnElemStatus>(t, "status");
        EXPECT_EQ(status->_sp, nullptr) << value;
        EXPECT_EQ(t->LayoutWidths()[4], 0) << value;
        // Nothing is asserted here: the call has to get through while the status element has no
        // sprite.
        t->SetPrintImage(2);
    }
    // A check value other than "1" and "2" shows the sprite with its placeholder picture.
    const auto odd = AddTessel(root, {"check=9"});
    const auto check = ElementOf<qnElemCheck>(odd, "check");
    ASSERT_TRUE(check->_sp);
    EXPECT_EQ(check->_sp->image()->Width(), 1);
    // The column's width does not come from the picture: it stays 15 although the placeholder is 1
    // pixel wide.
    EXPECT_EQ(odd->LayoutWidths()[2], 15);
}

TEST_F(ElementLayout, PrintingGivesTheFullSizePictures) {
    const auto t = AddTessel(root, {"check=2", "status=5", "isHidden=1"});
    // The argument is the print scale. The check box on screen is a quarter of its resource
    // picture, so scale 4 calls for the full size.
    t->SetPrintImage(4);
    // In each list the full-size pictures follow the small ones, so the index is the value less
    // one plus the number of values: check 2 gives 1 + 2 = 3, status 5 gives 4 + 5 = 9, and
    // isHidden 1 gives 0 + 2 = 2.
    EXPECT_EQ(ElementOf<qnElemCheck>(t, "check")->_sp->printImage,
              ElementOf<qnElemCheck>(t, "check")->_imgs->at(3));
    EXPECT_EQ(ElementOf<qnElemStatus>(t, "status")->_sp->printImage,
              ElementOf<qnElemStatus>(t, "status")->_imgs->at(9));
    EXPECT_EQ(ElementOf<qnElemVisible>(t, "isHidden")->_sp->printImage,
              ElementOf<qnElemVisible>(t, "isHidden")->_imgs->at(2));
}

TEST_F(ElementLayout, NumbersFollowThePositionAmongAllSiblings) {
    const auto parent = AddTessel(root, {});
    std::vector<qnNodePtr> children;
    for (int i = 0; i < 3; ++i) {
        auto child = qnNode::New();
        child->text = QStringLiteral("c");
        // Only the last child has a number style. It still shows 3, because siblings without a
        // number count towards the position.
        if (i == 2)
            child->Elements->SetaProp(QStringLiteral("number"), QStringLiteral("a"));
        parent->NodeAdd(child, nullptr);
        children.push_back(child);
    }
    const auto third = children[2];
    third->Update(0);
    EXPECT_EQ(third->NumberText(), QStringLiteral("3"));
    EXPECT_GT(third->NumberWidth(), third->TextFontSize() / 2);
    QString prefix, title, suffix, note;
    third->Elements->ToString(prefix, title, suffix, note);
    EXPECT_EQ(prefix, QStringLiteral("3 "));

    // Moved to the front, it shows "1" at its next update.
    parent->NodeRemove(third);
    parent->NodeInsert(third, 0);
    third->Update(0);
    EXPECT_EQ(third->NumberText(), QStringLiteral("1"));

    // A larger text widens the number's room at the next update.
    const std::int32_t narrow = third->NumberWidth();
    third->textSize = third->textSize * 2;
    third->Update(0);
    EXPECT_GT(third->NumberWidth(), narrow);

    // Taken after the text size was doubled, so the comparison at the end sees only the room lost
    // with the number.
    const std::int32_t numbered = third->LayoutWidths()[3];
    third->Elements->SetaProp(QStringLiteral("number"), QString());
    third->Update(0);
    EXPECT_EQ(third->NumberText(), QString());
    EXPECT_EQ(third->NumberWidth(), 0);
    EXPECT_LT(third->LayoutWidths()[3], numbered);
}

TEST_F(ElementLayout, LabelSitsAboveTheBoxAndPicksTheTextColour) {
    const auto t = AddTessel(root, {"labelColor=255,255,255"});
    const auto label = ElementOf<qnElemLabel>(t, "labelColor");
    ASSERT_TRUE(label->_sp);
    // Sprites later in the group lie over earlier ones: the body box is at 0, so the label at 1
    // covers it.
    EXPECT_EQ(t->BodyGroup()->SpritePos(label->_sp), 1);
    EXPECT_EQ(t->BodyGroup()->Sprite(0)->name, QStringLiteral("body"));
    // The text sprite keeps the colour of its letters in backColor, so this expects black text,
    // not a black background.
    EXPECT_EQ(t->TextSprite()->backColor, framework::Color::RGB(0, 0, 0));
    const int width = label->_sp->image()->Width();
    // The label spans the check, text and icon columns plus 2 pixels. With no icons set here,
    // columns 2 and 4 add nothing.
    EXPECT_EQ(width, t->LayoutWidths()[2] + t->LayoutWidths()[3] + t->LayoutWidths()[4] + 2);

    t->Elements->SetaProp(QStringLiteral("labelColor"), QStringLiteral("0,255,255"));
    t->Update(0);
    // Cyan has no red at all, which is enough to count as dark, so the text turns white.
    EXPECT_EQ(t->TextSprite()->backColor, framework::Color::RGB(255, 255, 255));

    t->SetPrintImage(2);
    ASSERT_TRUE(label->_sp->printImage);
    EXPECT_EQ(label->_sp->printImage->Width(), 2 * width);
    // The print picture is a separate one; the screen picture must keep its size after
    // SetPrintImage.
    EXPECT_EQ(label->_sp->image()->Width(), width);

    // A new text redraws the box and the text, and the text keeps the label's colour.
    t->text = QStringLiteral("a longer text");
    t->Update(0);
    EXPECT_EQ(t->TextSprite()->backColor, framework::Color::RGB(255, 255, 255));

    t->Elements->SetaProp(QStringLiteral("labelColor"), QString());
    t->Update(0);
    EXPECT_EQ(label->_sp, nullptr);
    // With the label gone the text has to return to the tessel's own colour and not keep the white
    // chosen for the label.
    EXPECT_EQ(t->TextSprite()->backColor, t->DrawnTextColor());
}

TEST_F(ElementLayout, PictureSizesFollowTheSizeRule) {
    struct Row {
        int width, height;
        const char* sizeType;
        int shownWidth, shownHeight;
    };
    // The size type is the length of the longer side, and the other side follows in proportion,
    // also when enlarging: 150 x 100 at 500 gives 100 * 500 / 150 = 333. Both "0" and an empty
    // type keep the picture's own size.
    const Row rows[] = {
        {400, 200, "100", 100, 50}, {200, 400, "100", 50, 100},  {300, 300, "100", 100, 100},
        {400, 200, "0", 400, 200},  {150, 100, "500", 500, 333}, {40, 20, "", 40, 20},
    };
    for (const Row& row : rows) {
        // A plain name sets an element's main value, a dotted one a property of that element:
        // "image.sizeType" reaches sizeType of the image element.
        const auto t = AddTessel(root, {QStringLiteral("image=") + JpegValue(row.width, row.height),
                                        QStringLiteral("image.sizeType=") + QLatin1String(row.sizeType)});
        const auto image = ElementOf<qnElemImage>(t, "image");
        ASSERT_TRUE(image->_sp);
        EXPECT_EQ(image->size[0], row.shownWidth) << row.width << "x" << row.height << " " << row.sizeType;
        // The scaled side may be rounded either way, hence the tolerance of 1.
        EXPECT_NEAR(image->size[1], row.shownHeight, 1)
            << row.width << "x" << row.height << " " << row.sizeType;
        // Three pixels of room right and below for the shadow.
        EXPECT_EQ(image->_sp->image()->Width(), image->size[0] + 3);
        EXPECT_EQ(t->LayoutHeights()[1], image->size[1] + 3);
    }
}

TEST_F(ElementLayout, HideChildrenButtonAndFlagFollowEachOther) {
    const auto parent = AddTessel(root, {"isHidden=1"});
    auto child = qnNode::New();
    parent->NodeAdd(child, nullptr);
    // Setting the button on a connected tessel works at once: flag and child visibility are
    // checked with no Update in between.
    parent->Elements->SetaProp(QStringLiteral("isHidden"), QStringLiteral("2"));
    EXPECT_TRUE(parent->isHideChildren);
    EXPECT_FALSE(child->visible);

    // Writing the field directly tells nobody. The next Update carries it over to the button,
    // turning "2" back into "1", and shows the child again.
    parent->isHideChildren = false;
    parent->Update(0);
    EXPECT_EQ(parent->Elements->GetaProp(QStringLiteral("isHidden")), QStringLiteral("1"));
    EXPECT_TRUE(child->visible);

    // Clearing the value also acts without an Update: the sprite is gone and the column is back to
    // 0 straight away.
    parent->Elements->SetaProp(QStringLiteral("isHidden"), QString());
    EXPECT_EQ(ElementOf<qnElemVisible>(parent, "isHidden")->_sp, nullptr);
    EXPECT_EQ(parent->LayoutWidths()[4], 0);

    // Set before the tessel is on a canvas: kept, and pushed into the flag on connection.
    auto early = qnNode::New();
    early->Elements->SetaProp(QStringLiteral("isHidden"), QStringLiteral("2"));
    root->NodeAdd(early, nullptr);
    early->Update(0);
    EXPECT_TRUE(early->isHideChildren);
    EXPECT_EQ(early->Elements->GetaProp(QStringLiteral("isHidden")), QStringLiteral("2"));
}

TEST_F(ElementLayout, ALineColourLabelFollowsTheLine) {
    const auto t = AddTessel(root, {"labelColor=lineColor"});
    // In the update that changes the line colour.
    t->lineColor = QStringLiteral("255,255,255");
    t->Update(0);
    const auto label = ElementOf<qnElemLabel>(t, "labelColor");
    EXPECT_EQ(label->_sp->backColor, t->DrawnLineColor());
    // The expected colour is worked out from the line colour as drawn, so label and text are both
    // held to the result of the same Update.
    EXPECT_EQ(t->TextSprite()->backColor, qnElemLabel::TextColorOn(t->DrawnLineColor()));

    t->lineColor = QStringLiteral("0,0,128");
    t->Update(0);
    EXPECT_EQ(label->_sp->backColor, t->DrawnLineColor());
    EXPECT_EQ(t->TextSprite()->backColor, framework::Color::RGB(255, 255, 255));
}

TEST_F(ElementLayout, TextInTheLineColourGivesWayToWhiteOnADarkLabel) {
    struct Row {
        const char* label;
        bool lineColourText;
    };
    // Text in the line colour is kept only where the label is light. On the "lineColor" label it
    // would have the very colour of its background, and on black the dark 0,0,200 would be hard to
    // read, so both turn white.
    for (const Row row : {Row{"0,0,0", false}, Row{"lineColor", false}, Row{"255,255,255", true}}) {
        const auto t = AddTessel(root, {QStringLiteral("labelColor=") + QLatin1String(row.label)});
        t->lineColor = QStringLiteral("0,0,200");
        t->textColor = QStringLiteral("lineColor");
        t->Update(0);
        EXPECT_EQ(t->TextSprite()->backColor,
                  row.lineColourText ? t->DrawnLineColor() : framework::Color::RGB(255, 255, 255))
            << row.label;
    }
}

TEST_F(ElementLayout, RecentPictureFilesKeepTheTenLatest) {
    QTemporaryDir folder;
    QStringList urls;
    for (int i = 0; i < 11; ++i) {
        const QString path = folder.filePath(QStringLiteral("p%1.png").arg(i));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::green);
        ASSERT_TRUE(picture.save(path));
        urls << framework::FolderItem::FromNativePath(path)->URLPath();
    }
    const auto t = AddTessel(root, {});
    for (const QString& url : urls) {
        t->Elements->SetaProp(QStringLiteral("image"), url);
        t->Update(0);
    }
    // Eleven files were shown and ten are kept, so p0 drops out. Newest first, the list runs from
    // p10 down to p1. It belongs to the class and not to a tessel, but eleven new files also push
    // out whatever earlier tests left in it.
    QStringList expected = urls.mid(1);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(qnElemImage::RecentFiles(), expected);

    // Chosen again, a listed file moves to the front without a duplicate.
    t->Elements->SetaProp(QStringLiteral("image"), urls[5]);
    t->Update(0);
    EXPECT_EQ(qnElemImage::RecentFiles().first(), urls[5]);
    EXPECT_EQ(qnElemImage::RecentFiles().count(urls[5]), 1);
    EXPECT_EQ(qnElemImage::RecentFiles().size(), 10);

    // The recent list in the menu names the files that still exist.
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("p10.png"))));
    framework::MenuItem menu;
    t->Elements->AddMenuItems(menu, {t});
    QStringList recent;
    for (int i = 0; i < menu.Count(); ++i) {
        if (menu.Item(i)->Text() != QStringLiteral("イメージ / イメージサイズ"))
            continue;
        // The block's submenu is the item right after its header.
        const auto pictures = menu.Item(i + 1);
        for (int j = 0; j < pictures->Count(); ++j) {
            // Recent files are told from the other entries by their three leading blanks and the
            // "p" of the names given above.
            if (pictures->Item(j)->Text().startsWith(QLatin1String("   p")))
                recent << pictures->Item(j)->Text().trimmed();
        }
        // The submenu's own title names the picture now shown, which is p5 since it was chosen
        // again.
        EXPECT_EQ(pictures->Text(), QStringLiteral("   p5.png"));
    }
    // Ten files are on the list and p10 was deleted, which leaves nine, with p5 in front as the
    // latest choice.
    EXPECT_EQ(recent.size(), 9);
    EXPECT_EQ(recent.first(), QStringLiteral("p5.png"));
    EXPECT_FALSE(recent.contains(QStringLiteral("p10.png")));
}

TEST_F(ElementLayout, StylesCarryCheckAndStatusButNotTheButton) {
    const auto source = AddTessel(root, {"check=2", "status=4", "isHidden=1"});
    const auto style = source->XmlGetStyle(nullptr, false);
    const auto target = AddTessel(root, {});
    target->XmlApplyStyle(style);
    EXPECT_EQ(target->Elements->GetaProp(QStringLiteral("check")), QStringLiteral("2"));
    EXPECT_EQ(target->Elements->GetaProp(QStringLiteral("status")), QStringLiteral("4"));
    // The target never had a button of its own, so an empty value shows that the style left it
    // out.
    EXPECT_EQ(target->Elements->GetaProp(QStringLiteral("isHidden")), QString());

    // A sibling inserted after a checked tessel starts checked.
    auto sibling = qnNode::New();
    // The second argument is the sibling to insert after, and the new tessel takes its check
    // value, "2", from there.
    root->NodeAdd(sibling, source);
    EXPECT_EQ(sibling->Elements->GetaProp(QStringLiteral("check")), QStringLiteral("2"));
}

TEST_F(ElementLayout, ADocumentsHiddenChildrenFlagDecidesTheButton) {
    struct Row {
        const char* isHidden;
        const char* isHideChildren;
        const char* shown;
        bool childVisible;
    };
    // The flag wins over the stored button value. "True" gives "2" even where no button was
    // stored, "False" turns a stored "2" into "1", and the child's visibility is the opposite of
    // the flag.
    const Row rows[] = {{"", "True", "2", false}, {"2", "False", "1", true}, {"1", "True", "2", false}};
    for (const Row& row : rows) {
        const auto doc = framework::XmlDocument::Create(
            QStringLiteral(
                R"(<outline text="p" x="300" y="300" isHidden="%1" isHideChildren="%2"><outline text="c"/></outline>)")
                .arg(QLatin1String(row.isHidden), QLatin1String(row.isHideChildren)));
        const auto t = root->XmlAdd(doc->Child(0), 0);
        t->Update(0);
        EXPECT_EQ(t->Elements->GetaProp(QStringLiteral("isHidden")), QLatin1String(row.shown))
            << row.isHidden;
        ASSERT_EQ(t->Children().size(), 1u);
        EXPECT_EQ(t->Children()[0]->visible, row.childVisible) << row.isHidden;
    }
}
