#pragma once

#include "foundation/rect/HwRect.h"
#include "sprites/HwSprite.h"
#include "sprites/HwSpriteGroup.h"

#include <cstdint>
#include <memory>

class qnNode;

// What a mouse gesture on one canvas carries from its press to its release: the rubber band
// on the empty stage, the click on a tessel and the drag of the selected tessels. Each canvas
// has its own, so that a gesture never leaks into another window.
struct qnCanvasGestures {
    // The rubber band (DoSelect "DragSelBox").
    struct RubberBand {
        std::int32_t x1 = 0, y1 = 0;
        bool isEmpty = false;       // the selection was empty at the press
        bool isCtrlVisible = false; // the button bar was shown at the press
        bool isDragging = false;    // the pointer went 4 units or more from the press point
    } band;
    // The click on a tessel (NodeEvent).
    struct Click {
        bool isRightDown = false;
        std::int32_t dClickTime = 0; // ticks of the last press that was not a double click's second
        bool isDClick = false;
        bool isShiftDown = false;
    } click;
    // The drag of the selected tessels (NodeDrag).
    struct Drag {
        std::int32_t xStart = 0, yStart = 0;
        HwSpriteGroupPtr spDrag; // set exactly while a drag is under way
        HwSpritePtr spOver;
        HwSpritePtr spIcon;
        std::shared_ptr<qnNode> ndOver;
    } drag;
    // The window's buttons held down by the mouse, drawn pressed until it is released.
    struct Buttons {
        bool eagle = false;
        bool zoom = false;
        bool settings = false;
        bool stageSize = false;
        bool theme = false;
    } buttons;
};

// Moves area, keeping its size, until box lies inside it, testing the edges in the order left,
// top, right, bottom. Answers whether box was outside (and area so moved).
inline bool ScrollToShow(HwRect& area, const HwRect& box) {
    const bool outside =
        box.left < area.left || box.top < area.top || area.right < box.right || area.bottom < box.bottom;
    if (!outside)
        return false;
    if (box.left < area.left)
        area.Locate(box.left, area.top);
    if (box.top < area.top)
        area.Locate(area.left, box.top);
    if (area.right < box.right)
        area.Locate(box.right - area.width(), area.top);
    if (area.bottom < box.bottom)
        area.Locate(area.left, box.bottom - area.height());
    return true;
}
