/*
 * Turns image bytes into pictures and images into files, with Qt's codecs working on memory
 * buffers and not on the file itself. Read loads the bytes under a size cap and hands them to
 * Decode; Write encodes first, then passes the finished bytes to WriteFileAtomically.
 */
#include "framework/PictureFile.h"

#include "framework/AtomicWrite.h"
#include "framework/Exceptions.h"
#include "framework/FileRead.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace framework::PictureFile {

QImage Decode(const QByteArray& bytes, const QByteArray& format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    const QSize size = reader.size();
    // The product is taken in 64 bits, since 65536 x 65536 overflows an int and could slip under
    // the limit. 8192 x 8192 is exactly the limit and is still read.
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels)
        return {};
    return reader.read();
}

PicturePtr Read(const QString& path) {
    const std::optional<QByteArray> bytes = ReadRegularFile(path, kMaxPictureFileBytes);
    if (!bytes)
        return nullptr;
    const QImage image = Decode(*bytes);
    if (image.isNull())
        return nullptr;
    return Picture::FromImage(image);
}

bool CanRead(const QString& extension) {
    // Qt lists its formats in lower case, so "TIF" is looked up as "tif".
    return QImageReader::supportedImageFormats().contains(extension.toLower().toLatin1());
}

bool Write(const QString& path, const QImage& image, const QByteArray& format, int quality, int compression) {
    if (image.isNull())
        return false;
    // Encode in memory first, so that a failed encoding never touches the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (compression >= 0)
        writer.setCompression(compression);
    if (!writer.write(image))
        return false;
    try {
        WriteFileAtomically(path, bytes);
    } catch (const IOException&) {
        return false;
    }
    return true;
}

} // namespace framework::PictureFile
