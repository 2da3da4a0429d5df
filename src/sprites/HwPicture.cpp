#include "sprites/HwPicture.h"

#include "framework/Base64.h"
#include "framework/ColorHSV.h"
#include "framework/Exceptions.h"
#include "framework/Numbers.h"
#include "framework/RGBSurface.h"
#include "kit/JPEGCodec.h"
#include "kit/PictureConvolution.h"
#include "kit/PictureOps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace HwPicture {

using framework::Color;
using framework::kNaturalSize;
using framework::Picture;

namespace {

constexpr int kMaxBlur = 19;
const Color kBlack = Color::RGB(0, 0, 0);
const Color kWhite = Color::RGB(255, 255, 255);

Picture& Need(const PicturePtr& picture) {
    if (!picture)
        throw framework::NilObjectException(QStringLiteral("Nil picture"));
    return *picture;
}

// Draws the whole source at its natural size at (x, y).
void DrawAt(Picture& target, const Picture& source, int x, int y) {
    target.GetGraphics().DrawPicture(source, x, y);
}

} // namespace

PicturePtr HwNewPicture(std::int32_t width, std::int32_t height, std::int32_t depth, bool fill,
                        const Color& fillColor, bool fillMask, const Color& maskColor) {
    PicturePtr picture =
        depth >= 1 ? kit::NewColorPicture(width, height, depth) : framework::NewPicture(width, height, depth);
    if (fill) {
        auto& g = picture->GetGraphics();
        g.SetForeColor(fillColor);
        g.FillRect(0, 0, picture->Width(), picture->Height());
    }
    if (fillMask) {
        auto& g = picture->Mask()->GetGraphics();
        g.SetForeColor(maskColor);
        g.FillRect(0, 0, picture->Width(), picture->Height());
    }
    return picture;
}

void HwChangeColor(const PicturePtr& picture, const Color& color, std::int32_t mode) {
    Picture& target = Need(picture);
    const int r = color.red, g = color.green, b = color.blue;
    framework::RGBSurface::ChannelMap red{}, green{}, blue{};
    if (mode == 0) {
        if (r + g + b == 0)
            return;
        for (int i = 0; i < 256; ++i) {
            red[i] = std::min(i + r, 255);
            green[i] = std::min(i + g, 255);
            blue[i] = std::min(i + b, 255);
        }
    } else if (mode == 1) {
        if (r + g + b == 765)
            return;
        for (int i = 0; i < 256; ++i) {
            red[i] = std::max(i + r - 255, 0);
            green[i] = std::max(i + g - 255, 0);
            blue[i] = std::max(i + b - 255, 0);
        }
    } else {
        return;
    }
    target.GetRGBSurface().Transform(red, green, blue);
}

void HwBlur(const PicturePtr& picture, std::int32_t count) {
    Picture& target = Need(picture);
    count = std::min(count, kMaxBlur);
    if (count < 1)
        return; // no taps: the convolution would report failure
    PicturePtr work = HwNewPicture(target.Width() + 2 * count, target.Height() + 2 * count, 32, false, kBlack,
                                   false, kBlack);
    work->GetGraphics().SetForeColor(kWhite);
    work->GetGraphics().FillRect(0, 0, work->Width(), work->Height());
    DrawAt(*work, target, count, count);

    kit::PictureConvolution convolution;
    convolution.SetValueCount(count);
    convolution.SetSourcePicture(work);
    for (int i = 0; i < count; ++i) {
        convolution.SetHor(i, 1.0 / count);
        convolution.SetVer(i, 1.0 / count);
    }
    if (!convolution.Run(kit::PictureConvolution::kRed | kit::PictureConvolution::kGreen |
                         kit::PictureConvolution::kBlue))
        return;
    target.GetGraphics().DrawPicture(*convolution.DestinationPicture(), 0, 0, kNaturalSize, kNaturalSize,
                                     count, count);
}

void HwDropShadowPerChannel(const PicturePtr& picture, std::int32_t dx, std::int32_t dy, double opacity,
                            std::int32_t blur) {
    Picture& target = Need(picture);
    PicturePtr plate = HwNewPicture(target.Width(), target.Height(), 1, true, kBlack, false, kBlack);
    DrawAt(*plate->Mask(), *kit::ChangeBrightnessLinear(*target.Mask(), (1 - opacity) * 255), 0, 0);
    if (blur > 0)
        HwBlur(plate->Mask(), blur);

    PicturePtr saved = kit::Clone(target);
    DrawAt(*saved->Mask(), *target.Mask(), 0, 0);

    DrawAt(target, *kit::Invert(*saved->Mask(), 0, 0, saved->Width(), saved->Height()), 0, 0);
    DrawAt(target, *plate, dx, dy);
    DrawAt(target, *saved, 0, 0);
    DrawAt(*target.Mask(), *plate, dx, dy);
}

namespace {

// A channel times a / 255 for the four channels at once, rounded as the painter rounds.
inline QRgb ByteMul(QRgb x, int a) {
    std::uint64_t t =
        ((std::uint64_t(x) | (std::uint64_t(x) << 24)) & 0x00ff00ff00ff00ffULL) * std::uint64_t(a);
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return QRgb(t) | QRgb(t >> 24);
}

// One channel times a / 255, rounded as ByteMul rounds it.
inline int GreyTimes(int grey, int a) {
    const int t = grey * a;
    return (t + (t >> 8) + 0x80) >> 8;
}

// The colour at that opacity, premultiplied as Picture::Premultiplied gives it, without a branch:
// ByteMul rounds each channel as qPremultiply does, and takes 255 times a / 255 to a.
inline QRgb PremultipliedFast(QRgb colour, int opacity) {
    return ByteMul(colour | 0xff000000u, opacity);
}

// The mask's levels when it is grey (red, green and blue alike), each moved by shift; empty
// when it is not grey.
std::vector<std::uint8_t> GreyLevels(const QImage& mask, int shift) {
    const int width = mask.width();
    const int height = mask.height();
    std::vector<std::uint8_t> levels(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        std::uint8_t* out = levels.data() + size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            const int red = qRed(row[x]);
            if (red != qGreen(row[x]) || red != qBlue(row[x]))
                return {};
            out[x] = std::uint8_t(std::clamp(red + shift, 0, 255));
        }
    }
    return levels;
}

// HwBlur on one grey plane: white comes in from beyond the edges.
void BlurGrey(std::vector<std::uint8_t>& levels, int width, int height, int count) {
    count = std::min(count, kMaxBlur);
    if (count < 1)
        return;
    const int paddedWidth = width + 2 * count;
    const int paddedHeight = height + 2 * count;
    std::vector<std::uint8_t> padded(size_t(paddedWidth) * paddedHeight, 255);
    for (int y = 0; y < height; ++y)
        std::copy_n(levels.data() + size_t(y) * width, width,
                    padded.data() + size_t(y + count) * paddedWidth + count);
    kit::BoxBlurGrey(padded, paddedWidth, paddedHeight, count);
    for (int y = 0; y < height; ++y)
        std::copy_n(padded.data() + size_t(y + count) * paddedWidth + count, width,
                    levels.data() + size_t(y) * width);
}

} // namespace

void HwDropShadow(const PicturePtr& picture, std::int32_t dx, std::int32_t dy, double opacity,
                  std::int32_t blur) {
    Picture& target = Need(picture);
    const int width = target.Width();
    const int height = target.Height();
    const QImage& mask = target.Mask()->Image();
    // The shadow's opacity is the mask, lightened and blurred: one grey plane does for the
    // three channels of a grey mask.
    std::vector<std::uint8_t> levels = GreyLevels(mask, int(std::lround((1 - opacity) * 255)));
    if (levels.empty() && width > 0 && height > 0) {
        HwDropShadowPerChannel(picture, dx, dy, opacity, blur);
        return;
    }
    if (blur > 0)
        BlurGrey(levels, width, height, blur);

    // In one pass, as drawing them one after another would blend them: the colour plane becomes
    // the inverted mask, takes the black plate seen through those levels (moved by dx, dy) and
    // then the picture as it was drawn; the mask takes the plate.
    QImage& colour = target.MutableImage();
    QImage& maskOut = target.Mask()->MutableImage();
    for (int y = 0; y < height; ++y) {
        QRgb* colourRow = reinterpret_cast<QRgb*>(colour.scanLine(y));
        QRgb* maskRow = reinterpret_cast<QRgb*>(maskOut.scanLine(y));
        const int plateY = y - dy;
        const std::uint8_t* plateLevels =
            plateY >= 0 && plateY < height ? levels.data() + size_t(plateY) * width : nullptr;
        // The columns that the moved plate covers.
        const int plateBegin = plateLevels ? std::clamp(dx, 0, width) : width;
        const int plateEnd = plateLevels ? std::clamp(width + dx, plateBegin, width) : width;
        // The mask is grey here: its red level is its grey. The picture drawn at opacity 255 - grey
        // over the grey under it lets that grey show by grey / 255; most of a line's picture is
        // clear or opaque, which need no arithmetic.
        const auto blend = [colourRow](int x, int grey, int under) {
            if (grey == 255)
                colourRow[x] = qRgb(under, under, under);
            else if (grey == 0)
                colourRow[x] |= 0xff000000u;
            else
                colourRow[x] =
                    PremultipliedFast(colourRow[x], 255 - grey) + ByteMul(qRgb(under, under, under), grey);
        };
        for (int x = 0; x < plateBegin; ++x) {
            const int grey = qRed(maskRow[x]);
            blend(x, grey, 255 - grey);
        }
        for (int x = plateBegin; x < plateEnd; ++x) {
            // The black plate at opacity 255 - level over grey: the grey times level / 255.
            const int grey = qRed(maskRow[x]);
            const int level = plateLevels[x - dx];
            const int masked = GreyTimes(grey, level);
            maskRow[x] = qRgb(masked, masked, masked);
            blend(x, grey, GreyTimes(255 - grey, level));
        }
        for (int x = plateEnd; x < width; ++x) {
            const int grey = qRed(maskRow[x]);
            blend(x, grey, 255 - grey);
        }
    }
}

void HwShadowUnder(QImage& premultiplied, std::int32_t dx, std::int32_t dy, double opacity,
                   std::int32_t blur) {
    const int width = premultiplied.width();
    const int height = premultiplied.height();
    if (width <= 0 || height <= 0)
        return;
    if (premultiplied.format() != QImage::Format_ARGB32_Premultiplied)
        premultiplied.convertTo(QImage::Format_ARGB32_Premultiplied);
    // The levels HwDropShadow makes of a mask: transparency, lightened by the shadow's opacity.
    const int shift = int(std::lround((1 - opacity) * 255));
    std::vector<std::uint8_t> levels(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        std::uint8_t* out = levels.data() + size_t(y) * width;
        for (int x = 0; x < width; ++x)
            out[x] = std::uint8_t(std::min(255 - qAlpha(row[x]) + shift, 255));
    }
    if (blur > 0)
        BlurGrey(levels, width, height, blur);
    for (int y = 0; y < height; ++y) {
        const int plateY = y - dy;
        if (plateY < 0 || plateY >= height)
            continue;
        QRgb* row = reinterpret_cast<QRgb*>(premultiplied.scanLine(y));
        const std::uint8_t* plate = levels.data() + size_t(plateY) * width;
        const int begin = std::clamp(dx, 0, width);
        const int end = std::clamp(width + dx, begin, width);
        for (int x = begin; x < end; ++x) {
            const int shadow = 255 - plate[x - dx];
            if (shadow == 0)
                continue;
            // Black under the pixel: only its opacity grows.
            const int alpha = qAlpha(row[x]);
            row[x] += QRgb(GreyTimes(shadow, 255 - alpha)) << 24;
        }
    }
}

PicturePtr HwClone(const PicturePtr& picture, double alpha) {
    Picture& source = Need(picture);
    PicturePtr copy = kit::Clone(source);
    if (alpha > 0 && alpha != 1)
        DrawAt(*copy->Mask(), *kit::ChangeBrightnessLinear(*source.Mask(), (1 - alpha) * 255), 0, 0);
    else if (alpha == 1)
        DrawAt(*copy->Mask(), *source.Mask(), 0, 0);
    return copy;
}

namespace {

enum class MaskKind { None, Grey, Colour };

// The rows of the drawn picture, with the colour and mask kinds fixed so that the inner loop
// holds no per-pixel test of them. greyTint maps a grey level to its tinted colour; channelTint
// maps each channel; opacityOfLevel maps a lightened grey mask level to its opacity.
template <bool GreyColour, MaskKind Kind>
void DrawRows(QImage& out, const QImage& colour, const QImage& maskPlane, int opacityUnmasked, int shift,
              const std::array<QRgb, 256>& greyTint, const std::array<std::array<uchar, 256>, 3>& channelTint,
              const std::array<uchar, 256>& opacityOfLevel) {
    const int width = out.width();
    const int height = out.height();
    const auto lighten = [shift](int level) { return std::clamp(level + shift, 0, 255); };
    // Lines and text leave most of a grey mask white: where white shows nothing, the picture
    // starts clear and eight white levels at a time are passed over.
    const bool skipWhite = Kind == MaskKind::Grey && opacityOfLevel[255] == 0;
    if (skipWhite)
        out.fill(0);
    for (int y = 0; y < height; ++y) {
        const uchar* in = colour.constScanLine(y);
        const uchar* levels = Kind != MaskKind::None ? maskPlane.constScanLine(y) : nullptr;
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if constexpr (Kind == MaskKind::Grey) {
                if (skipWhite && x + 8 <= width) {
                    std::uint64_t eight;
                    std::memcpy(&eight, levels + x, sizeof eight);
                    if (eight == ~std::uint64_t(0)) {
                        x += 7;
                        continue;
                    }
                }
            }
            int opacity;
            if constexpr (Kind == MaskKind::None) {
                opacity = opacityUnmasked;
            } else if constexpr (Kind == MaskKind::Grey) {
                opacity = opacityOfLevel[levels[x]];
            } else {
                const QRgb m = reinterpret_cast<const QRgb*>(levels)[x];
                opacity = Picture::OpacityOfMaskPixel(
                    qRgb(lighten(qRed(m)), lighten(qGreen(m)), lighten(qBlue(m))));
            }
            QRgb tinted;
            if constexpr (GreyColour) {
                tinted = greyTint[in[x]];
            } else {
                const QRgb c = reinterpret_cast<const QRgb*>(in)[x];
                tinted = qRgb(channelTint[0][qRed(c)], channelTint[1][qGreen(c)], channelTint[2][qBlue(c)]);
            }
            row[x] = PremultipliedFast(tinted, opacity);
        }
    }
}

} // namespace

QImage HwDrawnImage(const Picture& picture, const Color& foreColor, const Color& backColor, double alpha) {
    // The tints count by their channels, as HwChangeColor reads them.
    const bool tinted = foreColor.red + foreColor.green + foreColor.blue != 0 ||
                        backColor.red + backColor.green + backColor.blue != 765;
    if (alpha == 1 && !tinted)
        return picture.MakeComposite();
    // The two tints as one map a channel: adding the fore colour, then darkening toward the back.
    const auto tintMap = [](int fore, int back) {
        std::array<uchar, 256> map{};
        for (int i = 0; i < 256; ++i)
            map[i] = uchar(std::max(std::min(i + fore, 255) + back - 255, 0));
        return map;
    };
    const std::array<std::array<uchar, 256>, 3> channelTint = {tintMap(foreColor.red, backColor.red),
                                                               tintMap(foreColor.green, backColor.green),
                                                               tintMap(foreColor.blue, backColor.blue)};
    const auto& [red, green, blue] = channelTint;
    std::array<QRgb, 256> greyTint{};
    for (int i = 0; i < 256; ++i)
        greyTint[i] = qRgb(red[i], green[i], blue[i]);
    const int width = picture.Width();
    const int height = picture.Height();
    const QImage& colour = picture.Plane();
    const bool greyColour = picture.IsGrey();
    // A copy at opacity 0 or below carries no mask and shows its colours as they are.
    if (alpha <= 0) {
        QImage out(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            const uchar* in = colour.constScanLine(y);
            QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const QRgb c = greyColour ? qRgb(in[x], in[x], in[x]) : reinterpret_cast<const QRgb*>(in)[x];
                row[x] = qRgb(red[qRed(c)], green[qGreen(c)], blue[qBlue(c)]);
            }
        }
        return out;
    }
    // A lower opacity lightens each channel of the mask; a picture without a mask is opaque.
    const int shift = alpha != 1 ? int(std::lround((1 - alpha) * 255)) : 0;
    std::array<uchar, 256> opacityOfLevel{};
    for (int i = 0; i < 256; ++i)
        opacityOfLevel[i] = uchar(255 - std::clamp(i + shift, 0, 255));
    const framework::PicturePtr mask =
        picture.HasMask() ? const_cast<Picture&>(picture).Mask(false) : nullptr;
    const QImage noMask;
    const QImage& maskPlane = mask ? mask->Plane() : noMask;
    const MaskKind kind = !mask ? MaskKind::None : mask->IsGrey() ? MaskKind::Grey : MaskKind::Colour;
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    const auto draw = [&](auto rows) {
        rows(out, colour, maskPlane, opacityOfLevel[0], shift, greyTint, channelTint, opacityOfLevel);
    };
    switch (kind) {
    case MaskKind::None:
        greyColour ? draw(DrawRows<true, MaskKind::None>) : draw(DrawRows<false, MaskKind::None>);
        break;
    case MaskKind::Grey:
        greyColour ? draw(DrawRows<true, MaskKind::Grey>) : draw(DrawRows<false, MaskKind::Grey>);
        break;
    case MaskKind::Colour:
        greyColour ? draw(DrawRows<true, MaskKind::Colour>) : draw(DrawRows<false, MaskKind::Colour>);
        break;
    }
    return out;
}

PicturePtr HwResize(const PicturePtr& picture, std::int32_t width, std::int32_t height, bool smooth) {
    Picture& source = Need(picture);
    if (width < 1)
        width = source.Width();
    if (height < 1)
        height = source.Height();
    if (!smooth)
        return kit::ScaleImageAndMask(source, width, height, false, 0);
    PicturePtr result = kit::Scaling(source, 1, width, height);
    PicturePtr scaledMask = kit::Scaling(*source.Mask(), 1, width, height);
    kit::CopyPixelFast(*result->Mask(), *scaledMask, 0, 0, 0, 0, width, height);
    return result;
}

PicturePtr HwCrop(const PicturePtr& picture, std::int32_t x, std::int32_t y, std::int32_t width,
                  std::int32_t height, std::int32_t depth) {
    if (width <= 0 || height <= 0)
        return nullptr;
    PicturePtr target = HwNewPicture(width, height, depth, false, kBlack, false, kBlack);
    HwCopyPicture(target, picture, 0, 0, target->Width(), target->Height(), x, y, width, height);
    return target;
}

void HwCopyPicture(const PicturePtr& target, const PicturePtr& source, std::int32_t dx, std::int32_t dy,
                   std::int32_t dw, std::int32_t dh, std::int32_t sx, std::int32_t sy, std::int32_t sw,
                   std::int32_t sh) {
    Picture& to = Need(target);
    Picture& from = Need(source);
    PicturePtr savedMask = HwClone(from.Mask(), 1);
    auto& sourceMask = from.Mask()->GetGraphics();
    sourceMask.SetForeColor(kBlack);
    sourceMask.FillRect(0, 0, from.Width(), from.Height());

    to.GetGraphics().DrawPicture(from, dx, dy, dw, dh, sx, sy, sw, sh);
    to.Mask()->GetGraphics().DrawPicture(*savedMask, dx, dy, dw, dh, sx, sy, sw, sh);

    DrawAt(*from.Mask(), *savedMask, 0, 0);
}

PicturePtr HwChangeBrightness(const PicturePtr& picture, double amount) {
    Picture& source = Need(picture);
    PicturePtr result = kit::ChangeBrightnessLinear(source, amount * 255);
    DrawAt(*result->Mask(), *source.Mask(), 0, 0);
    return result;
}

QString HwPictureToJpegString(const PicturePtr& picture, std::int32_t quality) {
    const int quality255 = framework::ToInt32(quality / 100.0 * 255);
    const QByteArray data = kit::JPEGExport(Need(picture), quality255);
    return QString::fromLatin1(framework::EncodeBase64(data, 0));
}

PicturePtr HwJpegStringToPicture(const QString& text) {
    return kit::JPEGImport(framework::DecodeBase64(text.toLatin1()), true);
}

void HwChangeHSV(const PicturePtr& picture, double hueStep, double saturationStep, double valueStep) {
    Picture& target = Need(picture);
    framework::RGBSurface surface = target.GetRGBSurface();
    for (int y = target.Height() - 1; y >= 0; --y) {
        for (int x = target.Width() - 1; x >= 0; --x) {
            framework::HSVValues hsv = framework::ToHSV(surface.Pixel(x, y));
            if (hueStep != 0)
                hsv.hue = (framework::ToInt32((hueStep + hsv.hue + 10) * 1000) % 1000) / 1000.0;
            if (saturationStep != 0)
                hsv.saturation += saturationStep;
            if (valueStep != 0)
                hsv.value += valueStep;
            surface.SetPixel(x, y, framework::HSV(hsv.hue, hsv.saturation, hsv.value));
        }
    }
}

} // namespace HwPicture
