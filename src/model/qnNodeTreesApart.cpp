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

} // namespace

HwRect qnNode::LocateTreesApart(const std::vector<qnNodePtr>& tops, const HwRect& stage) {
    if (!IsRoot() || !_host || tops.empty())
        return stage;
    // The trees go in rows, left to right, spaceX apart, each row below the tallest tree of the
    // one above; the rows stand around the stage's centre. A row is as wide as the stage where
    // the trees fit on it, wider (about as wide as the rows are high) where they do not, and the
    // stage grows to the right and down to hold the rows with a gap on every side: nothing is set
    // above or to the left of it, where no scrolling reaches. The trees are measured and moved in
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
        const HwRect held = HoldSingleTree(*tops.front(), boxes.front(), stage, gap);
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
    UpdateWritten();
    return held;
}
