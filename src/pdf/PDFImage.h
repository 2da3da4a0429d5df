#pragma once

#include <QByteArray>
#include <cstdint>

// A placed image: its position and display size in points, and how its samples are embedded.
class PDFImage {
public:
    // 0: raw 8-bit RGB rows; 1: JPEG.
    enum Format : std::int32_t { kRawSamples = 0, kJPEG = 1 };

    virtual ~PDFImage() = default;
    virtual double Left() const = 0;
    virtual void SetLeft(double value) = 0;
    virtual double Top() const = 0;
    virtual void SetTop(double value) = 0;
    virtual double DisplayWidth() const = 0;
    virtual void SetDisplayWidth(double value) = 0;
    virtual double DisplayHeight() const = 0;
    virtual void SetDisplayHeight(double value) = 0;
    virtual std::int32_t ImageFormat() const = 0;
    virtual void SetImageFormat(std::int32_t value) = 0;
    // The sample bytes in ImageFormat, made anew on every call; PDFDocumentException for a
    // format that is neither.
    virtual QByteArray _ImageData() const = 0;
    virtual bool _Matches(const PDFImage& other) const = 0;
};
