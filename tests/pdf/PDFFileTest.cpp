/*
 * Saves PDF files to disk and judges them with tools outside the program: qpdf checks the syntax,
 * and the Poppler commands report the page size, list the images and render the page. The rendered
 * pixels are compared with the colours of the picture that went in, so the whole path from picture
 * to page is covered. A second test makes saves fail and looks at what is left on disk. The tools
 * are started by bare name, so they have to be on the program search path.
 */
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPictureImage.h"

#include "TestSupport.h"
#include "framework/FolderItem.h"
#include "framework/Picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Waits up to 60 seconds for the tool, then gives its standard output followed by its error
// output, so a failed check can print both.
QString RunTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// Four quadrants: red, green, blue and white.
framework::PicturePtr Quadrants(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    // The right and lower parts take what the halving leaves, so an odd size has no unpainted
    // strip: a width of 5 is split into 2 and 3.
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::white);
    painter.end();
    return framework::Picture::FromImage(image);
}

// JPEG does not keep colours exactly, so each channel may be off by up to 39.
bool Near(QRgb a, QColor b) {
    return std::abs(qRed(a) - b.red()) < 40 && std::abs(qGreen(a) - b.green()) < 40 &&
           std::abs(qBlue(a) - b.blue()) < 40;
}

} // namespace

// The writer's file as other readers see it: a valid file, the page size, one JPEG image, and
// the picture's pixels on the page.
TEST(PDFFileTest, AOnePagePictureFileIsReadByQpdfAndPoppler) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.pdf"));
    PDFDocument document;
    const auto page = std::make_shared<PDFPage>(612, 792, 0, 0, 0, 0);
    const auto image = std::make_shared<PDFPictureImage>(Quadrants(400, 300), 0, 0, 200, 150);
    image->SetImageFormat(PDFImage::kJPEG);
    // Replaces the 612 x 792 given above, so the page is just as large as the displayed picture:
    // 400 x 300 pixels on 200 x 150 points.
    page->SetPhysicalWidth(200);
    page->SetPhysicalHeight(150);
    page->Append(image);
    document.AppendPage(page);
    ASSERT_TRUE(document.SavePDF(framework::FolderItem(path)));
    QFile::copy(path, testsupport::BuildPath(QStringLiteral("pdf-writer-page.pdf")));

    int qpdf = -1;
    const QString check = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &qpdf);
    EXPECT_EQ(qpdf, 0) << check.toStdString();
    EXPECT_TRUE(check.contains(QStringLiteral("No syntax or stream encoding errors"))) << check.toStdString();

    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+200 x 150 pts"))))
        << info.toStdString();

    const QString images = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    const QStringList rows = images.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The list has two heading lines and then a line per image, so three rows mean exactly one
    // image.
    ASSERT_EQ(rows.size(), 3) << images.toStdString();
    EXPECT_TRUE(rows[2].contains(QStringLiteral("400   300  rgb     3   8  jpeg"))) << rows[2].toStdString();

    const QString prefix = folder.filePath(QStringLiteral("page"));
    // At 72 dots per inch a point becomes one pixel, and -singlefile keeps a page number out of
    // the file name read below.
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), path, prefix});
    const QImage shown(prefix + QStringLiteral(".png"));
    ASSERT_EQ(shown.size(), QSize(200, 150));
    // Samples near the middle of each quadrant, away from blurred edges. Red at the top left also
    // shows that the picture is not upside down.
    EXPECT_TRUE(Near(shown.pixel(50, 37), Qt::red));
    EXPECT_TRUE(Near(shown.pixel(150, 37), Qt::green));
    EXPECT_TRUE(Near(shown.pixel(50, 112), Qt::blue));
    EXPECT_TRUE(Near(shown.pixel(150, 112), Qt::white));
}

TEST(PDFFileTest, AFailedSaveLeavesThePreviousFile) {
    QTemporaryDir folder;
    PDFDocument document;
    EXPECT_FALSE(document.SavePDF(framework::FolderItem(folder.filePath(QStringLiteral("missing/x.pdf")))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("missing/x.pdf"))));

    const QString path = folder.filePath(QStringLiteral("old.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    // Closing flushes the three bytes to disk before the save is tried on the same path.
    old.close();
    PDFDocument broken;
    const auto page = std::make_shared<PDFPage>(10, 10, 0, 0, 0, 0);
    const auto image = std::make_shared<PDFPictureImage>(framework::NewPicture(2, 2, 32), 0, 0, 0, 0);
    // The picture itself is valid; the format number is what makes this save fail.
    image->SetImageFormat(7);
    page->Append(image);
    broken.AppendPage(page);
    EXPECT_FALSE(broken.SavePDF(framework::FolderItem(path)));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}
