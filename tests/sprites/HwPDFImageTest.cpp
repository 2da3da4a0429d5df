/*
 * Saves blank pictures as PDF files in temporary folders and reads the page size back with the
 * external pdfinfo tool. That tool must be on the path, or PageSize returns an empty string and
 * the size checks fail. Failures to save are observed through the alerts that AlertRecorder
 * collects.
 */
#include "sprites/HwPDFImage.h"

#include "AlertRecorder.h"
#include "framework/FolderItem.h"
#include "framework/Picture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the text after the ten characters of "Page size:", or an empty string when pdfinfo
// prints no such line.
QString PageSize(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(60000);
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Page size:")))
            return line.mid(10).trimmed();
    }
    return {};
}

} // namespace

TEST(HwPDFImageTest, ThePageIsThePictureDividedByTheScales) {
    QTemporaryDir folder;
    struct Row {
        int width, height;
        double scale;
        const char* pageSize;
    };
    // The width also names the file, so it must differ from row to row. 1001 / 2 = 500.5 shows
    // that a page size is not rounded to whole points.
    const Row rows[] = {
        {1000, 500, 2, "500 x 250 pts"},
        {40, 30, 1, "40 x 30 pts"},
        {1001, 20, 2, "500.5 x 10 pts"},
    };
    for (const Row& row : rows) {
        const QString path = folder.filePath(QStringLiteral("%1.pdf").arg(row.width));
        HwQlLib0805::HwPDF_ImageToPdfFile(framework::NewPicture(row.width, row.height, 32),
                                          framework::FolderItem::FromNativePath(path), row.scale, row.scale);
        EXPECT_EQ(PageSize(path), QLatin1String(row.pageSize)) << row.width;
    }
}

TEST(HwPDFImageTest, ANilFileWritesNothingAndAFailedSaveSaysWhere) {
    AlertRecorder alerts;
    HwQlLib0805::HwPDF_ImageToPdfFile(framework::NewPicture(4, 4, 32), nullptr, 2, 2);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("no-such-folder/map.pdf"));
    HwQlLib0805::HwPDF_ImageToPdfFile(framework::NewPicture(4, 4, 32),
                                      std::make_shared<framework::FolderItem>(path), 2, 2);
    // Both calls ran under this recorder, so a single alert means that the nil file raised none.
    ASSERT_EQ(alerts.texts.size(), 1);
    EXPECT_EQ(alerts.texts[0],
              QStringLiteral("An error occurred while saving the PDF\n\nCould not save the PDF to ") + path +
                  QStringLiteral(". Maybe the file is open?"));
    EXPECT_FALSE(QFile::exists(path));
}
