// A tessel's text block, its box, inner box and joints, and keeping the joints on resize.
#include "model/qnNode.h"

#include "foundation/strings/HwFont.h"
#include "foundation/strings/HwMath.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "framework/Thread.h"
#include "resources/qnBoxStyle.h"
#include "sprites/HwGraphics.h"

#include <algorithm>

using framework::ToInt32;

namespace {

// Text is measured on one shared surface; the width depends only on the font.
framework::Graphics& MeasuringGraphics() {
    // Made once, on the first call, and kept. Font, size and bold set by one measurement stay on
    // it, so a caller has to set all three before it measures.
    static const framework::PicturePtr surface = framework::NewPicture(1, 1, 32);
    return surface->GetGraphics();
}

} // namespace

// Height counts lines, not pixels of ink: at font size 10 a line is 14 high, so three lines give
// 42. An empty body still gets one line's height and a width of 30, plus the 4 added at the end.
void qnNode::_UpdateTextSize() {
    const std::int32_t lineHeight = ToInt32(_txFontSize * 1.4);
    std::int32_t width = 30;
    std::int32_t height = lineHeight;
    if (!_txBody.isEmpty()) {
        framework::Graphics& g = MeasuringGraphics();
        g.SetTextFont(HwFont::HwCheckOrDefaultFont(textFont));
        g.SetTextSize(_txFontSize);
        g.SetBold(false);
        const QStringList lines = _txBody.split(QChar(13));
        std::int32_t widest = 0;
        for (const QString& line : lines) {
            widest = std::max(widest, HwGraphics::HwHbStringWidth(g, line.left(kMaxMeasuredChars)));
            // Wider lines can't change a capped width, and the height comes from the line count,
            // so stopping early loses nothing.
            if (widest >= kMaxTextSide)
                break;
        }
        width = widest > 0 ? std::min(widest, kMaxTextSide) : 30;
        // Multiplied as doubles, so a huge line count reaches the cap instead of overflowing 32
        // bits.
        height = ToInt32(std::min(double(lineHeight) * double(lines.size()), double(kMaxTextSide)));
    }
    _txSize[0] = width + 4;
    _txSize[1] = height;
}

// Centres the box on the tessel's origin. With w[0] = w[6] = 5, w[1] = 100 and w[7] = 3, the inner
// width is 106 and the box 116, from -58 to 58, the inner box from -53 to 53.
void qnNode::_UpdateBounds() {
    const qnLayout& w = _layoutWds;
    const qnLayout& h = _layoutHts;
    const std::int32_t innerW = w[1] + 2 * w[7];
    const std::int32_t innerH = h[1] + h[3] + h[5] + 2 * h[7];
    const std::int32_t boxW = w[0] + innerW + w[6];
    const std::int32_t boxH = h[0] + innerH + h[6];
    _nBounds->left = ToInt32(-boxW / 2.0);
    _nBounds->top = ToInt32(-boxH / 2.0);
    // Added to the rounded left edge, not rounded by itself, so an odd width keeps its exact size.
    _nBounds->right = _nBounds->left + boxW;
    _nBounds->bottom = _nBounds->top + boxH;
    _nBoundsInside->left = _nBounds->left + w[0];
    _nBoundsInside->top = _nBounds->top + h[0];
    _nBoundsInside->right = _nBoundsInside->left + innerW;
    _nBoundsInside->bottom = _nBoundsInside->top + innerH;
    // Comes last because the joints are taken from both finished rectangles; without a style they
    // keep their earlier values.
    if (_boxStyle)
        _boxStyle->GetLineYLR(_jointYLR, *_nBounds, *_nBoundsInside);
}

HwRectPtr qnNode::GetNodeBounds(bool isGlobal) const {
    if (IsRoot() || !_nBounds)
        return HwRect::New(0, 0, 0, 0);
    return isGlobal ? _nBounds->GetOffset(_xG, _yG) : _nBounds->GetOffset(x, y);
}

HwRectPtr qnNode::GetInnerBounds(bool isGlobal) const {
    if (IsRoot() || !_nBoundsInside)
        return HwRect::New(0, 0, 0, 0);
    return isGlobal ? _nBoundsInside->GetOffset(_xG, _yG) : _nBoundsInside->GetOffset(x, y);
}

// Takes the bounds from before the resize in o. A centred box grows both ways, so x is shifted to
// hold one edge still: from width 100 to 120 the left edge goes from -50 to -60, and x gains 10.
void qnNode::_UpdateAlign(const HwRectPtr& o) {
    const HwRect& n = *_nBounds;
    if (_ndTop == this && _ndChildren.empty()) {
        x = x - (n.left - o->left);
        return;
    }
    if (branchMode == 0) {
        if (IsRoot())
            return;
        const std::int32_t d = ToInt32(HwMath::HwSwitchNum(n.left - o->left, n.right - o->right, _isReverse));
        if (d == 0)
            return;
        x = x - d;
        // Children are placed relative to this tessel, so they also move by the far edge's shift
        // to keep their gap.
        const std::int32_t farEdge =
            ToInt32(HwMath::HwSwitchNum(n.right - o->right, n.left - o->left, _isReverse));
        for (const auto& child : _ndChildren) {
            child->x += farEdge;
            child->Update(0);
            framework::LoopYield();
        }
        return;
    }
    // Children around the tessel follow the edge on their own side, with 0 counted as right or
    // bottom: when left goes from -50 to -60, a child at -200 goes to -210.
    for (const auto& child : _ndChildren) {
        child->x += child->x < 0 ? n.left - o->left : n.right - o->right;
        child->y += child->y < 0 ? n.top - o->top : n.bottom - o->bottom;
        child->Update(0);
        framework::LoopYield();
    }
}
