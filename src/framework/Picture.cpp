/*
 * Keeps a picture as a colour plane with an optional mask, itself a Picture, and joins the two
 * into images with alpha. Each plane is held as RGB32 or, after PackGrey, as one grey byte a
 * pixel; Combined reads either form, while Image and MutableImage widen the plane in place.
 * Changes raise a version number, and Composite compares the versions of picture and mask to
 * decide whether its kept result still holds. Code that writes through a reference from
 * MutableImage later on must call Changed, or Composite may answer old pixels.
 */
#include "framework/Picture.h"

#include "framework/Graphics.h"
#include "framework/RGBSurface.h"

#include <algorithm>

namespace framework {

Picture::Picture(int width, int height, int depth)
    : _depth(depth), _image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
    _image.fill(Qt::white);
}

// Defined here, where Graphics.h is included, because unique_ptr needs the complete type to delete
// it.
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
    // Combined walks both planes by the colour plane's size, so a mask of another size must be
    // fitted first. One of the right size is shared, not copied: later changes to it show in this
    // picture.
    if (mask && (mask->Width() != Width() || mask->Height() != Height())) {
        auto fitted = std::make_shared<Picture>(Width(), Height(), mask->Depth());
        fitted->_image = mask->Image()
                             .scaled(Width(), Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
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

namespace {

// A plane's pixel as RGB32, read from either form.
inline QRgb ColourAt(const uchar* row, bool grey, int x) {
    if (grey) {
        const int level = row[x];
        return qRgb(level, level, level);
    }
    return reinterpret_cast<const QRgb*>(row)[x];
}

// A mask pixel's opacity, read from either form: a grey pixel's level is its own grey value.
inline int OpacityAt(const uchar* row, bool grey, int x) {
    // Both forms agree, since qGray of three equal parts is that level: 55 gives opacity 200
    // either way.
    return grey ? 255 - row[x] : Picture::OpacityOfMaskPixel(reinterpret_cast<const QRgb*>(row)[x]);
}

// A picture made of a colour plane and a mask plane of the same size, pixel by pixel: combine
// takes the colour and the opacity of one pixel. The sizes are read once: QImage's accessors are
// calls, not inline.
template <typename Combine>
QImage Combined(const QImage& colour, bool greyColour, const QImage& mask, bool greyMask,
                QImage::Format format, Combine combine) {
    const int width = colour.width();
    const int height = colour.height();
    QImage out(width, height, format);
    for (int y = 0; y < height; ++y) {
        const uchar* colours = colour.constScanLine(y);
        const uchar* levels = mask.constScanLine(y);
        QRgb* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            target[x] = combine(ColourAt(colours, greyColour, x), OpacityAt(levels, greyMask, x));
    }
    return out;
}

// The plane in one byte a pixel, or a null image when one of its pixels is not grey.
QImage ToGrey(const QImage& plane) {
    const int width = plane.width();
    const int height = plane.height();
    QImage grey(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(plane.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int level = qBlue(row[x]);
            // The whole pixel is compared, so one whose unused top byte is not FF also counts as
            // not grey.
            if (row[x] != qRgb(level, level, level))
                return QImage();
            out[x] = uchar(level);
        }
    }
    // A new QImage starts with a default resolution, so the plane's own is carried over; Widened
    // does the same on the way back.
    grey.setDotsPerMeterX(plane.dotsPerMeterX());
    grey.setDotsPerMeterY(plane.dotsPerMeterY());
    return grey;
}

QImage Widened(const QImage& grey) {
    const int width = grey.width();
    const int height = grey.height();
    QImage plane(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const uchar* row = grey.constScanLine(y);
        QRgb* out = reinterpret_cast<QRgb*>(plane.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = qRgb(row[x], row[x], row[x]);
    }
    plane.setDotsPerMeterX(grey.dotsPerMeterX());
    plane.setDotsPerMeterY(grey.dotsPerMeterY());
    return plane;
}

} // namespace

const QImage& Picture::Image() const {
    // This changes only the stored form, which is why a const method may do it and the version
    // stays: the pixels are the same and a kept composite still holds.
    if (IsGrey())
        _image = Widened(_image);
    return _image;
}

QImage& Picture::MutableImage() {
    // Widening comes first, so that the caller always gets four-byte pixels to write to.
    Image();
    ++_version;
    _composite = QImage(); // out of date from now on
    return _image;
}

std::size_t Picture::PackGrey() {
    std::size_t saved = 0;
    // Versions stay as they are, since no pixel changes. Grey lines are padded to four bytes: a 10
    // x 10 plane goes from 400 bytes to 120, saving 280. An empty plane gives a null image and is
    // passed over.
    for (Picture* plane : {this, _mask.get()}) {
        if (!plane || plane->IsGrey())
            continue;
        QImage grey = ToGrey(plane->_image);
        if (grey.isNull())
            continue;
        saved += std::size_t(plane->_image.sizeInBytes() - grey.sizeInBytes());
        plane->_image = std::move(grey);
    }
    return saved;
}

std::size_t Picture::Bytes() const {
    const std::size_t own = std::size_t(_image.sizeInBytes());
    return _mask ? own + std::size_t(_mask->_image.sizeInBytes()) : own;
}

QImage Picture::Composite() const {
    if (!_mask)
        return Image();
    // Drawing on the mask raises the mask's version, not this picture's, so both are compared.
    // _compositeVersion starts at the highest value, so the first call does not match and builds
    // the image.
    if (_compositeVersion == _version && _compositeMask == _mask.get() &&
        _compositeMaskVersion == _mask->_version)
        return _composite;
    _composite = MakeComposite();
    _compositeVersion = _version;
    _compositeMask = _mask.get();
    _compositeMaskVersion = _mask->_version;
    return _composite;
}

QImage Picture::MakeComposite() const {
    // Widened makes a separate image here, so the packed plane stays packed, unlike after Image().
    if (!_mask)
        return IsGrey() ? Widened(_image) : _image;
    return Combined(_image, IsGrey(), _mask->_image, _mask->IsGrey(), QImage::Format_ARGB32_Premultiplied,
                    [](QRgb c, int opacity) { return Premultiplied(c, opacity); });
}

QImage Picture::ToImage() const {
    if (!_mask)
        return Image().convertToFormat(QImage::Format_ARGB32);
    // The colours are not multiplied by the opacity, so even those under fully transparent pixels
    // are kept.
    return Combined(_image, IsGrey(), _mask->_image, _mask->IsGrey(), QImage::Format_ARGB32,
                    [](QRgb c, int opacity) { return qRgba(qRed(c), qGreen(c), qBlue(c), opacity); });
}

std::shared_ptr<Picture> Picture::FromImage(const QImage& image, int depth) {
    auto picture = std::make_shared<Picture>(image.width(), image.height(), depth);
    if (image.isNull())
        return picture;
    if (!image.hasAlphaChannel()) {
        picture->_image = image.convertToFormat(QImage::Format_RGB32);
        return picture;
    }
    // Converting to ARGB32 first turns premultiplied colours back into plain ones. Alpha is then
    // stored inverted: 200 becomes mask level 55, which ToImage reads back as 200.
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
    // The mask was made in the right size and nothing has been composed yet, so it needs neither
    // the fitting nor the version step of SetMask.
    picture->_mask = mask;
    return picture;
}

PicturePtr NewPicture(int width, int height, int depth) {
    return std::make_shared<Picture>(width, height, depth);
}

} // namespace framework
