/*
 * Converts pictures to and from PNG, in memory or as files. Both writers use ToImage when the
 * picture has a mask and the plain image otherwise; OpenAsPNG decodes through PNGStringToPicture
 * and then separates the mask from the colours.
 */
#include "kit/PNGCodec.h"

#include "framework/FileRead.h"
#include "framework/PictureFile.h"

#include <QBuffer>
#include <QImageWriter>

namespace kit {

QByteArray PictureToPNGString(const framework::Picture& picture, double /*gamma*/) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture.HasMask() ? picture.ToImage() : picture.Image()))
        return {};
    return data;
}

framework::PicturePtr PNGStringToPicture(const QByteArray& data, double /*gamma*/) {
    const QImage image = framework::PictureFile::Decode(data, "png");
    if (image.isNull())
        return nullptr;
    return framework::Picture::FromImage(image);
}

PNGPicture OpenAsPNG(const QString& path, double gamma) {
    const std::optional<QByteArray> bytes = framework::ReadRegularFile(path, framework::kMaxPictureFileBytes);
    // A failed read or decode returns an empty PNGPicture, with zero sizes and null pictures.
    if (!bytes)
        return {};
    framework::PicturePtr picture = PNGStringToPicture(*bytes, gamma);
    if (!picture)
        return {};
    PNGPicture png;
    png.Width = picture->Width();
    png.Height = picture->Height();
    // The mask has to be fetched before SetMask(nullptr) removes it from the picture; in the other
    // order it would be lost.
    png.Mask = picture->Mask(false);
    picture->SetMask(nullptr);
    png.Pict = picture;
    return png;
}

bool SavePNG(const QString& path, const framework::Picture& picture, double /*gamma*/) {
    return framework::PictureFile::Write(path, picture.HasMask() ? picture.ToImage() : picture.Image(),
                                         "png");
}

} // namespace kit
