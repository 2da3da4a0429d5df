#pragma once

#include "framework/Picture.h"

// The plug-in kit's picture operations, as our own pixel code on the pictures' colour planes.
// Each result is a new picture; the given one is left as it was.
namespace kit {

// A new colour picture of that size and depth (white, no mask).
framework::PicturePtr NewColorPicture(int width, int height, int depth);

// An independent copy of the colour plane, without the mask.
framework::PicturePtr Clone(const framework::Picture& picture);

// A copy whose channels are moved by amount (0 to 255 scale) toward white (positive) or black
// (negative), limited to 0..255.
framework::PicturePtr ChangeBrightnessLinear(const framework::Picture& picture, double amount);

// A copy with the colours of the rectangle inverted.
framework::PicturePtr Invert(const framework::Picture& picture, int left, int top, int width, int height);

// A scaled copy of the colour plane; mode 1 is smooth (bilinear) scaling, any other mode takes
// the nearest pixel. Sizes below 1 count as 1.
framework::PicturePtr Scaling(const framework::Picture& picture, int mode, int width, int height);

// A scaled copy that carries a mask scaled the same way when the picture has one; antiAlias
// chooses smooth over nearest-pixel scaling. yieldTicks is accepted and ignored.
framework::PicturePtr ScaleImageAndMask(const framework::Picture& picture, int width, int height,
                                        bool antiAlias, int yieldTicks);

// Copies the pixels of the source rectangle into the destination's colour plane at (destX,
// destY), clipped to both pictures. True when any pixel was copied.
bool CopyPixelFast(framework::Picture& destination, const framework::Picture& source, int destX, int destY,
                   int sourceX, int sourceY, int width, int height);

} // namespace kit
