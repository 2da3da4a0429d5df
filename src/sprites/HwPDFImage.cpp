/*
 * Builds a one-page document in memory around a picture, gives page and image the same size, and
 * saves it, reporting a failed save in a message box.
 */
#include "sprites/HwPDFImage.h"

#include "framework/Exceptions.h"
#include "framework/MessageDialog.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPictureImage.h"

namespace HwQlLib0805 {

void HwPDF_ImageToPdfFile(const framework::PicturePtr& picture, const framework::FolderItemPtr& file,
                          double xScale, double yScale) {
    // Tested before the picture, so a nil file returns quietly even when the picture is nil too.
    if (!file)
        return;
    framework::CheckNotNil(picture, "picture");
    PDFDocument document;
    const auto page = std::make_shared<PDFPage>(612, 792, 0, 0, 0, 0);
    document.AppendPage(page);
    const auto image = std::make_shared<PDFPictureImage>(nullptr, 0, 0, 0, 0);
    image->Image = picture;
    image->SetLeft(0);
    image->SetTop(0);
    // A picture 1200 pixels wide with xScale 2 gives a width of 600, which replaces the 612 the
    // page was made with.
    const double width = picture->Width() / xScale;
    const double height = picture->Height() / yScale;
    image->SetDisplayWidth(width);
    image->SetDisplayHeight(height);
    page->SetPhysicalWidth(width);
    page->SetPhysicalHeight(height);
    image->SetImageFormat(PDFImage::kJPEG);
    page->Append(image);
    if (!document.SavePDF(*file)) {
        framework::MsgBox(
            QStringLiteral("An error occurred while saving the PDF\n\nCould not save the PDF to ") +
            file->AbsolutePath() + QStringLiteral(". Maybe the file is open?"));
    }
}

} // namespace HwQlLib0805
