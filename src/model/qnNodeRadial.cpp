// The angles of children around a top tessel, in whole degrees as placement uses them. A tessel
// with many children keeps how many stand at each degree: a child leaves the count when one of
// its values is written, or when an update moved its facing edge, and is counted again the
// next time the count is asked for, so that placing a child does not measure every sibling.
#include "model/qnNode.h"

#include "foundation/strings/HwMath.h"
#include "framework/Numbers.h"

#include <algorithm>
#include <cmath>

using framework::ToInt32;

namespace {

// Below this many children the degrees are counted afresh for each placement.
constexpr std::size_t kKeptCountFrom = 64;

} // namespace

struct qnNode::RadialCount {
    std::array<std::int32_t, 360> standing{};
    // Children not in the count.
    std::vector<qnNode*> pending;
};

std::int32_t qnNode::_FacingEdgeX() const {
    if (!_nBoundsInside)
        return 0;
    return _isReverse ? _nBoundsInside->right + x : _nBoundsInside->left + x;
}

std::int32_t qnNode::_RadialDegree() {
    const std::int32_t edgeX = _FacingEdgeX();
    if (_radialPlace.degree < 0 || _radialPlace.edgeX != edgeX || _radialPlace.y != y) {
        const double angle = HwMath::PtToRad(edgeX, y);
        const std::int32_t degree =
            ((ToInt32(std::round(HwMath::RadToDig(angle - kFirstRadialAngle) + 360)) % 360) + 360) % 360;
        if (_radialPlace.counted) {
            std::array<std::int32_t, 360>& standing = _ndParent->_radialCount->standing;
            --standing[std::size_t(_radialPlace.degree)];
            ++standing[std::size_t(degree)];
        }
        _radialPlace.degree = degree;
        _radialPlace.edgeX = edgeX;
        _radialPlace.y = y;
    }
    return _radialPlace.degree;
}

std::array<std::int32_t, 360> qnNode::_ChildrenByDegree(const qnNode* except) {
    if (!_radialCount && _ndChildren.size() < kKeptCountFrom) {
        std::array<std::int32_t, 360> standing{};
        for (const auto& child : _ndChildren) {
            if (child.get() != except)
                ++standing[std::size_t(child->_RadialDegree())];
        }
        return standing;
    }
    if (!_radialCount) {
        _radialCount = std::make_shared<RadialCount>();
        for (const auto& child : _ndChildren) {
            child->_radialPlace.counted = false;
            _radialCount->pending.push_back(child.get());
        }
    }
    RadialCount& count = *_radialCount;
    for (qnNode* child : count.pending) {
        if (!child->_radialPlace.counted) {
            ++count.standing[std::size_t(child->_RadialDegree())];
            child->_radialPlace.counted = true;
        }
    }
    count.pending.clear();
    std::array<std::int32_t, 360> standing = count.standing;
    if (except && except->_ndParent == this && except->_radialPlace.counted)
        --standing[std::size_t(except->_radialPlace.degree)];
    return standing;
}

void qnNode::_UncountRadial() {
    if (!_radialPlace.counted)
        return;
    _radialPlace.counted = false;
    RadialCount& count = *_ndParent->_radialCount;
    --count.standing[std::size_t(_radialPlace.degree)];
    count.pending.push_back(this);
}

void qnNode::_UpdateRadialPlace() {
    if (_radialPlace.counted && (_radialPlace.edgeX != _FacingEdgeX() || _radialPlace.y != y))
        _UncountRadial();
}

void qnNode::_JoinRadialCount() {
    _radialPlace.counted = false;
    if (_ndParent && _ndParent->_radialCount)
        _ndParent->_radialCount->pending.push_back(this);
}

void qnNode::_LeaveRadialCount() {
    if (!_ndParent || !_ndParent->_radialCount)
        return;
    RadialCount& count = *_ndParent->_radialCount;
    if (_radialPlace.counted) {
        _radialPlace.counted = false;
        --count.standing[std::size_t(_radialPlace.degree)];
    }
    count.pending.erase(std::remove(count.pending.begin(), count.pending.end(), this), count.pending.end());
}

void qnNode::MarkChanged() {
    HwSpriteGroup::MarkChanged();
    _UncountRadial();
}
