#include "framework/PictureFile.h"

#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (compression >= 0)
        writer.setCompression(compression);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace framework::PictureFile
