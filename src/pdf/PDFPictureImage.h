#pragma once

#include "pdf/PDFImageBase.h"

#include <memory>

namespace framework {
class Picture;
}

// A picture placed on a page, embedded as raw RGB samples or as JPEG data.
class PDFPictureImage : public PDFImageBase, public std::enable_shared_from_this<PDFPictureImage> {
public:
    PDFPictureImage(std::shared_ptr<framework::Picture> picture, double left, double top, double displayWidth,
                    double displayHeight);

    std::shared_ptr<framework::Picture> Image;

    // The display size, or the picture's pixel size where that is 0 or less.
    double GetWidth() const override;
    double GetHeight() const override;

    // Raw: width x height x 3 bytes, rows top to bottom, red, green, blue. JPEG: the picture's
    // JPEG file bytes, encoded in memory; PDFDocumentException when it cannot be encoded, so
    // that no broken image is ever written.
    QByteArray _ImageData() const override;
    bool _Matches(const PDFImage& other) const override;

protected:
    QByteArray Event_GetPDFCode(const std::vector<std::shared_ptr<PDFXObject>>& xobjects,
                                double visibleHeight, PDFGraphicsState& state) override;
    void Event_AddObjects(PDFObjectArray& objects, PDFResourcesDictionary& resources,
                          bool embedFonts) override;
};
