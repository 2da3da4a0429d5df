/*
 * Round trips small pictures through the JPEG, PNG and TIFF code and renders a PDF page, checking
 * size, colour and mask at chosen pixels. The tests in memory pass byte arrays from export to
 * import, while the file tests work inside a temporary folder removed at their end. Each test also
 * feeds its reader or writer bad input, which has to come back as null or false. ASSERT guards the
 * pointers that later lines dereference, and EXPECT lets the remaining checks run on.
 */
#include "kit/JPEGCodec.h"
#include "kit/PDFPageReader.h"
#include "kit/PNGCodec.h"
#include "kit/PictureOps.h"
#include "kit/TIFFWriter.h"

#include "framework/Graphics.h"
#include "framework/RGBSurface.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using framework::Color;

namespace {

// Left half red, right half blue, with a transparent right column in the mask.
framework::PicturePtr Sample() {
    auto picture = kit::NewColorPicture(16, 8, 32);
    auto& g = picture->GetGraphics();
    g.SetForeColor(Color::RGB(255, 0, 0));
    g.FillRect(0, 0, 8, 8);
    g.SetForeColor(Color::RGB(0, 0, 255));
    g.FillRect(8, 0, 8, 8);
    return picture;
}

// Compares channel by channel, so a failure shows which one is off. The tolerance is inclusive and
// absorbs what lossy coding or rendering changes.
void ExpectNear(const Color& got, const Color& want, int tolerance) {
    EXPECT_NEAR(got.red, want.red, tolerance);
    EXPECT_NEAR(got.green, want.green, tolerance);
    EXPECT_NEAR(got.blue, want.blue, tolerance);
}

} // namespace

TEST(CodecTest, JPEGDataRoundTripAndDamagedData) {
    const QByteArray data = kit::JPEGExport(*Sample(), 255);
    ASSERT_GT(data.size(), 100);
    auto back = kit::JPEGImport(data, true);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 16);
    // Both points lie well away from the colour border at x = 8, where JPEG may blend the halves.
    ExpectNear(back->GetRGBSurface().Pixel(2, 2), Color::RGB(255, 0, 0), 12);
    ExpectNear(back->GetRGBSurface().Pixel(13, 5), Color::RGB(0, 0, 255), 12);

    // Cut short: the rows that were there still come back.
    auto large = kit::NewColorPicture(64, 64, 32);
    // Red and green stay in range because 63 * 4 is 252; only blue needs the remainder. The
    // variation keeps the encoded data long, so that the cut below falls among the pixel data.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            large->GetRGBSurface().SetPixel(x, y, Color::RGB(x * 4, y * 4, (x * y) % 256));
    const QByteArray largeData = kit::JPEGExport(*large, 200);
    auto cut = kit::JPEGImport(largeData.left(largeData.size() * 3 / 4), true);
    ASSERT_TRUE(cut);
    // The height stays the full 64 even though the data ends early. Pixel (8, 2) was set to 8 * 4,
    // 2 * 4 and 8 * 2, and is near the top, ahead of the cut.
    EXPECT_EQ(cut->Height(), 64);
    ExpectNear(cut->GetRGBSurface().Pixel(8, 2), Color::RGB(32, 8, 16), 24);
    EXPECT_FALSE(kit::JPEGImport(QByteArray("not a jpeg at all"), true));
    EXPECT_FALSE(kit::JPEGImport(QByteArray(), true));
}

TEST(CodecTest, PNGCarriesTheMaskAsAlpha) {
    auto picture = Sample();
    // Column 15 is white, column 14 half grey and the rest is left unpainted, so the read back
    // covers both ends of the range and a partial value. PNG is lossless, hence the exact
    // comparisons.
    auto& mask = picture->Mask()->GetGraphics();
    mask.SetForeColor(Color::RGB(255, 255, 255));
    mask.FillRect(15, 0, 1, 8);
    mask.SetForeColor(Color::RGB(128, 128, 128));
    mask.FillRect(14, 0, 1, 8);
    auto back = kit::PNGStringToPicture(kit::PictureToPNGString(*picture, 0), 0);
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->HasMask());
    EXPECT_EQ(back->GetRGBSurface().Pixel(1, 1), Color::RGB(255, 0, 0));
    EXPECT_EQ(back->Mask()->GetRGBSurface().Pixel(15, 3), Color::RGB(255, 255, 255));
    EXPECT_EQ(back->Mask()->GetRGBSurface().Pixel(14, 3), Color::RGB(128, 128, 128));
    EXPECT_EQ(back->Mask()->GetRGBSurface().Pixel(0, 3), Color::RGB(0, 0, 0));
    // Without a mask the PNG has no transparency and reads back without one.
    EXPECT_FALSE(kit::PNGStringToPicture(kit::PictureToPNGString(*Sample(), 0), 0)->HasMask());
    EXPECT_FALSE(kit::PNGStringToPicture(QByteArray("junk"), 0));
}

TEST(CodecTest, PictureFilesWrittenAndRead) {
    QTemporaryDir dir;
    auto picture = Sample();
    picture->Mask()->GetRGBSurface().SetPixel(0, 0, Color::RGB(255, 255, 255));

    const QString png = dir.filePath(QStringLiteral("a.png"));
    ASSERT_TRUE(kit::SavePNG(png, *picture, 0));
    const kit::PNGPicture read = kit::OpenAsPNG(png, 0);
    ASSERT_TRUE(read.Pict);
    EXPECT_EQ(read.Width, 16);
    // Unlike PNGStringToPicture, OpenAsPNG hands the mask back as a picture of its own beside
    // Pict, so Pict itself must have none.
    EXPECT_FALSE(read.Pict->HasMask());
    ASSERT_TRUE(read.Mask);
    EXPECT_EQ(read.Mask->GetRGBSurface().Pixel(0, 0), Color::RGB(255, 255, 255));

    const QString jpeg = dir.filePath(QStringLiteral("a.jpg"));
    ASSERT_TRUE(kit::SaveAsJPEG(jpeg, *picture, 90));
    auto jpegBack = kit::OpenAsJPEG(jpeg);
    ASSERT_TRUE(jpegBack);
    ExpectNear(jpegBack->GetRGBSurface().Pixel(3, 3), Color::RGB(255, 0, 0), 16);

    const QString tiff = dir.filePath(QStringLiteral("a.tif"));
    ASSERT_TRUE(kit::SaveAsTIFF(tiff, *picture, 72, 72, 5));
    // Qt reads the file here, so the check does not depend on the kit's own code.
    QImageReader reader(tiff);
    const QImage tiffImage = reader.read();
    ASSERT_FALSE(tiffImage.isNull());
    EXPECT_EQ(tiffImage.pixel(12, 3), qRgb(0, 0, 255));
    // Qt keeps the resolution as whole dots per metre: 72 dpi is about 2834.6, so the value
    // converted back with 0.0254 metres per inch is rarely exact.
    EXPECT_NEAR(tiffImage.dotsPerMeterX() * 0.0254, 72, 0.5);

    // A folder that does not exist: nothing written, nothing left behind.
    const QString nowhere = dir.filePath(QStringLiteral("missing/a.png"));
    EXPECT_FALSE(kit::SavePNG(nowhere, *picture, 0));
    EXPECT_FALSE(kit::SaveAsJPEG(nowhere, *picture, 90));
    EXPECT_FALSE(kit::SaveAsTIFF(nowhere, *picture, 72, 72, 5));
    EXPECT_FALSE(QFile::exists(nowhere));
    // OpenAsPNG returns a struct, so failure shows as a null Pict; OpenAsJPEG returns a null
    // picture.
    EXPECT_FALSE(kit::OpenAsPNG(nowhere, 0).Pict);
    EXPECT_FALSE(kit::OpenAsJPEG(nowhere));
}

TEST(CodecTest, PDFFirstPageRenderedAtItsCropBox) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    {
        // The inner scope ends the painter first and then the writer, which completes the file
        // before it is opened below. At 72 dots per inch one unit is one point, so without margins
        // the black square covers exactly the left half of the page.
        QPdfWriter writer(path);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(200, 100), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, 100, 100), Qt::black);
    }
    auto reader = kit::PDFPageReader::Open(path);
    ASSERT_TRUE(reader);
    const auto box = reader->CropBox(1);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->width(), 200, 0.01);
    EXPECT_NEAR(box->height(), 100, 0.01);
    // Pages count from 1, so a document of one page has no box for page 2.
    EXPECT_FALSE(reader->CropBox(2));

    // The picture has the size of the crop box, so points map one to one: x = 20 is in the black
    // half and x = 180 on bare paper.
    auto picture = kit::NewColorPicture(200, 100, 32);
    reader->DrawPage(picture->GetGraphics(), *box, 1);
    ExpectNear(picture->GetRGBSurface().Pixel(20, 50), Color::RGB(0, 0, 0), 10);
    ExpectNear(picture->GetRGBSurface().Pixel(180, 50), Color::RGB(255, 255, 255), 10);

    QFile junk(dir.filePath(QStringLiteral("junk.pdf")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a pdf");
    junk.close();
    EXPECT_FALSE(kit::PDFPageReader::Open(junk.fileName()));
}
