/*
 * Converts the colour plane to 24-bit RGB, sets the resolution on it and returns the result of the
 * framework's file writer.
 */
#include "kit/TIFFWriter.h"

#include "framework/PictureFile.h"

#include <cmath>

namespace kit {

namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;
// Qt's TIFF writer numbers its compressions 0 none and 1 LZW.
constexpr int kQtNoCompression = 0;
constexpr int kQtLZW = 1;
constexpr int kTiffLZW = 5;

} // namespace

bool SaveAsTIFF(const QString& path, const framework::Picture& picture, int horizontalResolution,
                int verticalResolution, int compression) {
    QImage image = picture.Image().convertToFormat(QImage::Format_RGB888);
    // QImage holds dots per metre: 72 dots per inch are 72 / 0.0254 = 2834.6, stored as 2835.
    image.setDotsPerMeterX(int(std::lround(horizontalResolution * kInchesPerMetre)));
    image.setDotsPerMeterY(int(std::lround(verticalResolution * kInchesPerMetre)));
    // Any value other than 5 is written uncompressed.
    const int qtCompression = compression == kTiffLZW ? kQtLZW : kQtNoCompression;
    return framework::PictureFile::Write(path, image, "tiff", -1, qtCompression);
}

} // namespace kit
