#include "framework/PictureFile.h"

#include "framework/AtomicWrite.h"
#include "framework/Exceptions.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace framework::PictureFile {

PicturePtr Read(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return Picture::FromImage(image);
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
