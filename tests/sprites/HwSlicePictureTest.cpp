/*
 * Checks how a picture cut by two vertical and two horizontal lines is redrawn at other sizes: the
 * corners keep their size while the edges and the centre fill what lies between. The fixture
 * writes a .slice description, with a PNG of the same base name when a picture is given, into a
 * temporary folder. A test then builds an HwSlicePicture from that path and compares its slices,
 * margins and drawn pictures with the source. Each of the nine parts has its own colour, so one
 * probed pixel tells which slice was drawn there. The last argument of GetPicture is a scale: 0
 * and 1 draw at screen size, larger values for print.
 */
#include "sprites/HwSlicePicture.h"

#include "AlertRecorder.h"
#include "TestSupport.h"
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/Graphics.h"
#include "framework/RGBSurface.h"
#include "kit/PNGCodec.h"
#include "sprites/HwPicture.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using framework::Color;
using framework::PicturePtr;

namespace {

// In a mask these two are not colours but opacity: white is transparent, black is opaque.
const Color kWhite = Color::RGB(255, 255, 255);
const Color kBlack = Color::RGB(0, 0, 0);

// The colour of slice i of the test pictures.
Color SliceColour(int i) {
    // For i from 0 to 8 red climbs from 20 to 220 and green falls from 200 to 40, so both stay
    // within a byte and no two slices share a colour. Blue wraps round: slice 8 has 560 % 256 =
    // 48.
    return Color::RGB(20 + i * 25, 200 - i * 20, (i * 70) % 256);
}

// A picture of columns [0, x1), [x1, x2), [x2, w) and rows [0, y1), [y1, y2), [y2, h), each of
// the nine parts in its slice colour, opaque but for its top left pixel, which is transparent.
PicturePtr NinePartPicture(int w, int h, int x1, int x2, int y1, int y2) {
    PicturePtr picture = HwPicture::HwNewPicture(w, h, 32, true, kWhite, true, kBlack);
    // Four borders bound three parts, so part n runs from entry n up to entry n + 1. With a 30 x
    // 20 picture cut at 10, 20 and 5, 15, slice 5 (row 1, column 2) fills x 20 to 30 and y 5 to
    // 15.
    const int xs[] = {0, x1, x2, w}, ys[] = {0, y1, y2, h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            picture->GetGraphics().SetForeColor(SliceColour(row * 3 + col));
            picture->GetGraphics().FillRect(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
        }
    // Only the mask changes here; the colour under the pixel stays that of slice 0. A copy that
    // loses the mask therefore differs from the source at this one pixel.
    picture->Mask()->GetRGBSurface().SetPixel(0, 0, kWhite);
    return picture;
}

// Reads the colour alone, whatever the mask says, so a transparent pixel still answers with the
// colour beneath it.
Color PixelAt(const PicturePtr& p, int x, int y) {
    return p->GetRGBSurface().Pixel(x, y);
}
Color MaskAt(const PicturePtr& p, int x, int y) {
    return p->Mask()->GetRGBSurface().Pixel(x, y);
}

// Whether the w x h block of a at (ax, ay) equals that of b at (bx, by), colour and mask.
bool SameBlock(const PicturePtr& a, int ax, int ay, const PicturePtr& b, int bx, int by, int w, int h) {
    // Both blocks must lie inside their pictures, which is why the callers that vary the size
    // assert it first. A block with no width or height counts as equal.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (PixelAt(a, ax + x, ay + y) != PixelAt(b, bx + x, by + y) ||
                MaskAt(a, ax + x, ay + y) != MaskAt(b, bx + x, by + y))
                return false;
    return true;
}

// Leaves an enlarged copy, laid over a pale ground that shows the transparent parts, for a person
// to look at; no test depends on it.
void SaveForViewing(const PicturePtr& picture, const QString& name) {
    QImage view(picture->Width(), picture->Height(), QImage::Format_ARGB32);
    view.fill(qRgb(230, 230, 250));
    // The painter is a temporary, so it has finished with the image by the end of this statement,
    // before the image is scaled and saved.
    QPainter(&view).drawImage(0, 0, picture->Composite());
    view.scaled(view.size() * 4).save(testsupport::BuildPath(name));
}

class HwSlicePictureTest : public ::testing::Test {
protected:
    // Writes the picture as name.png and the description as name.slice; answers its path.
    QString Describe(const QString& name, const PicturePtr& picture, const QString& slice) {
        // Without a picture no PNG is written, which is how the tests get a dummy or a description
        // whose picture is missing.
        if (picture)
            kit::SavePNG(_dir.filePath(name + QStringLiteral(".png")), *picture, 0);
        const QString path = _dir.filePath(name + QStringLiteral(".slice"));
        // Opening for writing empties an earlier file, so a test may describe the same name again
        // in a loop. The local file is flushed and closed on return, before the caller reads the
        // path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((QStringLiteral("[Slice]\n") + slice).toUtf8());
        return framework::FolderItem::FromNativePath(path)->URLPath();
    }
    // The name must not have been described in the same test: Describe with "none" would create
    // this very file. Tests do not disturb each other, as each has its own folder.
    QString Missing() const {
        return framework::FolderItem::FromNativePath(_dir.filePath(QStringLiteral("none.slice")))->URLPath();
    }
    // The fixture name.slice beside picture, as name.png.
    QString FromFixture(const QString& name, const PicturePtr& picture) {
        kit::SavePNG(_dir.filePath(name + QStringLiteral(".png")), *picture, 0);
        const QString path = _dir.filePath(name + QStringLiteral(".slice"));
        // QFile::copy does not replace an existing file, so a name can be used only once within a
        // test.
        QFile::copy(testsupport::FixturePath(QStringLiteral("fuzz/") + name + QStringLiteral(".slice")),
                    path);
        return framework::FolderItem::FromNativePath(path)->URLPath();
    }

private:
    // Removed with its contents when the fixture is destroyed, after each test.
    QTemporaryDir _dir;
};

} // namespace

TEST_F(HwSlicePictureTest, CornersStayWholeAtEverySize) {
    PicturePtr source = NinePartPicture(30, 20, 10, 20, 5, 15);
    HwSlicePicture slice(
        Describe(QStringLiteral("nine"), source, QStringLiteral("x1=10\nx2=20\ny1=5\ny2=15\n")), nullptr);
    EXPECT_EQ(slice.width, 30);
    EXPECT_EQ(slice.GetSlice(4)->Width(), 10);
    for (const auto& [w, h] : {std::pair{30, 20}, {64, 48}, {100, 25}}) {
        PicturePtr made = slice.GetPicture(w, h, 0);
        ASSERT_EQ(made->Width(), w);
        ASSERT_EQ(made->Height(), h);
        EXPECT_TRUE(SameBlock(made, 0, 0, source, 0, 0, 10, 5)) << w;
        // A corner is 10 x 5, so at 64 x 48 the right one starts at x 54 and the bottom one at y
        // 43; the stretched parts take columns 10 to 54 and rows 5 to 43.
        EXPECT_TRUE(SameBlock(made, w - 10, 0, source, 20, 0, 10, 5)) << w;
        EXPECT_TRUE(SameBlock(made, 0, h - 5, source, 0, 15, 10, 5)) << w;
        EXPECT_TRUE(SameBlock(made, w - 10, h - 5, source, 20, 15, 10, 5)) << w;
        EXPECT_EQ(MaskAt(made, 0, 0), kWhite);
        EXPECT_EQ(PixelAt(made, w / 2, 2), SliceColour(1));
        EXPECT_EQ(PixelAt(made, 2, h / 2), SliceColour(3));
        EXPECT_EQ(PixelAt(made, w / 2, h / 2), SliceColour(4));
        EXPECT_EQ(MaskAt(made, w / 2, h / 2), kBlack);
        EXPECT_EQ(PixelAt(made, w - 1, h / 2), SliceColour(5));
        EXPECT_EQ(PixelAt(made, w / 2, h - 1), SliceColour(7));
        if (w == 64)
            SaveForViewing(made, QStringLiteral("HwSlicePicture.png"));
    }
    // Just the corners: they meet, nothing else is drawn.
    PicturePtr corners = slice.GetPicture(20, 10, 0);
    EXPECT_TRUE(SameBlock(corners, 10, 5, source, 20, 15, 10, 5));
    // Smaller than the corners: the right and bottom ones cover the others.
    PicturePtr small = slice.GetPicture(8, 4, 0);
    // A 10 x 5 corner set against the right and bottom edges of an 8 x 4 picture starts at (-2,
    // -1), so the pixel at (7, 3) is its own (9, 4).
    EXPECT_EQ(small->Width(), 8);
    EXPECT_EQ(PixelAt(small, 7, 3), SliceColour(8));
    EXPECT_THROW(slice.GetSlice(9), framework::OutOfBoundsException);
}

TEST_F(HwSlicePictureTest, PrintSetAtTheFileResolution) {
    PicturePtr source = NinePartPicture(60, 40, 20, 40, 10, 30);
    HwSlicePicture slice(
        Describe(QStringLiteral("hi"), source,
                 QStringLiteral(
                     "x1=20\nx2=40\ny1=10\ny2=30\ndpi=144\nmarginLeft=8\nmarginTop=5\nmarginRight=7\n")),
        nullptr);
    // The description counts in pixels of the file, the fields in 72 dpi units: at 144 dpi
    // everything is halved, so x1 goes from 20 to 10 and the 60 pixel width to 30.
    EXPECT_EQ(slice.x1, 10);
    EXPECT_EQ(slice.x2, 20);
    EXPECT_EQ(slice.y2, 15);
    EXPECT_EQ(slice.width, 30);
    EXPECT_EQ(slice.marginL, 4);
    EXPECT_EQ(slice.marginR, 3); // 3.5, made whole
    EXPECT_EQ(slice.GetSlice(0)->Width(), 10);
    EXPECT_EQ(slice.GetSlice(0)->Height(), 5);

    PicturePtr print = slice.GetPicture(120, 80, 2);
    // Scale 2 at 72 dpi is the file's own 144 dpi, so the corners come through pixel for pixel at
    // 20 x 10.
    EXPECT_TRUE(SameBlock(print, 0, 0, source, 0, 0, 20, 10));
    EXPECT_TRUE(SameBlock(print, 100, 70, source, 40, 30, 20, 10));
    // At another scale the print set is made to it: at 4 its corners are twice the file's size.
    PicturePtr four = slice.GetPicture(240, 160, 4);
    // Corners are now 40 x 20, and the probes sit three pixels to either side of the joins at x 40
    // and y 20. The last corner starts at (200, 140).
    EXPECT_EQ(PixelAt(four, 37, 17), SliceColour(0));
    EXPECT_EQ(PixelAt(four, 43, 17), SliceColour(1));
    EXPECT_EQ(PixelAt(four, 37, 23), SliceColour(3));
    EXPECT_EQ(PixelAt(four, 203, 143), SliceColour(8));
    PicturePtr screen = slice.GetPicture(60, 40, 1);
    EXPECT_EQ(PixelAt(screen, 2, 2), SliceColour(0));
    EXPECT_EQ(PixelAt(screen, 12, 2), SliceColour(1)); // the corner is 10 wide on screen
    EXPECT_EQ(PixelAt(screen, 55, 38), SliceColour(8));
}

TEST_F(HwSlicePictureTest, ScreenResolutionSharesOneSet) {
    PicturePtr source = NinePartPicture(30, 20, 10, 20, 5, 15);
    // A resolution that is absent, zero or negative counts as 72, so the cut lines are taken as
    // they stand.
    for (const char* dpi : {"", "dpi=72\n", "dpi=0\n", "dpi=-72\n"}) {
        HwSlicePicture slice(
            Describe(QStringLiteral("s"), source,
                     QStringLiteral("x1=10\nx2=20\ny1=5\ny2=15\n") + QString::fromLatin1(dpi)),
            nullptr);
        EXPECT_EQ(slice.dpi, 72) << dpi;
        EXPECT_EQ(slice.x1, 10) << dpi;
        EXPECT_TRUE(SameBlock(slice.GetPicture(50, 30, 1), 0, 0, slice.GetPicture(50, 30, 0), 0, 0, 50, 30))
            << dpi;
        // At 2 the one set is blown up: its corners are twice their size.
        const PicturePtr print = slice.GetPicture(100, 60, 2);
        EXPECT_EQ(PixelAt(print, 17, 8), SliceColour(0)) << dpi;
        EXPECT_EQ(PixelAt(print, 23, 8), SliceColour(1)) << dpi;
        EXPECT_EQ(PixelAt(print, 17, 12), SliceColour(3)) << dpi;
        EXPECT_EQ(PixelAt(print, 83, 52), SliceColour(8)) << dpi;
    }
}

TEST_F(HwSlicePictureTest, UnslicedPictureStretchesWhole) {
    PicturePtr source = NinePartPicture(100, 20, 10, 90, 5, 15);
    HwSlicePicture slice(Describe(QStringLiteral("whole"), source,
                                  QStringLiteral("x1=0\nx2=0\ny1=0\ny2=0\nmarginLeft=10\nmarginRight=10\n")),
                         nullptr);
    // All four cut lines given as 0 mean no cutting: the centre slice is the whole picture and the
    // other eight are null. Leaving the lines out is a different case, with four whole corners.
    EXPECT_TRUE(SameBlock(slice.GetSlice(4), 0, 0, source, 0, 0, 100, 20));
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8})
        EXPECT_EQ(slice.GetSlice(i), nullptr) << i;
    PicturePtr made = slice.GetPicture(200, 40, 0);
    EXPECT_EQ(made->Width(), 200);
    // Everything is doubled, corners included: (100, 20) comes from (50, 10) in the source's
    // centre, and (199, 39) from (99, 19) in its last part.
    EXPECT_EQ(PixelAt(made, 100, 20), SliceColour(4));
    EXPECT_EQ(PixelAt(made, 199, 39), SliceColour(8));

    std::vector<std::int32_t> margins(5, -1);
    slice.GetMargins(margins, 160, 10);
    // The width passed is that of the content between the margins. The source has 100 - 10 - 10 =
    // 80 there, so 160 doubles it and each margin of 10 becomes 20.
    EXPECT_EQ(margins[0], 20);
    EXPECT_EQ(margins[2], 20);
    // Only the first four entries are written; a longer vector keeps its rest, a shorter one
    // throws.
    EXPECT_EQ(margins[4], -1);
    std::vector<std::int32_t> tooFew(3);
    EXPECT_THROW(slice.GetMargins(tooFew, 1, 1), framework::OutOfBoundsException);

    // Margins that fill the whole width would divide by zero: they stay as read.
    HwSlicePicture full(Describe(QStringLiteral("full"), source,
                                 QStringLiteral("x1=0\nx2=0\ny1=0\ny2=0\nmarginLeft=50\nmarginRight=50\n")),
                        nullptr);
    full.GetMargins(margins, 160, 10);
    EXPECT_EQ(margins[0], 50);
    EXPECT_EQ(margins[2], 50);
}

TEST_F(HwSlicePictureTest, CutLinesOnAndBeyondTheEdges) {
    PicturePtr source = NinePartPicture(30, 20, 10, 20, 5, 15);
    // No cut line given: the four corners are each the whole picture.
    HwSlicePicture none(Describe(QStringLiteral("none"), source, QString()), nullptr);
    for (int i : {0, 2, 6, 8})
        EXPECT_TRUE(SameBlock(none.GetSlice(i), 0, 0, source, 0, 0, 30, 20)) << i;
    for (int i : {1, 3, 4, 5, 7})
        EXPECT_EQ(none.GetSlice(i), nullptr) << i;
    PicturePtr four = none.GetPicture(80, 50, 0);
    EXPECT_TRUE(SameBlock(four, 0, 0, source, 0, 0, 30, 20));
    EXPECT_TRUE(SameBlock(four, 50, 0, source, 0, 0, 30, 20));
    EXPECT_TRUE(SameBlock(four, 0, 30, source, 0, 0, 30, 20));
    EXPECT_TRUE(SameBlock(four, 50, 30, source, 0, 0, 30, 20));

    HwSlicePicture leftEdge(
        Describe(QStringLiteral("edge"), source, QStringLiteral("x1=0\nx2=20\ny1=5\ny2=15\n")), nullptr);
    for (int i : {0, 3, 6})
        EXPECT_EQ(leftEdge.GetSlice(i), nullptr) << i;
    // The colour is that of the source's left column, though the centre slice draws it: with x1 at
    // 0 that slice covers source columns 0 to 20.
    EXPECT_EQ(PixelAt(leftEdge.GetPicture(40, 20, 0), 0, 10), SliceColour(3)); // the centre now starts at x 0

    HwSlicePicture crossed(
        Describe(QStringLiteral("x"), source, QStringLiteral("x1=20\nx2=10\ny1=5\ny2=15\n")), nullptr);
    for (int i : {1, 4, 7})
        EXPECT_EQ(crossed.GetSlice(i), nullptr) << i;
    // The right column still runs from x2 to the picture's edge, 30 - 10 = 20, even though x2 lies
    // left of x1.
    EXPECT_EQ(crossed.GetSlice(2)->Width(), 20);

    // Cut lines beyond the picture cut nothing there, and drawing still works.
    HwSlicePicture beyond(
        Describe(QStringLiteral("far"), source, QStringLiteral("x1=50\nx2=-5\ny1=-3\ny2=99\n")), nullptr);
    EXPECT_EQ(beyond.GetPicture(40, 40, 0)->Width(), 40);
    EXPECT_EQ(beyond.GetPicture(40, 40, 2)->Width(), 40);
}

TEST_F(HwSlicePictureTest, DummyHasSizeAndMarginsButNoPicture) {
    HwSlicePicture dummy(
        Describe(QStringLiteral("dummy"), nullptr,
                 QStringLiteral("isDummy=1\ndummyWidth=40\ndummyHeight=20\nmarginLeft=1\nmarginTop=2\n"
                                "marginRight=3\nmarginBottom=4\n")),
        nullptr);
    EXPECT_EQ(dummy.GetPicture(10, 10, 0), nullptr);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(dummy.GetSlice(i), nullptr);
    EXPECT_EQ(dummy.width, 40);
    EXPECT_EQ(dummy.height, 20);
    std::vector<std::int32_t> margins(4);
    dummy.GetMargins(margins, 100, 100);
    // The order is left, top, right, bottom. The size passed in changes nothing here; stretching
    // as for an uncut picture would have multiplied the left margin by 100 / 36.
    EXPECT_EQ(margins, (std::vector<std::int32_t>{1, 2, 3, 4}));
}

TEST_F(HwSlicePictureTest, HueShiftNeedsExactlyThreeNumbers) {
    PicturePtr red = HwPicture::HwNewPicture(4, 4, 32, true, Color::RGB(255, 0, 0), false, kBlack);
    const struct {
        const char* hsv;
        Color want;
    } rows[] = {{"180 0 0", Color::RGB(0, 255, 255)},
                {"180 0", Color::RGB(255, 0, 0)},
                {"180  0 0", Color::RGB(255, 0, 0)},
                {"180 0 0 0", Color::RGB(255, 0, 0)},
                {"120deg x 0", Color::RGB(1, 255, 0)}}; // a third of a turn, in thousandths
    for (const auto& row : rows) {
        HwSlicePicture slice(
            Describe(QStringLiteral("hsv"), red,
                     QStringLiteral("x1=0\nx2=0\ny1=0\ny2=0\nhsv=") + QString::fromLatin1(row.hsv)),
            nullptr);
        EXPECT_EQ(PixelAt(slice.GetSlice(4), 1, 1), row.want) << row.hsv;
    }
}

TEST_F(HwSlicePictureTest, MissingFiles) {
    {
        // Must exist before the slice picture, whose constructor raises the alert.
        AlertRecorder alerts;
        HwSlicePicture missing(Missing(), nullptr);
        EXPECT_EQ(alerts.texts, QStringList{QStringLiteral("HwSlicePicture: File not exists.\nnone.slice")});
        PicturePtr screen = missing.GetPicture(12, 8, 0);
        ASSERT_TRUE(screen);
        EXPECT_EQ(MaskAt(screen, 5, 5), kWhite);
        // At print scale too: a transparent picture, no nil slice or value used.
        PicturePtr print = missing.GetPicture(12, 8, 3);
        ASSERT_TRUE(print);
        EXPECT_EQ(print->Width(), 12);
        // Filled with 9 so that the zeros expected below prove the entries were written.
        std::vector<std::int32_t> margins(4, 9);
        missing.GetMargins(margins, 10, 10);
        EXPECT_EQ(margins, (std::vector<std::int32_t>{0, 0, 0, 0}));
    }
    // A description whose picture is missing cuts a 1 x 1 picture into four corners.
    HwSlicePicture noPicture(Describe(QStringLiteral("nopic"), nullptr, QStringLiteral("file=gone.png\n")),
                             nullptr);
    EXPECT_EQ(noPicture.width, 1);
    for (int i : {0, 2, 6, 8})
        EXPECT_EQ(noPicture.GetSlice(i)->Width(), 1);
    EXPECT_EQ(noPicture.GetPicture(5, 5, 0)->Width(), 5);
}

TEST(HwSlicePictureResourceTest, ShippedSelectionFrameLoadsFromItsResourcePath) {
    AlertRecorder alerts;
    HwSlicePicture frame(QStringLiteral("Resources/System/Control/NodeSelBox.slice"), nullptr);
    EXPECT_TRUE(alerts.texts.isEmpty());
    EXPECT_EQ(frame.width, 30);
    EXPECT_EQ(frame.marginL, 2);
    PicturePtr made = frame.GetPicture(90, 45, 0);
    ASSERT_TRUE(made);
    // The source picture is not at hand here, so the drawn corners are compared with the frame's
    // own slices; in 90 x 45 the last 10 x 10 corner starts at (80, 35).
    EXPECT_TRUE(SameBlock(made, 0, 0, frame.GetSlice(0), 0, 0, 10, 10));
    EXPECT_TRUE(SameBlock(made, 80, 35, frame.GetSlice(8), 0, 0, 10, 10));
}

TEST_F(HwSlicePictureTest, ExtremeNumbersAreBoundedBeforeTheyReachArithmetic) {
    // Cut lines and margins at the ends of the integer range overflowed (UBSan); cut lines of
    // 20000 on a small picture took gigabytes; dpi=1 blew a 40 x 40 picture up 72 times.
    HwSlicePicture slice(FromFixture(QStringLiteral("extreme"), NinePartPicture(40, 40, 10, 30, 10, 30)),
                         nullptr);
    EXPECT_EQ(slice.dpi, 36);
    for (int i = 0; i < 9; ++i) {
        const PicturePtr part = slice.GetSlice(i);
        // At 36 dpi a 40 pixel side becomes 40 * 72 / 36 = 80, so no slice may exceed 80 x 80. A
        // null slice counts as an area of 0.
        EXPECT_LE(part ? part->Width() * part->Height() : 0, 80 * 80) << i;
    }
    std::vector<std::int32_t> margins(4, 0);
    slice.GetMargins(margins, 100, 100);
    for (std::int32_t margin : margins)
        EXPECT_LE(std::abs(margin), 2 * 32767);
    EXPECT_EQ(slice.GetPicture(50, 30, 0)->Width(), 50);
    EXPECT_EQ(slice.GetPicture(50, 30, 2)->Width(), 50);
}
