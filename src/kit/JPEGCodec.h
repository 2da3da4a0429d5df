#pragma once

#include "framework/Picture.h"

#include <QByteArray>
#include <QString>

// JPEG data and files through Qt's JPEG codec.
namespace kit {

// The JPEG file bytes of the picture's colour plane; quality on the kit's scale 0 to 255.
QByteArray JPEGExport(const framework::Picture& picture, int quality255);

// The picture JPEG bytes hold. With allowDamaged, data cut short or damaged gives what could
// be decoded; null when nothing could.
framework::PicturePtr JPEGImport(const QByteArray& data, bool allowDamaged);

// Writes the picture as a JPEG file (quality 0 to 100). True when the file was written.
bool SaveAsJPEG(const QString& path, const framework::Picture& picture, int quality100);

// The picture of a JPEG file, damaged data accepted as far as it decodes; null on failure.
framework::PicturePtr OpenAsJPEG(const QString& path);

} // namespace kit
