/*
 * Forwards the calls for drawing code, resources and the clearing of references to protected
 * handlers, which a derived kind overrides where it has something to do. The corner and centre
 * points are worked out on each call from the virtual position and size getters, so a kind that
 * overrides those gets matching points without storing them. Rotation and scale are only held here
 * and do not enter into the points.
 */
#pragma once

#include "pdf/PDFPageContentObject.h"

// The base of placed content: rotation, scale and colour space kept as set, the corners from
// the kind's position and size. Content without handlers of its own draws nothing.
class PDFContentBase : public PDFPageContentObject {
public:
    QByteArray _GetPDFCode(const std::vector<std::shared_ptr<PDFXObject>>& xobjects, double visibleHeight,
                           PDFGraphicsState& state) override {
        // The graphics state goes on by reference, so what a handler changes in it reaches the
        // caller.
        return Event_GetPDFCode(xobjects, visibleHeight, state);
    }
    void _AddObjects(PDFObjectArray& objects, PDFResourcesDictionary& resources, bool embedFonts) override {
        Event_AddObjects(objects, resources, embedFonts);
    }
    void _ClearReferences() override { Event_ClearReferences(); }

    std::int32_t ColorSpace() const override { return mColorSpace; }
    void SetColorSpace(std::int32_t value) override { mColorSpace = value; }
    double Rotation() const override { return mRotation; }
    void SetRotation(double radians) override { mRotation = radians; }
    std::optional<PDFVector> PointOfRotation() const override { return mPointOfRotation; }
    void SetPointOfRotation(std::optional<PDFVector> point) override { mPointOfRotation = point; }
    std::optional<PDFVector> Scale() const override { return mScale; }
    void SetScale(std::optional<PDFVector> scale) override { mScale = scale; }
    std::optional<PDFVector> PointOfScale() const override { return mPointOfScale; }
    void SetPointOfScale(std::optional<PDFVector> point) override { mPointOfScale = point; }

    PDFVector GetTopLeftPoint() const override { return {GetLeft(), GetTop()}; }
    PDFVector GetTopRightPoint() const override { return {GetLeft() + GetWidth(), GetTop()}; }
    // With left 10, top 20, width 40 and height 6 the centre is (30, 23).
    PDFVector GetCenterPoint() const override {
        return {GetLeft() + GetWidth() / 2, GetTop() + GetHeight() / 2};
    }
    // The bottom is top plus height, so y grows downwards in these coordinates.
    PDFVector GetBottomLeftPoint() const override { return {GetLeft(), GetTop() + GetHeight()}; }
    PDFVector GetBottomRightPoint() const override {
        return {GetLeft() + GetWidth(), GetTop() + GetHeight()};
    }
    // Until a kind overrides these four, every point above is (0, 0).
    double GetWidth() const override { return 0; }
    double GetHeight() const override { return 0; }
    double GetLeft() const override { return 0; }
    double GetTop() const override { return 0; }

protected:
    virtual QByteArray Event_GetPDFCode(const std::vector<std::shared_ptr<PDFXObject>>&, double,
                                        PDFGraphicsState&) {
        return {};
    }
    virtual void Event_AddObjects(PDFObjectArray&, PDFResourcesDictionary&, bool) {}
    virtual void Event_ClearReferences() {}

private:
    std::int32_t mColorSpace = 0;
    double mRotation = 0;
    std::optional<PDFVector> mPointOfRotation;
    // Scale starts as a set value of (1, 1), while both reference points start empty; a caller can
    // empty the scale too, so readers must allow for that.
    std::optional<PDFVector> mScale = PDFVector(1, 1);
    std::optional<PDFVector> mPointOfScale;
};
