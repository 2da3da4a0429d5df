/*
 * Embeds a picture and draws it on a page. Event_AddObjects finds or creates the XObject for the
 * picture and remembers it in mXObject; Event_GetPDFCode later draws that XObject by its position
 * in the resources. The XObject in turn asks _ImageData for the samples when its own code is
 * written, so the picture has to stay in place until then.
 */
#include "pdf/PDFPictureImage.h"

#include "framework/Picture.h"
#include "pdf/PDFDocumentException.h"
#include "pdf/PDFImageXObject.h"
#include "pdf/PDFResourcesDictionary.h"
#include "pdf/PDFUtil.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>

namespace {

// JPEG quality of embedded pictures, as the picture writer's default.
constexpr int kJPEGQuality = 80;

// QImage pads rows to a multiple of four bytes, so each row is copied without its padding: at
// width 5 a row takes 16 bytes, of which 15 are samples.
QByteArray RawSamples(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const qsizetype rowBytes = qsizetype(rgb.width()) * 3;
    QByteArray data;
    data.reserve(rowBytes * rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        data.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rowBytes);
    return data;
}

QByteArray JPEGFile(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJPEGQuality);
    if (image.isNull() || !writer.write(image))
        throw PDFDocumentException(
            QStringLiteral("The picture could not be encoded as JPEG: %1").arg(writer.errorString()), 10);
    return data;
}

} // namespace

PDFPictureImage::PDFPictureImage(std::shared_ptr<framework::Picture> picture, double left, double top,
                                 double displayWidth, double displayHeight)
    : Image(std::move(picture)) {
    SetLeft(left);
    SetTop(top);
    SetDisplayWidth(displayWidth);
    SetDisplayHeight(displayHeight);
    SetImageFormat(kRawSamples);
}

// Width and height fall back separately, without keeping proportions: a 100 x 50 picture with
// display size 200 x 0 is drawn 200 x 50.
double PDFPictureImage::GetWidth() const {
    if (DisplayWidth() > 0 || !Image)
        return DisplayWidth();
    return Image->Width();
}

double PDFPictureImage::GetHeight() const {
    if (DisplayHeight() > 0 || !Image)
        return DisplayHeight();
    return Image->Height();
}

// The format is checked before the picture, so an unknown format throws even when there is no
// picture.
QByteArray PDFPictureImage::_ImageData() const {
    if (ImageFormat() != kRawSamples && ImageFormat() != kJPEG)
        throw PDFDocumentException(QStringLiteral("Invalid image format %1.").arg(ImageFormat()), 9);
    if (!Image)
        return {};
    return ImageFormat() == kJPEG ? JPEGFile(Image->Image()) : RawSamples(Image->Image());
}

// Position is not compared, so a picture placed twice at one display size can share an XObject.
// Pictures are equal only as the same shared object; pixels are not compared.
bool PDFPictureImage::_Matches(const PDFImage& other) const {
    const auto* picture = dynamic_cast<const PDFPictureImage*>(&other);
    return picture && picture->DisplayWidth() == DisplayWidth() &&
           picture->DisplayHeight() == DisplayHeight() && picture->Image == Image;
}

void PDFPictureImage::Event_AddObjects(PDFObjectArray& objects, PDFResourcesDictionary& resources, bool) {
    if (!Image)
        return;
    // The candidate serves for the comparison first and joins the objects only when nothing
    // matches, so shared samples are written once.
    auto candidate = std::make_shared<PDFImageXObject>(shared_from_this(), Image->Width(), Image->Height());
    const auto match = std::find_if(resources.XObjects.begin(), resources.XObjects.end(),
                                    [&](const auto& xobject) { return candidate->Matches(*xobject); });
    if (match != resources.XObjects.end()) {
        mXObject = *match;
        return;
    }
    candidate->_AddObjects(objects, nullptr);
    resources.XObjects.push_back(candidate);
    mXObject = candidate;
}

QByteArray PDFPictureImage::Event_GetPDFCode(const std::vector<std::shared_ptr<PDFXObject>>& xobjects,
                                             double visibleHeight, PDFGraphicsState&) {
    if (!Image)
        return {};
    // The index must equal the position by which PDFResourcesDictionary names the entry, so
    // Event_AddObjects has to run first.
    const auto index = std::find(xobjects.begin(), xobjects.end(), mXObject) - xobjects.begin();
    const double width = GetWidth();
    const double height = GetHeight();
    // PDF draws an image into the unit square, which the size stretches to width x height. The
    // position is the lower left corner: top 10 and height 50 on a visible height of 800 put it at
    // y = 740.
    const QByteArray transform = PDFUtil::GetTransformCode(
        PDFVector(Left(), Top() + height), visibleHeight, Rotation(),
        PointOfRotation() ? PointOfRotation() : GetCenterPoint(), Scale() ? Scale() : PDFVector(1, 1),
        PointOfScale() ? PointOfScale() : GetTopLeftPoint(), PDFVector(width, height));
    return "q " + transform + "/XObj" + PDFUtil::FStr(double(index), 3) + " Do Q" + PDFUtil::kLF;
}
