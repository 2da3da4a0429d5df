// Box styles read from ".box" files, their joints and margins, and the resource cache.
#include "resources/qnBoxStyle.h"
#include "resources/qnResManager.h"

#include "foundation/rect/HwRect.h"
#include "framework/FolderItem.h"
#include "framework/Picture.h"
#include "framework/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A ".box" file with a 100 x 40 picture beside it, in a folder of its own.
class BoxFiles {
public:
    BoxFiles() {
        QImage image(100, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        framework::PictureFile::Write(_dir.filePath(QStringLiteral("shape.png")), image, "PNG");
    }
    // The style of a ".box" file with these lines; slice lines default to a sliced picture.
    std::shared_ptr<qnBoxStyle>
    Style(const QString& box,
          const QString& slice = QStringLiteral("x1=10\nx2=90\ny1=10\ny2=30\nmarginLeft=10\n"
                                                "marginTop=10\nmarginRight=10\nmarginBottom=10")) {
        // The counter gives each style a file of its own, so a test can make several from one
        // folder without overwriting an earlier one.
        const QString path = _dir.filePath(QStringLiteral("shape%1.box").arg(_count++));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The picture is named without a folder, so it has to be found beside the ".box" file.
        file.write(("[Box]\n" + box + "\n[Slice]\nfile=shape.png\n" + slice + "\n").toUtf8());
        file.close();
        return std::make_shared<qnBoxStyle>(framework::FolderItem::FromNativePath(path)->URLPath());
    }

private:
    QTemporaryDir _dir;
    int _count = 0;
};

// A tessel's box and its inner box, centred on the tessel's origin.
struct Boxes {
    HwRect box;
    HwRect inner;
};

// The rectangles take left, top, right and bottom. A width of 100 with a margin of 10 gives a box
// from -50 to 50 and an inner box from -40 to 40; an odd width would lose its half in the integer
// division.
Boxes WithBoxes(std::int32_t top, std::int32_t bottom, std::int32_t width, std::int32_t margin) {
    return {HwRect(-width / 2, top, width / 2, bottom),
            HwRect(-width / 2 + margin, top + margin, width / 2 - margin, bottom - margin)};
}

void Joints(qnBoxStyle& style, std::array<std::int32_t, 3>& joints, const Boxes& boxes) {
    style.GetLineYLR(joints, boxes.box, boxes.inner);
}

} // namespace

TEST(qnBoxStyle, BoxKeysAndTheirDefaults) {
    BoxFiles files;
    const auto plain = files.Style({});
    EXPECT_FALSE(plain->isLine);
    EXPECT_EQ(plain->lineY, 0);
    EXPECT_EQ(plain->textMarginX, 10);
    EXPECT_EQ(plain->textMarginY, 10);
    EXPECT_EQ(plain->textColor, framework::Color::RGB(0, 0, 0));

    for (const char* word : {"True", "TRUE", "true"})
        EXPECT_TRUE(files.Style(QStringLiteral("isLine=") + word)->isLine) << word;
    // The number 1 does not switch the flag on; the word does, in each of the three spellings
    // above.
    EXPECT_FALSE(files.Style(QStringLiteral("isLine=1"))->isLine);
    // The colour is read as hexadecimal pairs for red, green and blue: FF is 255, 80 is 128 and 00
    // is 0.
    EXPECT_EQ(files.Style(QStringLiteral("textColor=FF8000"))->textColor, framework::Color::RGB(255, 128, 0));

    // At 144 dpi the lengths in the file are halved, sign included: -20 becomes -10 and 10 becomes
    // 5.
    const auto hiRes = files.Style(QStringLiteral("lineY=-20\ntextMarginX=10"),
                                   QStringLiteral("x1=10\nx2=90\ny1=10\ny2=30\ndpi=144"));
    EXPECT_EQ(hiRes->lineY, -10);
    EXPECT_EQ(hiRes->textMarginX, 5);
}

TEST(qnBoxStyle, JointsKeepTheirDistanceFromTheEdge) {
    BoxFiles files;
    std::array<std::int32_t, 3> joints{};
    const auto tessel = WithBoxes(-30, 30, 100, 10);
    // Zero puts the joint at the middle height, which is 0 for a box from -30 to 30.
    Joints(*files.Style(QStringLiteral("lineY=0")), joints, tessel);
    EXPECT_EQ(joints[0], 0);
    // A negative value is measured from the top edge, so the joint lands at -15 here and would
    // move along with that edge if the box grew.
    Joints(*files.Style(QStringLiteral("lineY=-5")), joints, tessel);
    EXPECT_EQ(joints[0], -30 + 10 + 10 - 5);
    // A positive value is measured from the bottom edge instead, and the sum comes to 16.
    Joints(*files.Style(QStringLiteral("lineY=5")), joints, tessel);
    EXPECT_EQ(joints[0], 30 - 10 - 10 + 5 + 1);

    const auto wide = WithBoxes(-30, 30, 200, 10);
    // The inner box begins at -90, so an offset of -10 puts the left joint at -100, on the edge of
    // the box.
    Joints(*files.Style(QStringLiteral("lineL=-10")), joints, wide);
    EXPECT_EQ(joints[1], -90 - 10);
    // With all slice lines at 0 the picture is stretched as a whole, and the offset grows with it:
    // the box is 200 wide and the picture 100, so -10 counts as -20.
    Joints(*files.Style(QStringLiteral("lineL=-10"), QStringLiteral("x1=0\nx2=0\ny1=0\ny2=0")), joints, wide);
    EXPECT_EQ(joints[1], -90 - 20);
}

TEST(qnBoxStyle, MarginsOfSlicedAndStretchedShapes) {
    BoxFiles files;
    std::array<std::int32_t, 6> margins{1, 1, 1, 1, 1, 1};
    // For a sliced picture the ones handed in are all replaced, and the size of 500 x 500 does not
    // scale the margins.
    files.Style(QStringLiteral("textMarginX=4\ntextMarginY=2"))->GetAllMargins(margins, 500, 500, false);
    EXPECT_EQ(margins, (std::array<std::int32_t, 6>{10, 10, 10, 10, 4, 2}));

    const auto stretched = files.Style(QStringLiteral("textMarginX=5\ntextMarginY=5"),
                                       QStringLiteral("x1=0\nx2=0\ny1=0\ny2=0\nmarginLeft=10\nmarginTop=10\n"
                                                      "marginRight=10\nmarginBottom=10"));
    // For a stretched picture the 7 already in the array is kept, and the zeros are filled in. 200
    // x 80 is twice the picture's 100 x 40, so margins of 10 become 20 and text margins of 5
    // become 10.
    margins = {0, 0, 7, 0, 0, 0};
    stretched->GetAllMargins(margins, 200, 80, false);
    EXPECT_EQ(margins, (std::array<std::int32_t, 6>{20, 20, 7, 20, 10, 10}));
    // The array is cleared first, because values left from the last call would be kept.
    margins = {};
    // With true, the size given is that of the text area. In the picture that area is 100 - 2 * 10
    // - 2 * 5 = 70 wide and 40 - 2 * 10 - 2 * 5 = 10 high, so 140 x 20 is again a factor of 2.
    stretched->GetAllMargins(margins, 140, 20, true); // text area 70 x 10 in the picture
    EXPECT_EQ(margins, (std::array<std::int32_t, 6>{20, 20, 20, 20, 10, 10}));
}

TEST(qnResManager, CachesByPathIgnoringCase) {
    qnResManager::Init();
    const auto line = qnResManager::GetBoxStyle(QStringLiteral("Resources/System/Line.box"));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isLine);
    // Equal pointers show that the same object came back and that no second style was read.
    EXPECT_EQ(qnResManager::GetBoxStyle(QStringLiteral("resources/system/line.box")), line);
    EXPECT_EQ(qnResManager::GetBoxStyle(QStringLiteral("Resources/System/Missing.box")), nullptr);
    const auto frame =
        qnResManager::GetSlicePicture(QStringLiteral("Resources/System/Control/NodeSelBox.slice"));
    EXPECT_EQ(qnResManager::GetSlicePicture(QStringLiteral("Resources/System/Control/NodeSelBox.slice")),
              frame);
    EXPECT_EQ(frame->marginL, 2);
    const auto png = qnResManager::GetPicture(QStringLiteral("Resources/System/NoShape.png"));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 60);
    EXPECT_EQ(qnResManager::GetPicture(QStringLiteral("Resources/System/Nothing.png")), nullptr);
    qnResManager::Init();
    // A fresh cache: read again, and what was found before is not answered from memory.
    EXPECT_EQ(qnResManager::GetPicture(QStringLiteral("Resources/System/NoShape.png"))->Width(), 60);
    const auto again = qnResManager::GetBoxStyle(QStringLiteral("Resources/System/Line.box"));
    ASSERT_TRUE(again);
    // The test still holds the first style, so its address cannot have been reused and a different
    // pointer proves a new object.
    EXPECT_NE(again, line);
    EXPECT_TRUE(again->isLine);
    EXPECT_EQ(qnResManager::GetBoxStyle(QStringLiteral("RESOURCES/System/Line.box")), again);
}

TEST(qnResManager, BoxStylesComeOnlyFromTheResourcesFolder) {
    qnResManager::Init();
    QTemporaryDir outside;
    QFile file(QDir(outside.path()).filePath(QStringLiteral("evil.box")));
    file.open(QIODevice::WriteOnly);
    // The file exists and holds a proper box section, so a null result below comes from where it
    // lies and not from a failed read.
    file.write("[Box]\nisLine=True\n");
    file.close();
    const QString url = framework::FolderItem::FromNativePath(file.fileName())->URLPath();
    // One path per way of naming a place: a URL, a native path, parent steps written plainly and
    // percent-encoded, another root, a climb out of the folder, and the folder itself. The two
    // that step out of Resources and back in would end at a shipped file, and they are refused all
    // the same.
    for (const QString& path :
         {url, file.fileName(), QStringLiteral("Resources/../Resources/System/Line.box"),
          QStringLiteral("Resources/%2E%2E/Resources/System/Line.box"), QStringLiteral("@Desktop/evil.box"),
          QStringLiteral("Resources/System/../../../") + file.fileName(), QStringLiteral("Resources")}) {
        EXPECT_EQ(qnResManager::GetBoxStyle(path), nullptr) << path.toStdString();
    }
    // An ordinary path inside the folder still gives a style, so the nulls above are not simply
    // the answer to every request.
    EXPECT_TRUE(qnResManager::GetBoxStyle(QStringLiteral("Resources/System/NoShape.box")));
}

TEST(qnBoxStyle, ExtremeNumbersAreBoundedBeforeTheyReachArithmetic) {
    // textMarginX = 1e308 and marginLeft = -2147483648 overflowed in the margin sums (UBSan).
    BoxFiles files;
    const auto style = files.Style(QStringLiteral("textMarginX=1e308\ntextMarginY=-1e308\nlineY=2147483647\n"
                                                  "lineL=-2147483648\nlineR=99999999999"),
                                   QStringLiteral("x1=0\nx2=0\ny1=0\ny2=0\nmarginLeft=-2147483648\n"
                                                  "marginTop=2147483647\nmarginRight=1e300\nmarginBottom=0"));
    // Numbers out of range are cut to 32767 on either side of zero, in the box section and in the
    // slice section alike.
    EXPECT_EQ(style->textMarginX, 32767);
    EXPECT_EQ(style->textMarginY, -32767);
    EXPECT_EQ(style->marginL, -32767);
    std::array<std::int32_t, 6> margins{};
    // Both ways of measuring are run for their arithmetic alone; the margins they give are not
    // compared.
    style->GetAllMargins(margins, 200, 80, true);
    margins = {};
    style->GetAllMargins(margins, 200, 80, false);
    std::array<std::int32_t, 3> joints{};
    Joints(*style, joints, WithBoxes(-20, 20, 100, 5));
    // The inner box starts at -50 + 5 = -45. The offset is first bounded to -32767, then scaled by
    // box width over picture width, here 100 / 100.
    EXPECT_EQ(joints[1], -45 - 32767 * 100 / 100);
}
