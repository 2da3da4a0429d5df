/*
 * Converts pictures to and from JPEG, in memory or as files. Opening a file reads its bytes and
 * passes them through JPEGImport, so files and byte strings meet the same checks.
 */
#include "kit/JPEGCodec.h"

#include "framework/FileRead.h"
#include "framework/PictureFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>

namespace kit {

namespace {

// Looks for the start-of-image marker FF D8 and the FF that opens the next marker.
bool StartsLikeJPEG(const QByteArray& data) {
    return data.size() > 3 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xD8 && uchar(data[2]) == 0xFF;
}

QImage Decode(const QByteArray& data) {
    return framework::PictureFile::Decode(data, "jpeg");
}

} // namespace

QByteArray JPEGExport(const framework::Picture& picture, int quality255) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Maps the kit's 0 to 255 onto Qt's 0 to 100, rounding down: 128 gives 50, 254 gives 99.
    // Clamping first also keeps the multiplication from overflowing.
    writer.setQuality(std::clamp(quality255, 0, 255) * 100 / 255);
    if (!writer.write(picture.Image()))
        return {};
    return data;
}

framework::PicturePtr JPEGImport(const QByteArray& data, bool allowDamaged) {
    // Applies with allowDamaged as well: damage is tolerated only after an intact start.
    if (!StartsLikeJPEG(data))
        return nullptr;
    QImage image = Decode(data);
    // The decoder stops at data cut short; ending the stream where it breaks lets it give
    // the rows that were there.
    if (image.isNull() && allowDamaged)
        image = Decode(data + QByteArray("\xFF\xD9", 2));
    if (image.isNull())
        return nullptr;
    return framework::Picture::FromImage(image);
}

bool SaveAsJPEG(const QString& path, const framework::Picture& picture, int quality100) {
    // Quality is already on Qt's scale here, so it is clamped but not converted.
    return framework::PictureFile::Write(path, picture.Image(), "jpeg", std::clamp(quality100, 0, 100));
}

framework::PicturePtr OpenAsJPEG(const QString& path) {
    const std::optional<QByteArray> bytes = framework::ReadRegularFile(path, framework::kMaxPictureFileBytes);
    if (!bytes)
        return nullptr;
    return JPEGImport(*bytes, true);
}

} // namespace kit
