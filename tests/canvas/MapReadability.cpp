/*
 * Measures how readable a laid-out map is by working on scene coordinates. Box checks compare the
 * tessels' scene boxes directly, while the line check rebuilds each connecting line as short
 * straight segments and clips them against the text rectangles. The curves are computed here from
 * the line vector, the parent's branch mode and spaceX, so they must follow any change in how the
 * lines are drawn. Hidden tessels are skipped, and nothing in the map is changed.
 */
#include "MapReadability.h"

#include "sprites/HwSprite.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace mapreadability {

namespace {

// The tessel's origin in the scene: its box there less its box in its own frame.
QPointF SceneOrigin(const qnNode& t) {
    const HwRect box = t.NodeBoxG();
    // A scene left of 300 with an own left of -50 puts the origin at 350.
    return QPointF(box.left - t.OwnBounds().left, box.top - t.OwnBounds().top);
}

QRectF TextRect(const qnNode& t) {
    const HwRectPtr r = t.TextSprite()->GetBounds(true);
    return QRectF(QPointF(r->left, r->top), QPointF(r->right, r->bottom));
}

// Quadratic Bézier curve: t = 0 gives a, t = 1 gives b, and control only pulls the curve towards
// itself.
QPointF Quad(QPointF a, QPointF control, QPointF b, double t) {
    const double u = 1 - t;
    return u * u * a + 2 * u * t * control + t * t * b;
}

QPointF Cubic(QPointF a, QPointF c0, QPointF c1, QPointF b, double t) {
    const double u = 1 - t;
    return u * u * u * a + 3 * u * u * t * c0 + 3 * u * t * t * c1 + t * t * t * b;
}

// The lines of the shape as the line picture draws it, flattened, in the scene.
std::vector<std::vector<QPointF>> LinePaths(const qnNode& t, std::int32_t spaceX) {
    const auto& v = t.LineVector();
    const QPointF origin = SceneOrigin(t);
    const QPointF p0 = origin + QPointF(v[0], v[1]);
    const QPointF p2 = origin + QPointF(v[2], v[3]);
    const double s = p0.x() <= p2.x() ? 1 : -1;
    // Cut to a whole number towards zero: a spaceX of 45 to the left gives -22, not -22.5.
    const double bend = double(std::int32_t(spaceX * s * 0.5));
    constexpr int kSteps = 256;
    std::vector<std::vector<QPointF>> paths;
    if (t.ParentNode()->branchMode == 1) {
        // The wedge: its two sides from the base around the parent's centre to the tip.
        const double a = std::atan2(p2.x() - p0.x(), p0.y() - p2.y());
        const QPointF across(10 * std::cos(a), 10 * std::sin(a));
        const QPointF control(p2.x() - 2 * bend, p2.y());
        // The centre line is followed as well, to catch a text that lies between the two sides.
        for (const QPointF base : {p0 + across, p0 - across, p0}) {
            std::vector<QPointF> path;
            for (int i = 0; i <= kSteps; ++i)
                path.push_back(Quad(base, control, p2, double(i) / kSteps));
            paths.push_back(path);
        }
        return paths;
    }
    QPointF p1 = p2;
    // The curve spans at most spaceX and a straight run covers the rest. With spaceX 40, a start
    // at 100 and an end at 300, it bends up to 140 and then runs level.
    if (std::abs(p0.x() - p2.x()) > spaceX)
        p1 = QPointF(p0.x() + spaceX * s, p2.y());
    std::vector<QPointF> path;
    for (int i = 0; i <= kSteps; ++i)
        path.push_back(Cubic(p0, p0 + QPointF(bend, 0), p1 - QPointF(bend, 0), p1, double(i) / kSteps));
    path.push_back(p2);
    paths.push_back(path);
    return paths;
}

// Whether the segment from a to b passes through the inside of r (Liang and Barsky's clipping).
bool SegmentMeets(QPointF a, QPointF b, const QRectF& r) {
    // t0 to t1 is the part of the segment still inside the sides tested so far. From (0, 5) to
    // (10, 5), a rectangle from x = 4 to 6 leaves 0.4 to 0.6.
    double t0 = 0;
    double t1 = 1;
    const double d[2] = {b.x() - a.x(), b.y() - a.y()};
    const double low[2] = {r.left() - a.x(), r.top() - a.y()};
    const double high[2] = {r.right() - a.x(), r.bottom() - a.y()};
    for (int k = 0; k < 2; ++k) {
        // A segment parallel to these two sides cannot be divided by its zero length. It is either
        // outside them, where lying on an edge counts as outside, or unlimited by them.
        if (d[k] == 0) {
            if (low[k] >= 0 || high[k] <= 0)
                return false;
            continue;
        }
        double enter = low[k] / d[k];
        double leave = high[k] / d[k];
        // A segment running left or up reaches the far side first.
        if (enter > leave)
            std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        // Equality also ends it, so merely touching a corner is no hit.
        if (t0 >= t1)
            return false;
    }
    return true;
}

bool Shown(const qnNode& t) {
    return t.IsVisible();
}

} // namespace

std::vector<qnNodePtr> AllTessels(qnNode& root) {
    std::vector<qnNodePtr> all;
    root.GetAllNodes(all);
    return all;
}

std::size_t OverlappingPairs(const std::vector<qnNodePtr>& tessels, QString* first) {
    std::vector<std::pair<HwRect, const qnNode*>> boxes;
    for (const qnNodePtr& t : tessels) {
        if (Shown(*t))
            boxes.emplace_back(t->NodeBoxG(), t.get());
    }
    // Sorted by left edge, the inner loop can stop at the first box that starts at or beyond the
    // right edge of box i.
    std::sort(boxes.begin(), boxes.end(),
              [](const auto& a, const auto& b) { return a.first.left < b.first.left; });
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].first.left < boxes[i].first.right; ++j) {
            if (!boxes[i].first.Meets(boxes[j].first))
                continue;
            // The reported pair is the first in left-to-right order, and first stays untouched
            // when nothing overlaps.
            if (pairs++ == 0 && first)
                *first = boxes[i].second->text + QStringLiteral(" / ") + boxes[j].second->text;
        }
    }
    return pairs;
}

std::vector<QString> ChildrenOverParents(const std::vector<qnNodePtr>& tessels) {
    std::vector<QString> over;
    for (const qnNodePtr& t : tessels) {
        const qnNode* parent = t->ParentNode();
        // Top tessels are passed over here because their parent is the root.
        if (Shown(*t) && parent && !parent->IsRoot() && t->NodeBoxG().Meets(parent->NodeBoxG()))
            over.push_back(t->text);
    }
    return over;
}

std::vector<QString> LinesOverLabels(const std::vector<qnNodePtr>& tessels, std::int32_t spaceX) {
    std::vector<std::pair<QRectF, const qnNode*>> labels;
    for (const qnNodePtr& t : tessels) {
        if (Shown(*t))
            labels.emplace_back(TextRect(*t), t.get());
    }
    std::vector<QString> over;
    for (const qnNodePtr& t : tessels) {
        if (!Shown(*t) || t->IsTopNode() || t->DrawnLineSize() < 0)
            continue;
        for (const std::vector<QPointF>& path : LinePaths(*t, spaceX)) {
            QPointF low = path.front();
            QPointF high = path.front();
            for (const QPointF& p : path) {
                low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
                high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
            }
            // The extra pixel keeps a level or upright path from having an empty rectangle, which
            // QRectF::intersects would reject for every text.
            const QRectF reach(low, high + QPointF(1, 1));
            for (const auto& [label, owner] : labels) {
                // A line naturally touches the texts at its own two ends, so these don't count.
                if (owner == t.get() || owner == t->ParentNode() || !reach.intersects(label))
                    continue;
                for (std::size_t i = 1; i < path.size(); ++i) {
                    if (SegmentMeets(path[i - 1], path[i], label)) {
                        over.push_back(QStringLiteral("line of ") + t->text + QStringLiteral(" over ") +
                                       owner->text);
                        break;
                    }
                }
            }
        }
    }
    std::sort(over.begin(), over.end());
    // std::unique drops only neighbours, hence the sort. The wedge's three paths can report the
    // same text up to three times, and tessels with equal texts also merge into one entry.
    over.erase(std::unique(over.begin(), over.end()), over.end());
    return over;
}

} // namespace mapreadability
