/*
 * Compares the bytes that the writer generates in memory with the PDF code expected for small
 * documents. Most tests build a document, pass it through FileOf, which fixes the dates, and then
 * look for a piece of the file or pick single lines by index. Object numbers follow the order in
 * which the parts are added, so an added or reordered object shifts the references, offsets and
 * line indexes expected here. The last two tests leave the document out and drive the
 * cross-reference table by hand. There an object has to generate its code at an offset before the
 * table can list that offset.
 */
#include "pdf/PDFContentStream.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFDocumentCatalogObject.h"
#include "pdf/PDFDocumentCrossReferenceTable.h"
#include "pdf/PDFDocumentException.h"
#include "pdf/PDFDocumentHeader.h"
#include "pdf/PDFDocumentOutlineNode.h"
#include "pdf/PDFDocumentPagesObject.h"
#include "pdf/PDFDocumentWriter.h"
#include "pdf/PDFImageXObject.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPictureImage.h"
#include "pdf/PDFResourcesDictionary.h"

#include "framework/Exceptions.h"
#include "framework/Picture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The document's whole file with the moment of the write replaced by a fixed one.
QByteArray FileOf(PDFDocument& document) {
    // Latin-1 maps each byte to one character and back, so binary bytes survive the replacement.
    // The fixed date is 13 bytes shorter than a real one, while the offsets in the file still
    // count the real length.
    QByteArray code = document.GeneratePDFCode();
    static const QRegularExpression moment(QStringLiteral("\\(D:\\d{14}\\)"));
    return QString::fromLatin1(code).replace(moment, QStringLiteral("(D:T)")).toLatin1();
}

QList<QByteArray> Lines(const QByteArray& code) {
    return code.split('\n');
}

} // namespace

// Each offset is the sum of the lengths before it: 15 bytes of header, 49 of catalog and 53 of
// pages give 15, 64 and 117. The table then starts at 117 + 82 = 199.
TEST(PDFObjectsTest, AnEmptyDocumentIsHeaderCatalogPagesInfoTableAndTrailer) {
    PDFDocument document;
    const QByteArray file = FileOf(document);
    const QByteArray expected = QByteArray("%PDF-1.5\n%\x82\x9D\xF3\xC7\n", 15) +
                                "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                                "2 0 obj << /Type /Pages /Kids [ ] /Count 0 >> endobj\n"
                                "3 0 obj << /CreationDate (D:T) /ModDate (D:T) >> endobj\n"
                                "xref\n0 4\n"
                                "0000000000 65535 f \n"
                                "0000000015 00000 n \n"
                                "0000000064 00000 n \n"
                                "0000000117 00000 n \n"
                                "trailer\n<< /Size 4 /Root 1 0 R /Info 3 0 R >>\nstartxref\n199\n%%EOF";
    // The information object is 82 bytes long with its real 14-digit dates.
    EXPECT_EQ(file, expected);
}

TEST(PDFObjectsTest, WritesEachInformationTextInItsFixedOrder) {
    PDFDocument document;
    document.CreatorApp = QStringLiteral("C");
    document.Keywords = QStringLiteral("K");
    document.Title = QStringLiteral("T");
    const QByteArray file = FileOf(document);
    // A text is written as UTF-16 with a byte order mark, so a plain letter gets a zero byte in
    // front. The length 3 is needed because a C string would end at that zero.
    const auto u = [](char c) { return QByteArray("\xFE\xFF\x00", 3) + c; };
    EXPECT_TRUE(file.contains("/ModDate (D:T) /Title (" + u('T') + ") /Keywords (" + u('K') + ") /Creator (" +
                              u('C') + ") /Producer (" + u('C') + ") >> endobj\n"))
        << "an empty producer takes the creator";
    EXPECT_TRUE(file.contains("1 0 obj << /Type /Catalog /Pages 2 0 R /Outlines 3 0 R >> endobj\n"))
        << "the document's title gives the outline root its title";
}

TEST(PDFObjectsTest, APageWithMarginsTranslatesAndClipsItsContent) {
    // The margins come in the order left, right, top, bottom: 612 - 36 - 36 = 540 and 792 - 72 -
    // 72 = 648.
    PDFPage page(612, 792, 36, 36, 72, 72);
    EXPECT_EQ(page.VisibleWidth, 540);
    EXPECT_EQ(page.VisibleHeight, 648);
    // Each setter brings the visible size up to date: 612 - 36 = 576 with only the right margin
    // left, then 300 - 36 = 264.
    page.SetMarginLeft(0);
    EXPECT_EQ(page.VisibleWidth, 576);
    EXPECT_EQ(page.PhysicalWidth(), 612);
    page.SetPhysicalWidth(300);
    EXPECT_EQ(page.VisibleWidth, 264);

    PDFDocument document;
    document.AppendPage(std::make_shared<PDFPage>(612, 792, 36, 36, 72, 72));
    document.AppendPage(std::make_shared<PDFPage>(100, 100, 0, 0, 10, 0));
    const QList<QByteArray> lines = Lines(FileOf(document));
    EXPECT_EQ(lines[2], "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj");
    // Each page adds its resources, its content and then itself, so the two pages are objects 5
    // and 8.
    EXPECT_EQ(lines[3], "2 0 obj << /Type /Pages /Kids [ 5 0 R 8 0 R ] /Count 2 >> endobj");
    EXPECT_EQ(lines[4], "3 0 obj << /ProcSet [ /PDF /Text /ImageB /ImageC /ImageI ] >> endobj");
    // The 36 bytes are the two content lines with their line feeds, 17 + 19. The translation uses
    // the left and bottom margins, as PDF measures from the lower left corner.
    EXPECT_EQ(lines[5], "4 0 obj << /Length 36 >>");
    EXPECT_EQ(lines[7], "1 0 0 1 36 72 cm");
    EXPECT_EQ(lines[8], "0 0 540 648 re W n");
    EXPECT_EQ(lines[9], "endstream");
    EXPECT_EQ(lines[11], "5 0 obj << /Type /Page /Parent 2 0 R /MediaBox [ 0 0 612 792 ] /Contents 4 0 R "
                         "/Resources 3 0 R >> endobj");
    EXPECT_EQ(lines[15], "0 0 100 90 re W n") << "a top margin alone clips without a translation";
}

TEST(PDFObjectsTest, APictureIsOneImageXObjectSharedByItsPlacements) {
    const auto picture = framework::NewPicture(20, 10, 32);
    PDFDocument document;
    const auto page = std::make_shared<PDFPage>(100, 50, 0, 0, 0, 0);
    page->Append(std::make_shared<PDFPictureImage>(picture, 0, 0, 40, 20));
    page->Append(std::make_shared<PDFPictureImage>(picture, 50, 10, 40, 20));
    // The same picture with a display size of 0 gets an image object of its own, XObj1, while the
    // two placements of 40 x 20 share XObj0.
    page->Append(std::make_shared<PDFPictureImage>(picture, 0, 0, 0, 0));
    document.AppendPage(page);
    const QByteArray file = FileOf(document);
    EXPECT_TRUE(
        file.contains("3 0 obj << /ProcSet [ /PDF /Text /ImageB /ImageC /ImageI ] /XObject << /XObj0 4 0 R "
                      "/XObj1 5 0 R >> >> endobj\n"));
    // Without a chosen format the pixels are written raw, three bytes each: 20 * 10 * 3 = 600.
    EXPECT_TRUE(
        file.contains("4 0 obj << /Type /XObject /Subtype /Image /Width 20 /Height 10 /ColorSpace /DeviceRGB "
                      "/BitsPerComponent 8 /Length 600 >>\nstream\n"));
    // Positions are given from the top and written from the bottom: on a page 50 high the lower
    // edges are 50 - 0 - 20 = 30, 50 - 10 - 20 = 20 and 50 - 0 - 10 = 40.
    EXPECT_TRUE(file.contains("stream\nq 40 0 0 20 0 30 cm /XObj0 Do Q\nq 40 0 0 20 50 20 cm /XObj0 Do Q\n"
                              "q 20 0 0 10 0 40 cm /XObj1 Do Q\nendstream\n"))
        << "a display size of 0 is the picture's pixel size";
    EXPECT_EQ(page->Count(), 0) << "a written page has let go of its content";
}

TEST(PDFObjectsTest, AnUnknownImageFormatFailsTheWriteBeforeAnyData) {
    PDFDocument document;
    const auto page = std::make_shared<PDFPage>(10, 10, 0, 0, 0, 0);
    const auto image = std::make_shared<PDFPictureImage>(framework::NewPicture(2, 2, 32), 0, 0, 0, 0);
    image->SetImageFormat(2);
    page->Append(image);
    document.AppendPage(page);
    // The document reports the failure as an empty result, while the image asked directly throws.
    EXPECT_EQ(document.GeneratePDFCode(), QByteArray());
    EXPECT_THROW(image->_ImageData(), PDFDocumentException);
}

TEST(PDFObjectsTest, WritesTheOutlineTreeWithSiblingsCountsAndDestinations) {
    PDFDocument document;
    const auto page = std::make_shared<PDFPage>(612, 792, 0, 0, 0, 0);
    document.AppendPage(page);
    document.Outline->Title = QStringLiteral("T");
    const auto a = std::make_shared<PDFDocumentOutlineNode>(QStringLiteral("A"), page);
    a->PositionOnPage = PDFVector(50, 100);
    document.Outline->Append(a);
    document.Outline->Append(std::make_shared<PDFDocumentOutlineNode>(QStringLiteral("B")));
    // A node is refused as its own child, and the lines below show A still without children.
    EXPECT_THROW(a->Append(a), framework::InvalidArgumentException);

    const QList<QByteArray> lines = Lines(FileOf(document));
    const auto u = [](char c) { return QByteArray("\xFE\xFF\x00", 3) + c; };
    EXPECT_EQ(lines[2], "1 0 obj << /Type /Catalog /Pages 2 0 R /Outlines 3 0 R >> endobj");
    EXPECT_EQ(lines[4], "3 0 obj");
    EXPECT_EQ(lines[5], "<< /Type /Outlines /First 4 0 R /Last 4 0 R >>");
    // The negative count means a closed entry, here with two entries beneath it.
    EXPECT_EQ(lines[8], "<< /Title (" + u('T') + ") /Parent 3 0 R /First 5 0 R /Last 6 0 R /Count -2 >>");
    // The position 100 from the top becomes 792 - 100 = 692, and a zoom of 0 keeps the reader's
    // current one. The page is object 9, written after the outline that refers to it.
    EXPECT_EQ(lines[11],
              "<< /Title (" + u('A') + ") /Parent 4 0 R /Next 6 0 R /Dest [ 9 0 R /XYZ 50 692 0 ]>>");
    // B was made without a page, so it has no destination.
    EXPECT_EQ(lines[14], "<< /Title (" + u('B') + ") /Parent 4 0 R /Prev 5 0 R >>");
    EXPECT_EQ(document.Outline->Count(), 0) << "a written outline has let go of its children";
}

TEST(PDFObjectsTest, TheTableCountsOnlyNumberedObjectsAndRecountsEachTime) {
    PDFObjectArray objects;
    std::make_shared<PDFDocumentHeader>()->_AddObjects(objects, nullptr);
    std::make_shared<PDFContentStream>()->_AddObjects(objects, nullptr);
    const auto table = std::make_shared<PDFDocumentCrossReferenceTable>();
    EXPECT_EQ(table->GetDocumentObjectCount(), 0);
    // The table keeps a pointer to this array, so it also sees objects added later, itself
    // included.
    table->ObjectArray = &objects;
    table->_AddObjects(objects, nullptr);
    objects[1]->_GetPDFCode(15);
    // The header and the table carry no number, which leaves the stream as the one counted object.
    // The size 2 includes the free entry 0.
    EXPECT_EQ(table->_GetPDFCode(100), "xref\n0 2\n0000000000 65535 f \n0000000015 00000 n \n");
    table->_GetPDFCode(100);
    EXPECT_EQ(table->GetDocumentObjectCount(), 1);
}

TEST(PDFObjectsTest, OffsetsBeyondTwoGibibytesAreWrittenInFullAndBeyondTenDigitsRefused) {
    PDFObjectArray objects;
    std::make_shared<PDFDocumentHeader>()->_AddObjects(objects, nullptr);
    std::make_shared<PDFContentStream>()->_AddObjects(objects, nullptr);
    PDFDocumentCrossReferenceTable table;
    table.ObjectArray = &objects;
    // This is above 2147483647, the largest signed 32-bit value, and still fits the ten-digit
    // field. The next offset has eleven digits.
    objects[1]->_GetPDFCode(3'000'000'000LL);
    EXPECT_TRUE(table._GetPDFCode(0).endsWith("3000000000 00000 n \n"));
    objects[1]->_GetPDFCode(10'000'000'000LL);
    EXPECT_THROW(table._GetPDFCode(0), PDFDocumentException);
}
