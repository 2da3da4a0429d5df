#pragma once

#include "foundation/rect/HwRect.h"

#include <QString>
#include <cstdint>
#include <utility>

// The stage a document is drawn on: its rectangle, the picture that fills it and how, and the
// bounds of every tessel, which the scroll region, Show All and printing follow.
class qnCanvasStage {
public:
    // The stage picture's reference ("" for none) and how it fills the stage (0 stretched, 1 tiled).
    const QString& Image() const { return _image; }
    void SetImage(QString reference) { _image = std::move(reference); }
    std::int32_t Mode() const { return _mode; }
    void SetMode(std::int32_t mode) { _mode = mode; }
    // The stage's rectangle in scene units.
    const HwRectPtr& Area() const { return _area; }
    void SetArea(HwRectPtr area) { _area = std::move(area); }
    // The bounds of every tessel, empty for a map without tessels.
    const HwRectPtr& NodesRect() const { return _nodesRect; }
    void SetNodesRect(HwRectPtr bounds) { _nodesRect = std::move(bounds); }
    // Takes the sides of all as the bounds of every tessel, in the same rectangle; answers
    // whether they changed.
    bool FollowNodes(const HwRect& all) {
        HwRect& nodes = *_nodesRect;
        if (all.left == nodes.left && all.top == nodes.top && all.right == nodes.right &&
            all.bottom == nodes.bottom)
            return false;
        nodes.left = all.left;
        nodes.top = all.top;
        nodes.right = all.right;
        nodes.bottom = all.bottom;
        return true;
    }

private:
    QString _image;
    std::int32_t _mode = 0;
    HwRectPtr _area;
    HwRectPtr _nodesRect;
};
