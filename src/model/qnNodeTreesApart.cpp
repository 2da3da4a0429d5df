// The trees of several top tessels read without places, set apart on the stage.
#include "model/qnNode.h"

#include "model/qnMapHost.h"
#include "model/qnReadLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// A single tree stays where the read put it; the stage grows to the right and down to hold it,
// and a tree reaching above or to the left of the stage is moved in over the edge.
HwRect HoldSingleTree(qnNode& top, const HwRect& box, const HwRect& stage, std::int32_t gap) {
    if (stage.Holds(box))
        return stage;
    const std::int32_t dx = box.left < stage.left ? stage.left + gap - box.left : 0;
    const std::int32_t dy = box.top < stage.top ? stage.top + gap - box.top : 0;
    top.x += dx;
    top.y += dy;
    HwRect held = stage;
    held.right = std::max(stage.right, box.right + dx + gap);
    held.bottom = std::max(stage.bottom, box.bottom + dy + gap);
    return held;
}

// Where a stage of at most side pixels starts along one axis of held, the map's extent from start
// to end: at the start where the map fits; otherwise on the first top tessel's box, from boxStart
// to boxEnd: at the start where the box lies within the first side pixels with a gap to spare
// (fromStart: the tops that follow it then stand on the stage as far as they fit), else centred
// on the box; never past either end of the map.
std::int32_t StageStart(std::int32_t start, std::int32_t end, std::int32_t side, std::int32_t boxStart,
                        std::int32_t boxEnd, std::int32_t gap, bool fromStart) {
    if (end - start <= side)
        return start;
    if (fromStart && boxEnd + gap <= start + side)
        return start;
    return std::clamp(boxStart + (boxEnd - boxStart) / 2 - side / 2, start, end - side);
}

// The stage of at most largestSide a side out of held, which the trees need: the trees move
// together so that the part of held that holds the first top tessel comes to held's top left
// corner, where the stage starts.
HwRect StageOnFirstTop(const std::vector<qnNodePtr>& tops, const HwRect& held, std::int32_t largestSide,
                       std::int32_t gap) {
    const qnNode& first = *tops.front();
    HwRect box = first.OwnBounds();
    box.Offset(first.x, first.y);
    const bool fromStart = tops.size() > 1;
    const std::int32_t dx =
        held.left - StageStart(held.left, held.right, largestSide, box.left, box.right, gap, fromStart);
    const std::int32_t dy =
        held.top - StageStart(held.top, held.bottom, largestSide, box.top, box.bottom, gap, fromStart);
    if (dx != 0 || dy != 0) {
        for (const qnNodePtr& top : tops) {
            top->x += dx;
            top->y += dy;
        }
    }
    return HwRect(held.left, held.top, held.left + std::min(held.width(), largestSide),
                  held.top + std::min(held.height(), largestSide));
}

} // namespace

HwRect qnNode::LocateTreesApart(const std::vector<qnNodePtr>& tops, const HwRect& stage,
                                std::int32_t largestSide) {
    if (!IsRoot() || !_host || tops.empty())
        return stage;
    // The trees go in rows, left to right, spaceX apart, each row below the tallest tree of the
    // one above; the rows stand around the stage's centre. A row is as wide as the stage where
    // the trees fit on it, wider (about as wide as the rows are high) where they do not, and the
    // stage grows to the right and down to hold the rows with a gap on every side, as far as a
    // stage can be; past that it holds the first top tessel, and the trees beyond it stand off
    // the stage, where the scrolling reaches them. The trees are measured and moved in
    // the root's frame; the scene, which the read left as it was, is brought up to date once they
    // stand where they go.
    const std::int32_t gap = _host->HostSpaceX();
    std::vector<HwRect> boxes;
    double area = 0;
    std::int32_t widest = 0;
    for (const qnNodePtr& top : tops) {
        HwRect box = qnSubtreeExtent(*top);
        box.Offset(top->x, top->y);
        boxes.push_back(box);
        area += double(box.width() + gap) * double(box.height() + gap);
        widest = std::max(widest, box.width());
    }
    if (tops.size() == 1) {
        const HwRect held =
            StageOnFirstTop(tops, HoldSingleTree(*tops.front(), boxes.front(), stage, gap), largestSide, gap);
        UpdateWritten();
        return held;
    }
    const double rowWidth = std::max({double(widest), double(stage.width() - 2 * gap), std::sqrt(area)});
    // Each tree's place relative to the left of its row and the top of the first row.
    std::vector<std::int32_t> xs(tops.size());
    std::vector<std::int32_t> ys(tops.size());
    std::vector<std::int32_t> rowOf(tops.size());
    std::vector<std::int32_t> rowWidths{0};
    std::int32_t rowTop = 0;
    std::int32_t rowHeight = 0;
    std::int32_t previousY = 0;
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const HwRect& box = boxes[i];
        std::int32_t& width = rowWidths.back();
        if (width > 0 && double(width + gap + box.width()) > rowWidth) {
            rowWidths.push_back(0);
            rowTop += rowHeight + gap;
            rowHeight = 0;
        }
        std::int32_t& left = rowWidths.back();
        if (left > 0)
            left += gap;
        const qnNode& top = *tops[i];
        // The top tessels are kept in the order of their height: each stands lower than the one
        // before, so that the outline keeps its order.
        std::int32_t dy = rowTop - box.top;
        if (i > 0)
            dy = std::max(dy, previousY + 1 - top.y);
        xs[i] = top.x + left - box.left;
        ys[i] = top.y + dy;
        rowOf[i] = std::int32_t(rowWidths.size()) - 1;
        previousY = ys[i];
        left += box.width();
        rowHeight = std::max(rowHeight, box.top + dy - rowTop + box.height());
    }
    const std::int32_t height = rowTop + rowHeight;
    HwRect held = stage;
    held.right =
        std::max(stage.right, stage.left + *std::max_element(rowWidths.begin(), rowWidths.end()) + 2 * gap);
    held.bottom = std::max(stage.bottom, stage.top + height + 2 * gap);
    const std::int32_t blockTop = std::max(held.top + gap, held.yCenter() - height / 2);
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const std::int32_t rowLeft =
            std::max(held.left + gap, held.xCenter() - rowWidths[std::size_t(rowOf[i])] / 2);
        qnNode& top = *tops[i];
        top.x = xs[i] + rowLeft;
        top.y = ys[i] + blockTop;
    }
    held = StageOnFirstTop(tops, held, largestSide, gap);
    UpdateWritten();
    return held;
}
