#pragma once

#include "framework/Picture.h"

#include <QByteArray>
#include <QString>

// PNG data and files through Qt's PNG codec. The mask travels as the alpha channel. Gamma
// arguments are accepted and ignored: every caller passes 0, no correction.
namespace kit {

// A PNG file as the kit reads it: its size, its colour plane and its mask (null when the file
// has no transparency).
struct PNGPicture {
    int Width = 0;
    int Height = 0;
    framework::PicturePtr Pict;
    framework::PicturePtr Mask;
};

// The PNG file bytes of the picture; empty when encoding failed.
QByteArray PictureToPNGString(const framework::Picture& picture, double gamma);

// The picture PNG bytes hold; null when they hold none.
framework::PicturePtr PNGStringToPicture(const QByteArray& data, double gamma);

// The PNG file read; Pict is null when the file holds no PNG picture.
PNGPicture OpenAsPNG(const QString& path, double gamma);

// Writes the picture as a PNG file; True when the file was written.
bool SavePNG(const QString& path, const framework::Picture& picture, double gamma);

} // namespace kit
