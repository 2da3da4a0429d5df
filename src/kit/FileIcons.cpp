/*
 * Splits a desktop icon into two opaque pictures, one with its colours and one with its mask. Both
 * functions start from IconImage, which fetches the icon and centres it on a transparent square,
 * so for the same icon and width the two pictures line up pixel for pixel.
 */
#include "kit/FileIcons.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>

namespace kit {

namespace {

// The icon with its alpha, at exactly width x width.
QImage IconImage(const framework::FolderItem& item, int width) {
    if (width <= 0)
        return {};
    const QFileIconProvider provider;
    // An item that doesn't exist gets the generic file icon rather than none.
    const QIcon icon = item.Exists() ? provider.icon(QFileInfo(item.NativePath()))
                                     : provider.icon(QAbstractFileIconProvider::File);
    if (icon.isNull())
        return {};
    const QPixmap pixmap = icon.pixmap(width, width);
    if (pixmap.isNull())
        return {};
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // The pixmap can be smaller than asked for. A 32 x 24 one at width 64 grows to 64 x 48 and is
    // then drawn at (0, 8), leaving transparent bands above and below.
    if (image.width() != width || image.height() != width)
        image = image.scaled(width, width, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage square(width, width, QImage::Format_ARGB32);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage((width - image.width()) / 2, (width - image.height()) / 2, image);
    return square;
}

} // namespace

framework::PicturePtr IconImageMBS(const framework::FolderItem& item, int width, int) {
    const QImage image = IconImage(item, width);
    if (image.isNull())
        return nullptr;
    QImage colours(image.size(), QImage::Format_RGB32);
    colours.fill(Qt::white);
    QPainter painter(&colours);
    painter.drawImage(0, 0, image);
    // Painting must be finished before the image is handed on.
    painter.end();
    return framework::Picture::FromImage(colours);
}

framework::PicturePtr IconMaskMBS(const framework::FolderItem& item, int width, int) {
    const QImage image = IconImage(item, width);
    if (image.isNull())
        return nullptr;
    QImage mask(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Inverts the alpha: 255 gives black, 0 gives white, 64 gives 191.
            const int grey = 255 - qAlpha(source[x]);
            target[x] = qRgb(grey, grey, grey);
        }
    }
    return framework::Picture::FromImage(mask);
}

} // namespace kit
