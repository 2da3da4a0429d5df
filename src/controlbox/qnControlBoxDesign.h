#pragma once

#include "framework/Picture.h"

#include <QString>
#include <cstdint>

class HwSlicePicture;

// The pictures of a control-box design, taken from the resource cache. A design may lack a
// file: the overlay then shows nothing in that place instead of failing, so every picture
// handed to a sprite exists.
namespace qnControlBoxDesign {

// The default design, loaded first by every control box.
inline const QString kDefaultFolder = QStringLiteral("Resources/System/Control");

// The picture of the file, or a transparent 1 x 1 picture when there is none.
framework::PicturePtr PictureOrBlank(const QString& path);
// The screen slice of the picture, or a transparent 1 x 1 picture when it has none.
framework::PicturePtr SliceOrBlank(HwSlicePicture& slice, std::int32_t index);
// The width and the height of a slice; 0 for a missing one.
std::int32_t SliceWidth(HwSlicePicture& slice, std::int32_t index);
std::int32_t SliceHeight(HwSlicePicture& slice, std::int32_t index);
// The shared transparent 1 x 1 picture.
const framework::PicturePtr& Blank();
// A picture's size; 0 for nil.
std::int32_t WidthOf(const framework::PicturePtr& picture);
std::int32_t HeightOf(const framework::PicturePtr& picture);

} // namespace qnControlBoxDesign
