#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct HwKeptOutline;
struct HwPictureRecipe;
class HwShapeOutlines;

// One shape as it is painted into a picture: where its picture's top left falls there, and how
// many of the picture's pixels one of its own is. Its recipe, with the shape, is held by the
// caller while it is painted.
struct HwPlacedShape {
    const HwPictureRecipe* recipe;
    QPointF at;
    double kx, ky;
    QColor colour;
    double opacity;
};

// The placed shapes painted, in order, into a clear picture of the size, with the shadow of the
// first shadowed one under them all. They are filled from the last to the first, each under those
// after it, so that where the lines of a fan crowd together the pixels they have made opaque are
// passed over; a crowded picture may be filled over several calls. The line sprites keep their
// black fore tint, which a shadow takes.
//
// The picture's rows are filled in windows, each on a thread of its own. The shapes are taken a
// share at a time: first their outlines are mapped into the picture, in slices at once, each
// slice handing every window the edges that cross its rows; then the windows fill at once, each
// reading only its own edges, in order. A line crosses the whole picture and has a few of its
// edges in each window.
class HwShapesPainting {
public:
    HwShapesPainting(const QSize& size, std::vector<HwPlacedShape> placed);
    ~HwShapesPainting();
    HwShapesPainting(const HwShapesPainting&) = delete;
    HwShapesPainting& operator=(const HwShapesPainting&) = delete;

    std::size_t Left() const { return _placed.size() - _filled; }
    // Fills up to count more of the shapes; how many it filled.
    std::size_t Fill(std::size_t count, HwShapeOutlines& outlines);
    // The picture, once every shape is filled, with the shadow under them.
    QImage Finish();

    // The whole painting at once.
    static QImage Paint(const QSize& size, std::vector<HwPlacedShape> placed, HwShapeOutlines& outlines);

    // The shapes a share holds at most.
    static constexpr std::size_t kShare = 1024;

private:
    struct Window;
    struct WindowEdges;

    void FillShare(std::size_t count, HwShapeOutlines& outlines);
    void MapSlice(std::size_t slice, std::size_t count, const std::vector<const HwKeptOutline*>& made);
    void FillWindow(std::size_t window, std::size_t slices);
    // The shape i after the last filled, from the back.
    const HwPlacedShape& Next(std::size_t i) const { return _placed[_placed.size() - 1 - _filled - i]; }

    std::vector<HwPlacedShape> _placed;
    QImage _image;
    std::vector<Window> _windows;
    // For each slice of a share, what it hands each window: _edges[slice * windows + window];
    // kept from share to share.
    std::vector<WindowEdges> _edges;
    std::vector<HwPlacedShape>::const_iterator _shadowed;
    std::size_t _filled = 0; // from the last one
};
