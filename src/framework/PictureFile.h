#pragma once

#include "framework/Picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace framework {

// Picture files through Qt's image readers and writers.
namespace PictureFile {

// The most pixels a picture read from outside may have (a photograph of 60 million pixels
// still fits); a larger one is refused before its pixels are allocated.
constexpr qint64 kMaxPicturePixels = qint64(64) << 20;

// The image that bytes hold in format (found from the data when format is empty); a null
// image when they do not decode or hold more than kMaxPicturePixels.
QImage Decode(const QByteArray& bytes, const QByteArray& format = {});

// The picture in a file of any format the installed readers know (the format found from the
// data), with a mask when the file has transparency; null when it cannot be read, is no
// regular file or is larger than kMaxPictureFileBytes.
PicturePtr Read(const QString& path);

// Whether an installed reader knows pictures whose files end in "." and the extension ("png",
// "TIF"); the format of a file read is still found from its data.
bool CanRead(const QString& extension);

// Writes the image whole to a temporary file beside path and renames it over path, so that a
// failed write leaves neither a partial file nor a damaged old one. quality -1 is the writer's
// default; compression -1 likewise. False when anything failed.
bool Write(const QString& path, const QImage& image, const QByteArray& format, int quality = -1,
           int compression = -1);

} // namespace PictureFile

} // namespace framework
