#pragma once

#include "pdf/PDFObject.h"
#include "pdf/PDFVector.h"

#include <optional>

class PDFGraphicsState;
class PDFXObject;

// Content placed on a page: it adds its own objects (an image its XObject) while the page adds
// its objects, and returns its drawing code, ending with a line feed, for the page's stream.
class PDFPageContentObject {
public:
    virtual ~PDFPageContentObject() = default;

    virtual QByteArray _GetPDFCode(const std::vector<std::shared_ptr<PDFXObject>>& xobjects,
                                   double visibleHeight, PDFGraphicsState& state) = 0;
    virtual void _AddObjects(PDFObjectArray& objects, PDFResourcesDictionary& resources, bool embedFonts) = 0;
    virtual void _ClearReferences() = 0;

    virtual std::int32_t ColorSpace() const = 0;
    virtual void SetColorSpace(std::int32_t value) = 0;
    virtual double Rotation() const = 0;
    virtual void SetRotation(double radians) = 0;
    virtual std::optional<PDFVector> PointOfRotation() const = 0;
    virtual void SetPointOfRotation(std::optional<PDFVector> point) = 0;
    virtual std::optional<PDFVector> Scale() const = 0;
    virtual void SetScale(std::optional<PDFVector> scale) = 0;
    virtual std::optional<PDFVector> PointOfScale() const = 0;
    virtual void SetPointOfScale(std::optional<PDFVector> point) = 0;

    // Corners and centre in top-down page coordinates.
    virtual PDFVector GetTopLeftPoint() const = 0;
    virtual PDFVector GetTopRightPoint() const = 0;
    virtual PDFVector GetCenterPoint() const = 0;
    virtual PDFVector GetBottomLeftPoint() const = 0;
    virtual PDFVector GetBottomRightPoint() const = 0;
    virtual double GetWidth() const = 0;
    virtual double GetHeight() const = 0;
    virtual double GetLeft() const = 0;
    virtual double GetTop() const = 0;
};
