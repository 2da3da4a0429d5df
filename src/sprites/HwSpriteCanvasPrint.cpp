// Printing the scene into a picture band by band: each band paints only its own rows of the
// picture, with every sprite at the place and scale the whole picture gives it, so the bands
// together make the very pixels of one drawing of the whole, while a print needs the pictures
// of one band's sprites at a time.
#include "sprites/HwSpriteCanvas.h"

#include "framework/Graphics.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSpriteGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The scene rows of the area that output rows from first up to last can show, with a margin
// for the rounding of sprite places and sizes (a whole output pixel or two).
struct SceneRows {
    std::int32_t top, bottom;
};

SceneRows RowsShown(const HwRect& area, double sy, std::int32_t first, std::int32_t last) {
    const auto margin = std::int32_t(2 + std::ceil(2 / sy));
    return {std::int32_t(area.top + std::floor(first / sy)) - margin,
            std::int32_t(area.top + std::ceil(last / sy)) + margin};
}

} // namespace

void HwSpriteCanvas::Print(framework::Graphics& g, const HwRectPtr& destRect, const HwRectPtr& srcRect) {
    if (!root)
        return;
    root->Update(0);
    if (srcRect->width() < 1 || srcRect->height() <= 0)
        return;
    const framework::PicturePtr pic =
        HwPicture::HwNewPicture(destRect->width(), destRect->height(), bufferDepth, false,
                                framework::Color::RGB(0, 0, 0), false, framework::Color::RGB(0, 0, 0));
    PrintInto(*pic, srcRect);
    g.DrawPicture(*pic, destRect->left, destRect->top);
}

void HwSpriteCanvas::PrintInto(framework::Picture& into, const HwRectPtr& srcRect,
                               const PrintBandStart& start) {
    // Held: events may run between sprites on a cooperative thread, and close the canvas.
    const HwSpriteGroupPtr scene = root;
    if (!scene)
        return;
    scene->Update(0);
    const std::int32_t width = into.Width();
    const std::int32_t height = into.Height();
    if (srcRect->width() < 1 || srcRect->height() <= 0 || width <= 0 || height <= 0)
        return;
    HwPrintBand band;
    band.area = srcRect->Duplicate();
    band.sx = double(width) / srcRect->width();
    band.sy = double(height) / srcRect->height();
    const std::int32_t rows =
        std::int32_t(std::clamp<std::int64_t>(printBandPixels / width, 1, std::int64_t(height)));
    framework::Graphics& whole = into.GetGraphics();
    const HwRect& area = *band.area;
    HwRect before;
    for (std::int32_t first = 0; first < height; first += rows) {
        const std::int32_t last = std::min(height, first + rows);
        const SceneRows shown = RowsShown(area, band.sy, first, last);
        band.meets =
            HwRect(area.left, std::max(area.top, shown.top), area.right, std::min(area.bottom, shown.bottom));
        band.laterTop = last < height ? RowsShown(area, band.sy, last, height).top : INT_MAX;
        if (start) {
            start(band.meets, before);
            scene->Update(0);
        }
        const std::shared_ptr<framework::Graphics> g = whole.Within(0, first, width, last - first);
        if (const framework::PicturePtr& backdrop = Backdrop())
            g->DrawPicture(*backdrop, 0, 0, width, height, 0, 0, backdrop->Width(), backdrop->Height());
        else
            g->ClearRect(0, first, width, last - first);
        scene->_DoPrint(*g, band);
        before = band.meets;
    }
}
