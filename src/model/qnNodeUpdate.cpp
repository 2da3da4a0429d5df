// The update of a tessel: turns its settings into what is seen, redoing only what changed.
#include "model/qnNode.h"

#include "foundation/strings/HwColor.h"
#include "foundation/strings/HwMath.h"
#include "framework/ColorHSV.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "model/qnBoxIndex.h"
#include "resources/qnBoxStyle.h"
#include "resources/qnResManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using framework::TextEquals;
using framework::ToInt32;

namespace {

const QString kTransparentBox = QStringLiteral("Resources/System/Transparent.box");
const QString kLineBox = QStringLiteral("Resources/System/Line.box");
const QString kNoShapeBox = QStringLiteral("Resources/System/NoShape.box");

bool SameCells(const qnLayout& a, const qnLayout& b) {
    return std::equal(a.begin() + 1, a.begin() + 6, b.begin() + 1);
}

} // namespace

// What a tessel's children read of it in their own update: when any of it changes, each child
// looks at its own values again.
struct qnNode::SeenByChildren {
    qnNode* top = nullptr;
    std::int32_t branchMode = 0;
    HwRect inside;
    bool isReverse = false;
    std::array<std::int32_t, 3> joints{};
    std::int32_t lineSize = 0;
    QString lineColor;
    framework::Color lineColour;

    explicit SeenByChildren(const qnNode& t)
        : top(t._ndTop), branchMode(t.branchMode), inside(t._nBoundsInside ? *t._nBoundsInside : HwRect()),
          isReverse(t._isReverse), joints(t._jointYLR), lineSize(t._lineSize), lineColor(t.lineColor),
          lineColour(t._lineColor) {}
    bool operator==(const SeenByChildren& o) const {
        return top == o.top && branchMode == o.branchMode && inside.left == o.inside.left &&
               inside.top == o.inside.top && inside.right == o.inside.right &&
               inside.bottom == o.inside.bottom && isReverse == o.isReverse && joints == o.joints &&
               lineSize == o.lineSize && lineColor == o.lineColor && lineColour == o.lineColour;
    }
};

void qnNode::Update(std::int32_t level) {
    // A frame's update descends only where something was written. A direct call, which follows
    // settings written without a mark, looks at the whole subtree as every update once did.
    // The root has no sprites and nothing to refresh.
    const bool direct = !HwSpriteGroup::InUpdateWalk();
    const bool refresh = _isRefresh && _spGrBody;
    if (level == 0 && !_markSelf && !_markBelow && !refresh && !direct)
        return;
    const bool written = _markSelf || refresh || level > 0 || direct;
    const SeenByChildren before(*this);
    // The root shows nothing of its own: written at rest, only its list of top tessels changed
    // (one added, removed or moved up or down), and of that its children read their place alone.
    const bool rootAtRest = IsRoot() && level == 0 && !direct;
    // The whole order is looked at when the update is to visit every child, any of which may have
    // been moved without a word; otherwise only the children written or moved since.
    const bool wholeOrder = direct || level > 0 || VisitsAllChildren() || (written && !rootAtRest);
    const bool reordered = _SortChildren(wholeOrder);
    _UpdateOwn();
    const bool onlyListChanged = rootAtRest || (reordered && !written);
    if (!(SeenByChildren(*this) == before) || (written && !onlyListChanged)) {
        for (const auto& child : _ndChildren)
            child->_markSelf = true;
        MarkAllChildrenWritten();
    } else if ((written || reordered) && _numberedChildren > 0) {
        // A number counts its place among the siblings; nothing else of a child reads it.
        for (const auto& child : _ndChildren) {
            if (!child->_txNumStr.isEmpty())
                MarkChildWritten(*child);
        }
    }
    HwSpriteGroup::Update(level);
    _UpdateExtent();
    _GrowBlockBounds();
    _UpdateRadialPlace();
    // Moved before the update or in it (a joint kept on resize): the parent looks at it again.
    if (_ndParent)
        _ndParent->_NoteChildPlace(*this);
    if (_ndRoot && _ndRoot != this && _ndRoot->_boxIndex)
        _ndRoot->_boxIndex->Take(*this);
}

void qnNode::_UpdateOwn() {
    if (!IsRoot() && _spGrBody) {
        bool force = false;
        bool textChanged = false;
        bool bodyChanged = false;
        bool lineChanged = false;
        if (_isRefresh) {
            force = true;
            _isRefresh = false;
        }
        _UpdateBoxStyle(force, bodyChanged);
        if (_boxStyle) {
            _UpdateTextInputs(force, textChanged, bodyChanged);
            _UpdateLayout(force, textChanged, bodyChanged, lineChanged);

            if (selected != _oBooleans[kOldSelected] || force) {
                _oBooleans[kOldSelected] = selected;
                if (auto selBox = selected ? _SelectionBox() : BodySprite(QStringLiteral("selBox")))
                    selBox->visible = selected;
            }
            if (isHideChildren != _oBooleans[kOldHideChildren] || force) {
                _oBooleans[kOldHideChildren] = isHideChildren;
                for (const auto& child : _ndChildren)
                    child->visible = !isHideChildren;
            }
            if (!TextEquals(lineColor, _oStrings[kOldLineColor]) || force) {
                _oStrings[kOldLineColor] = lineColor;
                if (!lineColor.isEmpty()) {
                    const framework::HSVValues c = framework::ToHSV(HwColor::HwColor(lineColor));
                    _lineColor = framework::HSV(c.hue, c.saturation, c.value * 0.9);
                }
            }
            if (_ndTop != this)
                _UpdateSideAndLine(lineChanged);
            if (_boxStyle->isLine) {
                if (auto box = BodySprite(QStringLiteral("body")))
                    box->backColor = _lineColor;
            }
            _UpdateTextColour();
            Elements->Update3(textChanged, bodyChanged, lineChanged, _layoutWds, _layoutHts);
            Elements->Draw(0);
        }
    }
}

void qnNode::_UpdateBoxStyle(bool force, bool& bodyChanged) {
    if (TextEquals(boxStyle, _oStrings[kOldBoxStyle]) && !force)
        return;
    _oStrings[kOldBoxStyle] = boxStyle;
    if (boxStyle.isEmpty() || TextEquals(boxStyle, u"none"))
        _boxStyle = qnResManager::GetBoxStyle(kTransparentBox);
    else if (TextEquals(boxStyle, u"line"))
        _boxStyle = qnResManager::GetBoxStyle(kLineBox);
    else
        _boxStyle = qnResManager::GetBoxStyle(boxStyle);
    if (!_boxStyle)
        _boxStyle = qnResManager::GetBoxStyle(kNoShapeBox);
    if (!_boxStyle)
        qWarning("qnNode: the box style %s is missing from the installation", qPrintable(kNoShapeBox));
    bodyChanged = true;
}

void qnNode::_UpdateTextInputs(bool force, bool& textChanged, bool& bodyChanged) {
    _txBody = text;
    if (_txBody != _oStrings[kOldBody] || force) {
        _oStrings[kOldBody] = _txBody;
        textChanged = true;
    }
    if (!TextEquals(textFont, _oStrings[kOldTextFont]) || force) {
        _oStrings[kOldTextFont] = textFont;
        textChanged = true;
    }
    if (textSize != _oIntegers[kOldTextSize] || force) {
        _oIntegers[kOldTextSize] = textSize;
        _txFontSize = textSize;
        textChanged = true;
    }
    const bool styleColourChanged = textColor.isEmpty() && !(_boxStyle->textColor == _txColor);
    if (!TextEquals(textColor, _oStrings[kOldTextColor]) || styleColourChanged || force) {
        _oStrings[kOldTextColor] = textColor;
        _txColor = textColor.isEmpty() ? _boxStyle->textColor : HwColor::HwColor(textColor);
        bodyChanged = true;
    }
    if (textChanged) {
        _UpdateTextSize();
        bodyChanged = true;
    }
}

void qnNode::_UpdateTextColour() {
    _spText->backColor = _txColor;
    Elements->UpdateColours();
    // Black for this setting, the text takes the line colour unless an element chose another.
    if (TextEquals(textColor, u"lineColor") && _spText->backColor == _txColor)
        _spText->backColor = _lineColor;
}

void qnNode::_UpdateLayout(bool force, bool& textChanged, bool& bodyChanged, bool& lineChanged) {
    qnLayout w{};
    qnLayout h{};
    std::array<std::int32_t, 6> m{};
    w[3] = _txSize[0];
    h[3] = _txSize[1];
    Elements->Update1(force, textChanged, bodyChanged, lineChanged, w, h);

    // The content is as wide as its widest row; the text cell takes what the icons leave.
    w[1] = std::max({w[1], w[2] + w[3] + w[4], w[5]});
    w[3] = w[1] - w[2] - w[4];
    w[5] = w[1];
    h[2] = std::max({h[2], h[3], h[4]});
    h[3] = h[2];
    h[4] = h[2];

    if (boxWd > 0 || boxHt > 0) {
        _boxStyle->GetAllMargins(m, boxWd, boxHt, false);
        const std::int32_t aw = boxWd - m[0] - m[2] - 2 * m[4];
        const std::int32_t ah = boxHt - m[1] - m[3] - 2 * m[5];
        if (boxWd > 0) {
            if (w[1] < aw) {
                w[1] = aw;
                w[3] = w[1] - w[2] - w[4];
                w[5] = w[1];
            } else {
                m[0] = m[2] = m[4] = 0;
            }
        }
        if (boxHt > 0) {
            if (h[1] + h[2] + h[5] < ah) {
                h[3] = h[2];
                h[4] = h[2];
                h[5] = ah - h[1] - h[2];
            } else {
                m[1] = m[3] = m[5] = 0;
            }
        }
    }

    if (!SameCells(w, _layoutWds) || force) {
        _layoutWds = w;
        bodyChanged = true;
    }
    if (!SameCells(h, _layoutHts) || force) {
        _layoutHts = h;
        bodyChanged = true;
    }
    if (bodyChanged) {
        _boxStyle->GetAllMargins(m, w[1], h[1] + h[3] + h[5], true);
        _layoutWds[0] = m[0];
        _layoutWds[6] = m[2];
        _layoutWds[7] = m[4];
        _layoutHts[0] = m[1];
        _layoutHts[6] = m[3];
        _layoutHts[7] = m[5];
    }

    _lineSize = lineSize != 0 ? lineSize : (_ndParent ? _ndParent->_lineSize : 0);
    if (_lineSize == 0)
        _lineSize = 1;
    if (_lineSize != _oIntegers[kOldLineSize] || force) {
        _oIntegers[kOldLineSize] = _lineSize;
        lineChanged = true;
        if (_boxStyle->isLine)
            bodyChanged = true;
    }

    if (bodyChanged) {
        const HwRectPtr old = _nBounds->Duplicate();
        _UpdateBounds();
        _DrawBody(0);
        if (old->width() != 0)
            _UpdateAlign(old);
    }
}

void qnNode::_UpdatePlaceOnly() {
    if (!IsRoot() && _spGrBody && _boxStyle && _ndTop != this)
        _UpdateSide();
    _UpdateRadialPlace();
    if (_ndParent)
        _ndParent->_NoteChildPlace(*this);
}

void qnNode::_UpdateSide() {
    const qnNode* p = _ndParent;
    bool side = x < 0;
    if (side != _oBooleans[kOldLeftOfParent] || !_oBooleans[kOldSideKnown]) {
        _oBooleans[kOldLeftOfParent] = side;
        _oBooleans[kOldAcrossParent] = side != p->_isReverse;
        _oBooleans[kOldSideKnown] = true;
    } else if (p->branchMode == 0) {
        side = _oBooleans[kOldAcrossParent] ? !p->_isReverse : p->_isReverse;
    }
    if (side != _isReverse) {
        _isReverse = side;
        if (p->branchMode == 0)
            x = ToInt32(std::abs(double(x)) * HwMath::HwSwitchNum(1, -1, _isReverse));
    }
}

void qnNode::_UpdateSideAndLine(bool& lineChanged) {
    const qnNode* p = _ndParent;
    _UpdateSide();

    std::array<std::int32_t, 4> v{0, 0, 0, 0};
    _GetLineVector(v);
    if (v != _lineVec)
        lineChanged = true;

    if (lineColor.isEmpty()) {
        if (_ndParent == _ndTop && p->lineColor.isEmpty()) {
            const double angle = HwMath::PtToRad(v[2] - v[0], v[3] - v[1]) + std::numbers::pi;
            _lineColor = framework::HSV(angle / (2 * std::numbers::pi), 1.0, 0.9);
        } else {
            _lineColor = p->_lineColor;
        }
    }
    _spLine->backColor = _lineColor;
    if (lineChanged) {
        _lineVec = v;
        _DrawLine(0);
    }
}
