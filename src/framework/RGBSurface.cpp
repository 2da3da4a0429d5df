/*
 * Reads and writes single pixels of a picture's plane, or maps all of them through tables. Reads
 * go through Plane and handle grey and colour rows; writes go through MutableImage and treat its
 * rows as 32-bit QRgb, so they rely on it giving that layout.
 */
#include "framework/RGBSurface.h"

#include "framework/Picture.h"

#include <algorithm>

namespace framework {

Color RGBSurface::Pixel(int x, int y) const {
    const QImage& image = _picture->Plane();
    if (!image.valid(x, y))
        return Color::RGB(0, 0, 0);
    if (_picture->IsGrey()) {
        const int level = image.constScanLine(y)[x];
        return Color::RGB(level, level, level);
    }
    const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    return Color::RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void RGBSurface::SetPixel(int x, int y, const Color& colour) {
    // Tested on Plane first, so that a write outside the picture never calls MutableImage.
    if (!_picture->Plane().valid(x, y))
        return;
    QImage& image = _picture->MutableImage();
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = qRgb(colour.red, colour.green, colour.blue);
}

void RGBSurface::Transform(const ChannelMap& red, const ChannelMap& green, const ChannelMap& blue) {
    // qRgb keeps only the low eight bits of each value: an entry of 300 would come out as 44
    // without the clamp, and becomes 255 with it.
    const auto limit = [](int v) { return std::clamp(v, 0, 255); };
    QImage& image = _picture->MutableImage();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            row[x] = qRgb(limit(red[qRed(p)]), limit(green[qGreen(p)]), limit(blue[qBlue(p)]));
        }
    }
}

} // namespace framework
