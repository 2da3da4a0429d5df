#include "framework/Picture.h"

#include "framework/Graphics.h"
#include "framework/RGBSurface.h"

#include <algorithm>

namespace framework {

Picture::Picture(int width, int height, int depth)
    : _depth(depth), _image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
    _image.fill(Qt::white);
}

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::Mask(bool create) {
    if (!_mask && create) {
        _mask = std::make_shared<Picture>(Width(), Height(), 32);
        _mask->_image.fill(Qt::black);
        ++_version;
    }
    return _mask;
}

void Picture::SetMask(std::shared_ptr<Picture> mask) {
    if (mask && (mask->Width() != Width() || mask->Height() != Height())) {
        auto fitted = std::make_shared<Picture>(Width(), Height(), mask->Depth());
        fitted->_image =
            mask->_image.scaled(Width(), Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        mask = fitted;
    }
    _mask = std::move(mask);
    ++_version;
}

Graphics& Picture::GetGraphics() {
    if (!_graphics)
        _graphics = std::make_unique<Graphics>(*this);
    return *_graphics;
}

RGBSurface Picture::GetRGBSurface() {
    return RGBSurface(*this);
}

QImage& Picture::MutableImage() {
    ++_version;
    return _image;
}

QImage Picture::Composite() const {
    if (!_mask)
        return _image;
    if (_compositeVersion == _version && _compositeMask == _mask.get() &&
        _compositeMaskVersion == _mask->_version)
        return _composite;
    // The sizes are read once: QImage's accessors are calls, not inline.
    const int width = Width();
    const int height = Height();
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    const QImage& mask = _mask->_image;
    for (int y = 0; y < height; ++y) {
        const QRgb* colour = reinterpret_cast<const QRgb*>(_image.constScanLine(y));
        const QRgb* grey = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        QRgb* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int alpha = OpacityOfMaskPixel(grey[x]);
            target[x] = qPremultiply(qRgba(qRed(colour[x]), qGreen(colour[x]), qBlue(colour[x]), alpha));
        }
    }
    _composite = out;
    _compositeVersion = _version;
    _compositeMask = _mask.get();
    _compositeMaskVersion = _mask->_version;
    return _composite;
}

QImage Picture::ToImage() const {
    if (!_mask)
        return _image.convertToFormat(QImage::Format_ARGB32);
    const int width = Width();
    const int height = Height();
    QImage out(width, height, QImage::Format_ARGB32);
    const QImage& mask = _mask->_image;
    for (int y = 0; y < height; ++y) {
        const QRgb* colour = reinterpret_cast<const QRgb*>(_image.constScanLine(y));
        const QRgb* grey = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        QRgb* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            target[x] =
                qRgba(qRed(colour[x]), qGreen(colour[x]), qBlue(colour[x]), OpacityOfMaskPixel(grey[x]));
    }
    return out;
}

std::shared_ptr<Picture> Picture::FromImage(const QImage& image, int depth) {
    auto picture = std::make_shared<Picture>(image.width(), image.height(), depth);
    if (image.isNull())
        return picture;
    if (!image.hasAlphaChannel()) {
        picture->_image = image.convertToFormat(QImage::Format_RGB32);
        return picture;
    }
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    auto mask = std::make_shared<Picture>(image.width(), image.height(), 32);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* pixel = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* colour = reinterpret_cast<QRgb*>(picture->_image.scanLine(y));
        QRgb* grey = reinterpret_cast<QRgb*>(mask->_image.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            colour[x] = qRgb(qRed(pixel[x]), qGreen(pixel[x]), qBlue(pixel[x]));
            const int level = 255 - qAlpha(pixel[x]);
            grey[x] = qRgb(level, level, level);
        }
    }
    picture->_mask = mask;
    return picture;
}

PicturePtr NewPicture(int width, int height, int depth) {
    return std::make_shared<Picture>(width, height, depth);
}

} // namespace framework
