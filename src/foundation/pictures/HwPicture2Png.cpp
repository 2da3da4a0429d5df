/*
 * Chains two codecs: a picture becomes PNG bytes and then Base64 text in wrapped lines, and
 * reading undoes the steps in reverse order.
 */
#include "foundation/pictures/HwPicture2Png.h"

#include "framework/Base64.h"
#include "framework/Exceptions.h"
#include "kit/PNGCodec.h"

namespace HwPicture2 {

namespace {

constexpr int kLineLength = 76;

} // namespace

QString HwPictureToPNGString(const framework::PicturePtr& picture, float gamma) {
    // Must come before the encoding, which dereferences the picture.
    framework::CheckNotNil(picture, "picture");
    return QString::fromLatin1(
        framework::EncodeBase64(kit::PictureToPNGString(*picture, gamma), kLineLength));
}

framework::PicturePtr HwPNGStringToPicture(const QString& text, float gamma) {
    return kit::PNGStringToPicture(framework::DecodeBase64(text.toLatin1()), gamma);
}

} // namespace HwPicture2
