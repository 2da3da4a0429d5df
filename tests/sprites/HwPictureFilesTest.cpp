/*
 * Saves pictures through HwSaveAsPicture and opens them again with HwOpenAsPicture, then compares
 * pixels, masks, sizes and file contents. The fixture gives a test its own temporary folder and a
 * newly initialised file type registry, and its File and Save helpers work on names relative to
 * that folder. Lossless formats are compared exactly and JPEG and PDF within a tolerance. Failed
 * saves are judged by the alerts they raise and by what is left on disk.
 */
#include "sprites/HwPictureFiles.h"

#include "AlertRecorder.h"
#include "TestSupport.h"
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/Graphics.h"
#include "framework/PictureFile.h"
#include "framework/RGBSurface.h"
#include "sprites/HwPicture.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>

using framework::Color;
using framework::PicturePtr;
using namespace HwPicture;

namespace {

const Color kRed = Color::RGB(255, 0, 0);
const Color kBlue = Color::RGB(0, 0, 255);
const Color kWhite = Color::RGB(255, 255, 255);
const Color kBlack = Color::RGB(0, 0, 0);

// 20 x 10: red left half, blue right half; the mask makes the last column transparent.
PicturePtr Sample() {
    // In a mask black is opaque and white is transparent, so the mask starts out fully opaque and
    // just column 19 is cleared.
    PicturePtr picture = HwNewPicture(20, 10, 32, true, kRed, true, kBlack);
    picture->GetGraphics().SetForeColor(kBlue);
    picture->GetGraphics().FillRect(10, 0, 10, 10);
    picture->Mask()->GetGraphics().SetForeColor(kWhite);
    picture->Mask()->GetGraphics().FillRect(19, 0, 1, 10);
    return picture;
}

// Compares channel by channel with some slack, for pictures that went through JPEG compression or
// PDF rendering.
void ExpectNear(const Color& got, const Color& want, int tolerance = 16) {
    EXPECT_NEAR(got.red, want.red, tolerance);
    EXPECT_NEAR(got.green, want.green, tolerance);
    EXPECT_NEAR(got.blue, want.blue, tolerance);
}

// The value of a tag in the first directory of a little-endian TIFF file, or -1.
int TiffTag(const QByteArray& data, int tag) {
    if (!data.startsWith("II"))
        return -1;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    // The header holds the offset of the first directory at byte 4. The directory is a 16-bit
    // entry count followed by 12-byte entries, each with its tag at byte 0 and its value at byte
    // 8.
    const quint32 directory = qFromLittleEndian<quint32>(bytes + 4);
    const quint16 count = qFromLittleEndian<quint16>(bytes + directory);
    for (int i = 0; i < count; ++i) {
        const uchar* entry = bytes + directory + 2 + 12 * i;
        // Reading 16 bits of the value suits tags that hold one short number, such as Compression,
        // because little-endian files put the low bytes first.
        if (qFromLittleEndian<quint16>(entry) == tag)
            return qFromLittleEndian<quint16>(entry + 8);
    }
    return -1;
}

// GoogleTest builds a new fixture object for each test, so _dir is a new folder each time and is
// deleted with its contents afterwards.
class HwPictureFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting before Init as well as in TearDown keeps registrations from passing between
        // tests in either direction.
        HwFileType::ResetRegistry();
        HwFileType::Init();
    }
    void TearDown() override { HwFileType::ResetRegistry(); }

    // An empty name gives the folder itself, which the check for leftover files relies on.
    framework::FolderItemPtr File(const QString& name) const {
        return framework::FolderItem::FromNativePath(_dir.filePath(name));
    }
    void Save(const QString& name, const PicturePtr& picture, const framework::FileTypePtr& type,
              int quality = 90) {
        HwSaveAsPicture(File(name), picture, type, quality);
    }

private:
    QTemporaryDir _dir;
};

} // namespace

TEST_F(HwPictureFilesTest, MissingFilesOpenAsNil) {
    EXPECT_EQ(HwOpenAsPicture(nullptr), nullptr);
    EXPECT_EQ(HwOpenAsPicture(File(QStringLiteral("none.png"))), nullptr);
    // The same junk text goes through several extensions, so a name that promises a picture format
    // must still end in null when the content does not match it.
    for (const char* name : {"junk.png", "junk.jpg", "junk.pdf", "junk.pct", "junk.psd"}) {
        QFile junk(File(QString::fromLatin1(name))->NativePath());
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("this is no picture");
        junk.close();
        EXPECT_EQ(HwOpenAsPicture(File(QString::fromLatin1(name))), nullptr) << name;
    }
}

TEST_F(HwPictureFilesTest, PNGKeepsItsMask) {
    Save(QStringLiteral("a.png"), Sample(), HwFileTypes::ImagePng());
    PicturePtr back = HwOpenAsPicture(File(QStringLiteral("a.png")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Depth(), 32);
    EXPECT_EQ(back->Width(), 20);
    EXPECT_EQ(back->GetRGBSurface().Pixel(2, 2), kRed);
    EXPECT_EQ(back->GetRGBSurface().Pixel(12, 2), kBlue);
    // Checking columns 18 and 19 together pins the mask edge to the exact pixel.
    EXPECT_EQ(back->Mask()->GetRGBSurface().Pixel(19, 5), kWhite);
    EXPECT_EQ(back->Mask()->GetRGBSurface().Pixel(18, 5), kBlack);
}

TEST_F(HwPictureFilesTest, JPEGTakesTheQualityAsGiven) {
    // A busy pattern gives the encoder much detail to drop, so the two qualities differ clearly in
    // file size. A flat colour could compress to nearly the same size at both.
    PicturePtr noisy = HwNewPicture(64, 64, 32, false, kBlack, false, kBlack);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            noisy->GetRGBSurface().SetPixel(x, y, Color::RGB((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
    Save(QStringLiteral("fine.jpg"), noisy, HwFileTypes::ImageJpeg(), 90);
    Save(QStringLiteral("rough.jpg"), noisy, HwFileTypes::ImageJpeg(), 10);
    EXPECT_GT(QFile(File(QStringLiteral("fine.jpg"))->NativePath()).size(),
              QFile(File(QStringLiteral("rough.jpg"))->NativePath()).size());
    Save(QStringLiteral("a.jpg"), Sample(), HwFileTypes::ImageJpeg(), 100);
    PicturePtr back = HwOpenAsPicture(File(QStringLiteral("a.jpg")));
    ASSERT_TRUE(back);
    // The samples stay a few pixels away from the colour change at x = 10, where JPEG compression
    // mixes red and blue.
    ExpectNear(back->GetRGBSurface().Pixel(3, 5), kRed);
    ExpectNear(back->GetRGBSurface().Pixel(14, 5), kBlue);
}

TEST_F(HwPictureFilesTest, TIFFIsLZWAt72DotsPerInch) {
    Save(QStringLiteral("a.tif"), Sample(), HwFileTypes::ImageTiff());
    QFile file(File(QStringLiteral("a.tif"))->NativePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(TiffTag(file.readAll(), 259), 5); // Compression: LZW
    PicturePtr back = HwOpenAsPicture(File(QStringLiteral("a.tif")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetRGBSurface().Pixel(12, 2), kBlue);
    // Qt stores whole dots per metre and an inch is 0.0254 m: 72 dpi is about 2834.6, kept as a
    // whole number such as 2835, hence the tolerance.
    EXPECT_NEAR(back->Image().dotsPerMeterX() * 0.0254, 72, 0.5);
}

TEST_F(HwPictureFilesTest, BMPWithThePictureWriter) {
    AlertRecorder alerts;
    Save(QStringLiteral("a.bmp"), Sample(), HwFileTypes::ImageBmp());
    EXPECT_TRUE(alerts.texts.isEmpty());
    PicturePtr back = HwOpenAsPicture(File(QStringLiteral("a.bmp")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetRGBSurface().Pixel(2, 2), kRed);
}

TEST_F(HwPictureFilesTest, PDFFirstPageOnWhiteAtOnePixelPerPoint) {
    const QString path = File(QStringLiteral("page.pdf"))->NativePath();
    {
        // The inner block matters: the painter and then the writer are destroyed at its end, which
        // completes the file before it is opened below.
        QPdfWriter writer(path);
        // At 72 dots per inch one painter unit is one point, so the rectangles below are in the
        // same units as the 120 x 80 page.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(120, 80), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, 60, 80), Qt::black);
        // The second page is red all over. Had it been opened instead of the first, both colour
        // checks below would fail.
        writer.newPage();
        painter.fillRect(QRect(0, 0, 120, 80), Qt::red);
    }
    PicturePtr page = HwOpenAsPicture(File(QStringLiteral("page.pdf")));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Width(), 120);
    EXPECT_EQ(page->Height(), 80);
    ExpectNear(page->GetRGBSurface().Pixel(10, 40), kBlack);
    // Nothing was painted on the right half of the page, so white here comes from the ground the
    // page is drawn on.
    ExpectNear(page->GetRGBSurface().Pixel(100, 40), kWhite);
}

TEST_F(HwPictureFilesTest, FailedSavesAlertAndLeaveNoFile) {
    // The alerts are compared as a whole list, so their number and order count too: GIF expects
    // the QuickTime message first and the general one after it.
    const struct {
        const char* name;
        framework::FileTypePtr type;
        const char* file;
        QStringList alerts;
    } rows[] = {
        {"PICT has no writer",
         HwFileTypes::ImagePict(),
         "a.pct",
         {QStringLiteral("Image file could not be saved.\n\nImage/Pict")}},
        {"no QuickTime",
         HwFileTypes::ImageGif(),
         "a.gif",
         {QStringLiteral("Quicktime must be installed to export 'Image/Gif'."),
          QStringLiteral("Image file could not be saved.\n\nImage/Gif")}},
        {"missing folder",
         HwFileTypes::ImagePng(),
         "missing/a.png",
         {QStringLiteral("Image file could not be saved.\n\nImage/Png")}},
        {"missing folder, JPEG",
         HwFileTypes::ImageJpeg(),
         "missing/a.jpg",
         {QStringLiteral("Image file could not be saved.\n\nImage/Jpeg")}},
        {"missing folder, TIFF",
         HwFileTypes::ImageTiff(),
         "missing/a.tif",
         {QStringLiteral("Image file could not be saved.\n\nImage/Tiff")}},
        {"missing folder, BMP",
         HwFileTypes::ImageBmp(),
         "missing/a.bmp",
         {QStringLiteral("Image file could not be saved.\n\nImage/Bmp")}},
    };
    for (const auto& row : rows) {
        // A recorder made anew for each row keeps the alerts of earlier rows out of the
        // comparison.
        AlertRecorder alerts;
        Save(QString::fromLatin1(row.file), Sample(), row.type);
        EXPECT_EQ(alerts.texts, row.alerts) << row.name;
        EXPECT_FALSE(File(QString::fromLatin1(row.file))->Exists()) << row.name;
    }
    // Looks at the whole folder, so a partly written file under some other name would be noticed
    // as well.
    EXPECT_TRUE(QDir(File(QString())->NativePath()).entryList(QDir::Files).isEmpty());
}

TEST_F(HwPictureFilesTest, AFailedSaveKeepsThePreviousFile) {
    Save(QStringLiteral("keep.png"), Sample(), HwFileTypes::ImagePng());
    const qint64 size = QFile(File(QStringLiteral("keep.png"))->NativePath()).size();
    AlertRecorder alerts;
    // An empty picture cannot be encoded: the old file stays whole.
    Save(QStringLiteral("keep.png"), HwNewPicture(0, 0, 32, false, kBlack, false, kBlack),
         HwFileTypes::ImagePng());
    EXPECT_EQ(alerts.texts.size(), 1);
    EXPECT_EQ(QFile(File(QStringLiteral("keep.png"))->NativePath()).size(), size);
    // A nil file throws here, unlike in HwPDF_ImageToPdfFile, which takes one silently.
    EXPECT_THROW(HwSaveAsPicture(nullptr, Sample(), HwFileTypes::ImagePng(), 90),
                 framework::NilObjectException);
}

TEST_F(HwPictureFilesTest, HostilePictureFilesAreRefusedOrScaledNeverAllocatedWhole) {
    QTemporaryDir dir;
    const auto fixture = [](const char* name) {
        return framework::FolderItem::FromNativePath(testsupport::FixturePath(QLatin1String(name)));
    };
    // A PDF page of 14400 x 14400 points took 1.85 GB; it is drawn at the largest picture size.
    const PicturePtr page = HwOpenAsPicture(fixture("fuzz/huge-page.pdf"));
    ASSERT_NE(page, nullptr);
    EXPECT_LE(qint64(page->Width()) * page->Height(), framework::PictureFile::kMaxPicturePixels);
    // The page is square, so scaling it down must keep the sides equal, give or take a pixel of
    // rounding.
    EXPECT_NEAR(page->Width(), page->Height(), 1);
    // A PNG header claiming 100000 x 100000 pixels is refused before decoding.
    EXPECT_EQ(HwOpenAsPicture(fixture("fuzz/huge-header.png")), nullptr);
    // A picture name that is a link to a device, or a FIFO, is no picture (the reads never
    // ended or never began).
    const QString zero = dir.filePath(QStringLiteral("zero.png"));
    // QFile::link takes the target first and the new link's name second. Reading /dev/zero never
    // reaches an end of file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString fifo = dir.filePath(QStringLiteral("fifo.jpg"));
    // Opening a FIFO for reading normally blocks until something opens it for writing, which
    // nothing here does, so a regression would show as a hanging test.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    for (const QString& path : {zero, fifo, dir.filePath(QStringLiteral("link.pdf"))}) {
        // The first pass creates the link to the FIFO, and the later calls fail because the name
        // exists. The unused result is harmless, as the link is needed in the third pass.
        QFile::link(fifo, dir.filePath(QStringLiteral("link.pdf")));
        EXPECT_EQ(HwOpenAsPicture(framework::FolderItem::FromNativePath(path)), nullptr)
            << path.toStdString();
    }
}
