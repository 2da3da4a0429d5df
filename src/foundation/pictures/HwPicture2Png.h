#pragma once

#include "framework/Picture.h"

#include <QString>

// Pictures as PNG data in Base64 text, as the image cache keeps them in its file.
namespace HwPicture2 {

// The picture's PNG data (its mask as alpha) in Base64 lines of 76 characters. A nil picture
// raises NilObjectException.
QString HwPictureToPNGString(const framework::PicturePtr& picture, float gamma);

// The picture the Base64 PNG text holds, line breaks and all; nil when it holds none.
framework::PicturePtr HwPNGStringToPicture(const QString& text, float gamma);

} // namespace HwPicture2
