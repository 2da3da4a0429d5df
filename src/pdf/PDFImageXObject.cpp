/*
 * Writes a placed image as a PDF image XObject: a dictionary, then a stream of sample bytes. The
 * one image is used through two interfaces, PDFImage for format and samples and, by a cast,
 * PDFPageContentObject for the color space. Matching lets equal images share one XObject.
 */
#include "pdf/PDFImageXObject.h"

#include "framework/Exceptions.h"
#include "pdf/PDFDocumentException.h"
#include "pdf/PDFImage.h"
#include "pdf/PDFPageContentObject.h"
#include "pdf/PDFUtil.h"

PDFImageXObject::PDFImageXObject(std::shared_ptr<PDFImage> image, std::int32_t width, std::int32_t height)
    : mImage(std::move(image)), mWidth(width), mHeight(height) {}

PDFPageContentObject* PDFImageXObject::ContentOfImage() const {
    auto* content = dynamic_cast<PDFPageContentObject*>(mImage.get());
    if (!content)
        throw framework::NilObjectException(QStringLiteral("The image of an XObject is no page content"));
    return content;
}

// Format and color space are checked first, so an unsupported one throws before any samples are
// produced.
QByteArray PDFImageXObject::Event_GetPDFCode() {
    framework::CheckNotNil(mImage, "image");
    const std::int32_t format = mImage->ImageFormat();
    QByteArray filter;
    if (format == PDFImage::kJPEG)
        filter = "/Filter /DCTDecode ";
    else if (format != PDFImage::kRawSamples)
        throw PDFDocumentException(QStringLiteral("Invalid image format %1.").arg(format), 9);
    const std::int32_t colorSpace = ContentOfImage()->ColorSpace();
    QByteArray colorSpaceName;
    if (colorSpace == 0)
        colorSpaceName = "DeviceRGB";
    else
        throw PDFDocumentException(QStringLiteral("Invalid colorspace %1.").arg(colorSpace), 11);
    // Fetched once, since /Length must equal the bytes written; the line feed before "endstream"
    // is not counted.
    const QByteArray data = mImage->_ImageData();
    const QByteArray& lf = PDFUtil::kLF;
    return ObjectNumber() + " 0 obj << /Type /XObject /Subtype /Image /Width " + PDFUtil::FStr(mWidth, 3) +
           " /Height " + PDFUtil::FStr(mHeight, 3) + " /ColorSpace /" + colorSpaceName +
           " /BitsPerComponent 8 " + filter + "/Length " + QByteArray::number(data.size()) + " >>" + lf +
           "stream" + lf + data + lf + "endstream" + lf + "endobj" + lf;
}

// A picture and its XObject own each other, so letting go here breaks the cycle. A second call
// finds no image and returns, where ContentOfImage would throw.
void PDFImageXObject::Event_ClearReferences() {
    if (!mImage)
        return;
    ContentOfImage()->_ClearReferences();
    mImage.reset();
}

bool PDFImageXObject::Event_DoesMatch(const PDFXObject& other) const {
    const auto* image = dynamic_cast<const PDFImageXObject*>(&other);
    if (!image || image->mWidth != mWidth || image->mHeight != mHeight)
        return false;
    // Two objects without an image match if their pixel sizes agree; one with and one without
    // never do.
    if (!mImage || !image->mImage)
        return !mImage && !image->mImage;
    return mImage->_Matches(*image->mImage);
}
