// Placement of a new child: below the tessel it follows, in a branch list beside its parent,
// or in the widest free angle around a top tessel.
#include "model/qnNode.h"

#include "canvas/qnMainCanvas.h"
#include "foundation/strings/HwMath.h"
#include "framework/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using framework::ToInt32;

namespace {

constexpr double kStep = 1.0471975511965976; // 60 degrees
// Computed from the step as written: a literal -pi/3 differs in the last bits.
const double kTheta0 = kStep / 2 - 1.5707963267948966;
constexpr double kFullTurn = 6.283185307179586;

// The x of the inner-box edge that faces the parent.
double FacingEdgeX(const qnNode& t) {
    const HwRectPtr inner = t.GetInnerBounds(false);
    return t._isReverse ? inner->right : inner->left;
}

// x that aligns the new box's edge with the edge of `after` on the same side.
std::int32_t AlignedX(const qnNode& after, const HwRect& afterBox, const HwRect& newBox) {
    if (after._isReverse)
        return afterBox.right + newBox.xCenter() - newBox.right;
    return afterBox.left + newBox.xCenter() - newBox.left;
}

} // namespace

void qnNode::_LocateNewNode(const qnNodePtr& nextTo) {
    if (_ndChildren.empty() || !_main)
        return;
    std::size_t jIndex = _ndChildren.size() - 1;
    if (nextTo) {
        const auto it = std::find(_ndChildren.begin(), _ndChildren.end(), nextTo);
        if (it == _ndChildren.end() || it + 1 == _ndChildren.end())
            return;
        jIndex = std::size_t(it - _ndChildren.begin()) + 1;
    }
    const qnNodePtr j = _ndChildren[jIndex];
    const std::int32_t spaceX = _main->spaceX;
    const std::int32_t spaceY = _main->spaceY;

    if (IsRoot()) {
        HwRectPtr g = j->GetNodeBounds(true);
        if (nextTo) {
            const HwRectPtr r = nextTo->GetNodeBounds(false);
            j->x = AlignedX(*nextTo, *r, *g);
            j->y = ToInt32(r->bottom + g->height() / 2.0 + spaceY);
        } else {
            const HwRectPtr& a = _main->drawArea;
            g->Locate(ToInt32(a->xCenter() - g->width() / 2.0), ToInt32(a->yCenter() - g->height() / 2.0));
            j->x = g->xCenter();
            j->y = g->yCenter();
        }
        j->Update(0);
        return;
    }

    if (branchMode == 0) {
        const HwRectPtr b = j->GetNodeBounds(false);
        qnNodePtr before = nextTo;
        if (nextTo) {
            const HwRectPtr r = nextTo->GetNodeBounds(false);
            j->x = AlignedX(*nextTo, *r, *b);
            j->y = ToInt32(r->bottom + b->height() / 2.0 + spaceY);
            j->Update(0);
            const std::int32_t shift = j->y - nextTo->y;
            for (std::size_t k = jIndex + 1; k < _ndChildren.size(); ++k) {
                const qnNodePtr& c = _ndChildren[k];
                if (c->_isReverse != j->_isReverse)
                    continue;
                c->y += shift;
                c->Update(0);
            }
        } else {
            const double s = _isReverse ? -1 : 1;
            j->x = ToInt32((GetNodeBounds(false)->width() / 2.0 + spaceX + b->width() / 2.0) * s);
            if (jIndex == 0) {
                j->y = 0;
            } else {
                before = _ndChildren[jIndex - 1];
                j->y = ToInt32(before->GetNodeBounds(false)->bottom + b->height() / 2.0 + spaceY);
            }
            j->Update(0);
        }
        if (_ndChildren.size() <= 3 && before) {
            const std::int32_t d = ToInt32((before->y - j->y) / 2.0);
            for (const auto& c : _ndChildren) {
                if (c->_isReverse != j->_isReverse)
                    continue;
                c->y += d;
                c->Update(0);
            }
        }
        return;
    }

    // Around a top tessel: the centre is the parent's origin.
    const HwRectPtr i = j->GetInnerBounds(false);
    const HwRectPtr q = GetInnerBounds(false);
    double rho = ToInt32(std::max(q->width() / 2.0, q->height() / 2.0) + spaceX);
    std::array<double, 2> p{};
    if (_ndChildren.size() == 1) {
        p = HwMath::RotatePt(rho, 0, kTheta0);
    } else {
        std::vector<qnNode*> others;
        std::vector<double> angles;
        for (const auto& k : _ndChildren) {
            if (k == j)
                continue;
            const double angle = HwMath::PtToRad(FacingEdgeX(*k), k->y);
            const std::int32_t n =
                ((ToInt32(std::round(HwMath::RadToDig(angle - kTheta0) + 360)) % 360) + 360) % 360;
            others.push_back(k.get());
            angles.push_back(HwMath::DigToRad(n));
        }
        std::vector<std::size_t> order(others.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return angles[a] < angles[b]; });
        std::vector<qnNode*> sortedOthers;
        std::vector<double> sortedAngles;
        for (std::size_t k : order) {
            sortedOthers.push_back(others[k]);
            sortedAngles.push_back(angles[k]);
        }
        const double base = sortedAngles[0];
        for (double& a : sortedAngles)
            a -= base;
        sortedOthers.push_back(nullptr);
        sortedAngles.push_back(kFullTurn);

        std::size_t g = 0;
        double best = 0;
        for (std::size_t k = 1; k < sortedAngles.size(); ++k) {
            const double gap = sortedAngles[k] - sortedAngles[k - 1];
            if (gap > best) {
                best = gap;
                g = k;
            }
        }
        if (nextTo) {
            const auto it = std::find(sortedOthers.begin(), sortedOthers.end(), nextTo.get());
            g = std::size_t(it - sortedOthers.begin()) + 1;
            rho = ToInt32(std::max(rho, HwMath::GetPtDist(0, 0, FacingEdgeX(*nextTo), nextTo->y)));
        }
        if (g == 0 || g >= sortedAngles.size())
            return;
        const double w = sortedAngles[g] - sortedAngles[g - 1];
        const double step = w < 2 * kStep ? w / 2 : kStep;
        const double theta = (kTheta0 + base) + (sortedAngles[g - 1] + step);
        p = HwMath::RotatePt(rho, 0, theta);
    }
    j->x = ToInt32(p[0]);
    j->x = j->x >= 0 ? ToInt32(j->x + i->width() / 2.0) : ToInt32(j->x - i->width() / 2.0);
    j->y = ToInt32(p[1]);
    j->Update(0);
}
