#pragma once

#include "pdf/PDFContentBase.h"
#include "pdf/PDFImage.h"

// The base of placed images: position and display size, the format of the samples, and the
// XObject the image is written through in the current write.
class PDFImageBase : public PDFContentBase, public PDFImage {
public:
    double Left() const override { return mLeft; }
    void SetLeft(double value) override { mLeft = value; }
    double Top() const override { return mTop; }
    void SetTop(double value) override { mTop = value; }
    double DisplayWidth() const override { return mDisplayWidth; }
    void SetDisplayWidth(double value) override { mDisplayWidth = value; }
    double DisplayHeight() const override { return mDisplayHeight; }
    void SetDisplayHeight(double value) override { mDisplayHeight = value; }
    std::int32_t ImageFormat() const override { return mImageFormat; }
    void SetImageFormat(std::int32_t value) override { mImageFormat = value; }

    double GetLeft() const override { return mLeft; }
    double GetTop() const override { return mTop; }

protected:
    void Event_ClearReferences() override { mXObject.reset(); }

    std::shared_ptr<PDFXObject> mXObject;

private:
    double mLeft = 0;
    double mTop = 0;
    double mDisplayWidth = 0;
    double mDisplayHeight = 0;
    std::int32_t mImageFormat = kRawSamples;
};
