#pragma once

#include "framework/Color.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"

#include <QImage>
#include <QString>
#include <cstdint>

// Picture operations beyond plain drawing: new pictures with a filled plane and mask, tints,
// brightness and colour shifts, blur and drop shadow, copies with an opacity, resizing and
// cropping with the mask carried along, region copies with their mask, and pictures as JPEG
// text. Masks: black opaque, white transparent; asking a picture for its mask makes one.
// A nil picture raises NilObjectException.
namespace HwPicture {

using framework::PicturePtr;

PicturePtr HwNewPicture(std::int32_t width, std::int32_t height, std::int32_t depth, bool fill,
                        const framework::Color& fillColor, bool fillMask, const framework::Color& maskColor);

// Tints the colour plane in place: mode 0 adds the colour (black: no change), mode 1 darkens
// toward it (white: no change). The mask is not touched.
void HwChangeColor(const PicturePtr& picture, const framework::Color& color, std::int32_t mode);

// A box blur of count pixels (at most 19) in place; white comes in from beyond the edges.
void HwBlur(const PicturePtr& picture, std::int32_t count);

// Adds a black shadow of the picture's shape, moved by (dx, dy), under the picture and into its
// mask, inside the picture's bounds.
void HwDropShadow(const PicturePtr& picture, std::int32_t dx, std::int32_t dy, double opacity,
                  std::int32_t blur);

// The shadow HwDropShadow gives a white picture's shape, dropped under the shapes of a
// premultiplied picture in place: their opacity lightened, blurred and moved by (dx, dy), in black
// beneath what the picture holds.
void HwShadowUnder(QImage& premultiplied, std::int32_t dx, std::int32_t dy, double opacity,
                   std::int32_t blur);

// HwDropShadow blurring the three channels of the mask apart; the same result for a grey mask.
void HwDropShadowPerChannel(const PicturePtr& picture, std::int32_t dx, std::int32_t dy, double opacity,
                            std::int32_t blur);

// A copy whose opacity is alpha times the picture's (alpha 1: the same mask; 0 or below: the
// plain copy of the colour plane).
PicturePtr HwClone(const PicturePtr& picture, double alpha);

// The picture as a sprite draws it, in one pass: with its opacity times alpha, tinted by
// foreColor (HwChangeColor mode 0) and backColor (mode 1), seen through its mask and
// premultiplied; the same pixels as those steps one after another give, and the picture is not
// touched. A picture drawn as it is (alpha 1, black and white tints) gives its composite.
QImage HwDrawnImage(const framework::Picture& picture, const framework::Color& foreColor,
                    const framework::Color& backColor, double alpha);

// A resized copy with its mask; a width or height below 1 keeps the picture's own.
PicturePtr HwResize(const PicturePtr& picture, std::int32_t width, std::int32_t height, bool smooth);

// The region as a new picture of the given depth with its mask; nil for an empty size.
PicturePtr HwCrop(const PicturePtr& picture, std::int32_t x, std::int32_t y, std::int32_t width,
                  std::int32_t height, std::int32_t depth);

// Copies a region of the source into the target, the colour and the mask each exactly,
// instead of blending the source's colour through its mask. The source is left as it was.
void HwCopyPicture(const PicturePtr& target, const PicturePtr& source, std::int32_t dx, std::int32_t dy,
                   std::int32_t dw = framework::kNaturalSize, std::int32_t dh = framework::kNaturalSize,
                   std::int32_t sx = 0, std::int32_t sy = 0, std::int32_t sw = framework::kNaturalSize,
                   std::int32_t sh = framework::kNaturalSize);

// A copy moved toward white (positive amount) or black (negative), amount on the scale 0 to 1,
// with the picture's mask.
PicturePtr HwChangeBrightness(const PicturePtr& picture, double amount);

// The picture as JPEG data in one line of Base64 text; quality 0 to 100.
QString HwPictureToJpegString(const PicturePtr& picture, std::int32_t quality);

// The picture that Base64 JPEG text holds, damaged data as far as it decodes; nil for none.
PicturePtr HwJpegStringToPicture(const QString& text);

// Turns every pixel's hue by the hue step (around the circle, in thousandths) and adds the
// saturation and value steps; all on the scale 0 to 1. The mask is not touched.
void HwChangeHSV(const PicturePtr& picture, double hueStep, double saturationStep, double valueStep);

} // namespace HwPicture
