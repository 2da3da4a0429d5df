/*
 * Derives pictures from a picture's colour plane by working on a copied or scaled QImage and
 * passing it through one helper that sets the 32-bit RGB layout. The pixel loops treat a scan line
 * as an array of QRgb, so they rely on planes with four bytes per pixel. CopyPixelFast is the
 * exception that writes into a picture it was given, and ScaleImageAndMask the one place where a
 * mask is carried over.
 */
#include "kit/PictureOps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace kit {

using framework::Picture;
using framework::PicturePtr;

namespace {

PicturePtr FromColourPlane(const QImage& image, int depth) {
    auto picture = std::make_shared<Picture>(image.width(), image.height(), depth);
    // An image already in RGB32 is shared here, not copied; QImage detaches on the first write.
    picture->MutableImage() = image.convertToFormat(QImage::Format_RGB32);
    return picture;
}

} // namespace

PicturePtr NewColorPicture(int width, int height, int depth) {
    return std::make_shared<Picture>(width, height, depth);
}

PicturePtr Clone(const Picture& picture) {
    QImage copy = picture.Image().copy();
    return FromColourPlane(copy, picture.Depth());
}

PicturePtr ChangeBrightnessLinear(const Picture& picture, double amount) {
    const int shift = int(std::lround(amount));
    std::array<uchar, 256> map{};
    // The clamp has to come before the narrowing to uchar: with a shift of 40, level 230 gives
    // 270, which is held at 255 and would otherwise wrap to 14.
    for (int i = 0; i < 256; ++i)
        map[i] = uchar(std::clamp(i + shift, 0, 255));
    QImage image = picture.Image().copy();
    const int width = image.width(); // read once: QImage's accessors are calls, not inline
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(map[qRed(row[x])], map[qGreen(row[x])], map[qBlue(row[x])]);
    }
    return FromColourPlane(image, picture.Depth());
}

PicturePtr Invert(const Picture& picture, int left, int top, int width, int height) {
    QImage image = picture.Image().copy();
    // A rectangle that misses the picture gives an empty QRect, whose bottom lies above its top,
    // so the loops below do not run.
    const QRect area = QRect(left, top, width, height).intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            row[x] = qRgb(255 - qRed(row[x]), 255 - qGreen(row[x]), 255 - qBlue(row[x]));
    }
    return FromColourPlane(image, picture.Depth());
}

PicturePtr Scaling(const Picture& picture, int mode, int width, int height) {
    const Qt::TransformationMode how = mode == 1 ? Qt::SmoothTransformation : Qt::FastTransformation;
    const QImage scaled =
        picture.Image().scaled(std::max(width, 1), std::max(height, 1), Qt::IgnoreAspectRatio, how);
    return FromColourPlane(scaled, picture.Depth());
}

PicturePtr ScaleImageAndMask(const Picture& picture, int width, int height, bool antiAlias,
                             int /*yieldTicks*/) {
    const int mode = antiAlias ? 1 : 0;
    PicturePtr result = Scaling(picture, mode, width, height);
    auto& source = const_cast<Picture&>(picture);
    // Mask and colours take the same mode and size, including Scaling's floor of 1, so their
    // pixels keep lining up.
    if (source.HasMask())
        result->SetMask(Scaling(*source.Mask(false), mode, width, height));
    return result;
}

bool CopyPixelFast(Picture& destination, const Picture& source, int destX, int destY, int sourceX,
                   int sourceY, int width, int height) {
    // Clips to the source, then to the destination, then shifts the result back so both rectangles
    // have one size. Ten pixels from sourceX 0 to destX -3 become destination 0 to 6 and source 3
    // to 9.
    QRect from = QRect(sourceX, sourceY, width, height).intersected(source.Image().rect());
    QRect to = from.translated(destX - sourceX, destY - sourceY).intersected(destination.Image().rect());
    from = to.translated(sourceX - destX, sourceY - destY);
    if (to.isEmpty())
        return false;
    const QImage& in = source.Image();
    QImage& out = destination.MutableImage();
    for (int row = 0; row < to.height(); ++row) {
        const QRgb* src = reinterpret_cast<const QRgb*>(in.constScanLine(from.y() + row)) + from.x();
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(to.y() + row)) + to.x();
        std::memcpy(dst, src, sizeof(QRgb) * size_t(to.width()));
    }
    return true;
}

} // namespace kit
