#pragma once

#include "framework/Object.h"

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace framework {

class Graphics;
class RGBSurface;

// A picture: a colour plane of Width x Height opaque pixels with a nominal depth in bits, and
// an optional mask, a grey picture of the same size in which black is opaque and white
// transparent. Pictures are shared: make them with NewPicture or FromImage.
class Picture : public Object, public std::enable_shared_from_this<Picture> {
public:
    // Sizes below 0 count as 0. The colour plane starts white, without a mask.
    Picture(int width, int height, int depth);
    ~Picture() override;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    QString ClassName() const override { return QStringLiteral("Picture"); }

    int Width() const { return _image.width(); }
    int Height() const { return _image.height(); }
    int Depth() const { return _depth; }

    // The mask. With create (the framework's Mask(True)) a picture without one gets an opaque,
    // all-black mask, so that asking never changes how the picture looks.
    std::shared_ptr<Picture> Mask(bool create = true);
    bool HasMask() const { return _mask != nullptr; }
    // Replaces the mask (scaled to the picture's size when it differs), or drops it with null.
    void SetMask(std::shared_ptr<Picture> mask);

    // The one drawing surface of the picture; its settings (colour, font) persist between calls.
    Graphics& GetGraphics();
    RGBSurface GetRGBSurface();

    // The colour plane (Format_RGB32). MutableImage marks the picture changed. A plane kept in
    // grey form is widened back to RGB32 by either, with the same pixels.
    const QImage& Image() const;
    QImage& MutableImage();

    // A plane whose pixels are all grey (red, green and blue alike) can be kept in one byte a
    // pixel (Format_Grayscale8) without changing any pixel; PackGrey does so for the colour
    // plane and the mask where they are grey, and answers the bytes saved. Composite (of a
    // picture with a mask), ToImage, Plane and the pixel readers read a packed plane as it is;
    // every other access widens it.
    std::size_t PackGrey();
    bool IsGrey() const { return _image.format() == QImage::Format_Grayscale8; }
    // The plane as it is kept: Format_RGB32, or Format_Grayscale8 when packed.
    const QImage& Plane() const { return _image; }
    // The bytes of the plane and the mask's plane.
    std::size_t Bytes() const;
    // Marks the picture changed after a write through MutableImage's reference.
    void Changed() { ++_version; }
    std::uint64_t Version() const { return _version; }

    // Colour seen through the mask, premultiplied (what drawing the picture puts down); kept
    // for the next draw until the picture or its mask changes.
    QImage Composite() const;
    // The same pixels made afresh and not kept, for a caller that keeps the result itself.
    QImage MakeComposite() const;
    // Colour with the mask as alpha (Format_ARGB32), as picture files store it.
    QImage ToImage() const;
    // A picture of an image's colours; an image with an alpha channel gives a mask.
    static std::shared_ptr<Picture> FromImage(const QImage& image, int depth = 32);

    // The colour at that opacity, premultiplied: qPremultiply, with its two common ends (clear
    // and opaque, which it leaves as they are) taken without the arithmetic.
    static QRgb Premultiplied(QRgb colour, int opacity) {
        if (opacity == 255)
            return colour | 0xff000000u;
        if (opacity == 0)
            return 0;
        return qPremultiply((colour & 0x00ffffffu) | (QRgb(opacity) << 24));
    }

    // The grey level of a mask pixel as an opacity: 255 for black, 0 for white.
    static int OpacityOfMaskPixel(QRgb maskPixel) { return 255 - qGray(maskPixel); }

private:
    int _depth;
    mutable QImage _image; // widened in place by Image() when packed
    std::shared_ptr<Picture> _mask;
    std::unique_ptr<Graphics> _graphics;
    std::uint64_t _version = 0;

    mutable QImage _composite;
    mutable std::uint64_t _compositeVersion = ~std::uint64_t(0);
    mutable const Picture* _compositeMask = nullptr;
    mutable std::uint64_t _compositeMaskVersion = 0;
};

using PicturePtr = std::shared_ptr<Picture>;

// The framework's NewPicture: a white picture of that size and depth.
PicturePtr NewPicture(int width, int height, int depth);

} // namespace framework
