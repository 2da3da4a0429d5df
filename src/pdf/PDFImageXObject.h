#pragma once

#include "pdf/PDFXObject.h"

class PDFImage;
class PDFPageContentObject;

// The image XObject that carries a placed image's samples, raw or as JPEG data.
class PDFImageXObject : public PDFXObject {
public:
    // The image must also be page content; width and height are its pixel size.
    PDFImageXObject(std::shared_ptr<PDFImage> image, std::int32_t width, std::int32_t height);

protected:
    QByteArray Event_GetPDFCode() override;
    void Event_ClearReferences() override;
    bool Event_DoesMatch(const PDFXObject& other) const override;

private:
    PDFPageContentObject* ContentOfImage() const;

    std::shared_ptr<PDFImage> mImage;
    std::int32_t mWidth;
    std::int32_t mHeight;
};
