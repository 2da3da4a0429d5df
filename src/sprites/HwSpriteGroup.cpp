#include "sprites/HwSpriteGroup.h"

#include "framework/Exceptions.h"
#include "framework/Numbers.h"
#include "sprites/HwSpriteCanvas.h"

#include <algorithm>

using framework::ToInt32;

void HwSpriteGroup::Update(std::int32_t level) {
    level = std::max(level, _UpdateStatus());
    if (level >= 1) {
        if (const HwSpriteGroupPtr p = parent.lock()) {
            _xG = ToInt32(p->_xG + p->_xScaleG * x);
            _yG = ToInt32(p->_yG + p->_yScaleG * y);
            _xRegG = ToInt32(p->_xRegG + p->_xScaleG * xReg);
            _yRegG = ToInt32(p->_yRegG + p->_yScaleG * yReg);
            _xScaleG = p->_xScaleG * xScale;
            _yScaleG = p->_yScaleG * yScale;
            _alphaG = p->_alphaG * alpha;
            _visibleG = p->_visibleG && visible;
        } else {
            _xG = x;
            _yG = y;
            _xScaleG = xScale;
            _yScaleG = yScale;
            _alphaG = alpha;
            _visibleG = visible;
        }
    }
    std::int32_t left = MAXINT, top = MAXINT, right = MININT, bottom = MININT;
    // Index loop: a child's update may add children to this group. A child's update never
    // takes children out of its own parent, so a plain pointer is enough on this hot path.
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        HwSprite* child = _sprites[i].get();
        child->Update(level);
        const HwRect& b = *child->_boundsG;
        left = std::min(left, b.left);
        top = std::min(top, b.top);
        right = std::max(right, b.right);
        bottom = std::max(bottom, b.bottom);
    }
    HwRect& own = *_boundsG;
    own.left = left;
    own.top = top;
    own.right = right;
    own.bottom = bottom;
}

void HwSpriteGroup::_DoDraw(framework::Graphics& g, const HwRectPtr& rect, double sx, double sy) {
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        HwSprite& child = *_sprites[i];
        if (child._boundsG->IsIntersect(rect))
            child._DoDraw(g, rect, sx, sy);
        else
            child._isNeedDraw = false;
    }
}

void HwSpriteGroup::_DoPrint(const framework::PicturePtr& picture, const HwRectPtr& rect, double sx,
                             double sy) {
    if (!isPrintable)
        return;
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        const HwSpritePtr child = _sprites[i];
        if (child->_boundsG->IsIntersect(rect))
            child->_DoPrint(picture, rect, sx, sy);
    }
}

bool HwSpriteGroup::HitTest(std::int32_t px, std::int32_t py, bool isLocal) {
    if (isLocal) {
        const auto global = MapToGlobal(px, py);
        px = global[0];
        py = global[1];
    }
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        if (_sprites[i]->HitTest(px, py, false))
            return true;
    }
    return false;
}

void HwSpriteGroup::_Connect(HwSpriteCanvas* toCanvas, const HwSpriteGroupPtr& toParent) {
    HwSprite::_Connect(toCanvas, toParent);
    const HwSpriteGroupPtr self = SelfGroup();
    // The count is read afresh: the Connect handler may have added children.
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        const HwSpritePtr child = _sprites[i];
        child->_Connect(toCanvas, self);
    }
}

void HwSpriteGroup::_Disconnect() {
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        const HwSpritePtr child = _sprites[i];
        child->_Disconnect();
    }
    HwSprite::_Disconnect();
}

void HwSpriteGroup::_Detach() {
    for (const HwSpritePtr& child : _sprites)
        child->_Detach();
    HwSprite::_Detach();
}

void HwSpriteGroup::_ResetChildEvents(bool clearAll) {
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        const HwSpritePtr child = _sprites[i];
        child->_ResetEvents(clearAll);
    }
}

void HwSpriteGroup::_PrepareDrawRects() {
    HwSpriteCanvas* c = framework::CheckNotNil(canvas, "canvas");
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        HwSprite& child = *_sprites[i];
        if (child.IsGroup()) {
            static_cast<HwSpriteGroup&>(child)._PrepareDrawRects();
            continue;
        }
        if (!child._isNeedDraw)
            continue;
        if (child._boundsDrawed) {
            c->_AddDrawRect(child._boundsDrawed);
            child._boundsDrawed.reset();
        }
        if (child.visible && child.alpha > 0)
            child._isNeedDraw = c->_AddDrawRect(child._boundsG);
        else
            child._isNeedDraw = false;
    }
}
