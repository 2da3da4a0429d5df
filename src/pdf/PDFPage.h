#pragma once

#include "pdf/PDFObject.h"

class PDFContentStream;
class PDFPageContentObject;

// One page: a physical size, four margins around its visible area, and the content placed on
// it in drawing order. While a write adds its objects the page adds its resources, its
// contents' objects, its content stream (whose code it builds then) and itself.
class PDFPage : public PDFNumberedObject {
public:
    // The width and height are the physical size; the margins take from the visible size.
    PDFPage(double width, double height, std::int32_t left, std::int32_t right, std::int32_t top,
            std::int32_t bottom);

    double VisibleWidth = 0;
    double VisibleHeight = 0;

    void Append(std::shared_ptr<PDFPageContentObject> content) { mContents.push_back(std::move(content)); }
    void Remove(const std::shared_ptr<PDFPageContentObject>& content);
    void Remove(std::int32_t index);
    std::int32_t Count() const { return std::int32_t(mContents.size()); }
    std::shared_ptr<PDFPageContentObject> Item(std::int32_t index) const;

    double MarginLeft() const { return mMarginLeft; }
    double MarginRight() const { return mMarginRight; }
    double MarginTop() const { return mMarginTop; }
    double MarginBottom() const { return mMarginBottom; }
    // Each keeps the physical size: the visible size gives or takes the difference.
    void SetMarginLeft(double value);
    void SetMarginRight(double value);
    void SetMarginTop(double value);
    void SetMarginBottom(double value);
    double PhysicalWidth() const { return VisibleWidth + mMarginLeft + mMarginRight; }
    double PhysicalHeight() const { return VisibleHeight + mMarginTop + mMarginBottom; }
    // Each keeps the margins.
    void SetPhysicalWidth(double value) { VisibleWidth = value - (mMarginLeft + mMarginRight); }
    void SetPhysicalHeight(double value) { VisibleHeight = value - (mMarginTop + mMarginBottom); }

    QByteArray _GetPDFCode(std::int64_t byteOffset) override;
    void _AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage* info) override;
    void _ClearReferences() override;

protected:
    std::vector<std::shared_ptr<PDFPageContentObject>> mContents;
    std::shared_ptr<PDFResourcesDictionary> mResourcesObject;
    std::shared_ptr<PDFDocumentPagesObject> mParentPagesObject;
    std::shared_ptr<PDFContentStream> mContentsObject;
    bool AlreadyAdded = false;
    double mMarginTop = 0;
    double mMarginRight = 0;
    double mMarginLeft = 0;
    double mMarginBottom = 0;

private:
    QByteArray ContentCode();
};
