// Scrolling: the scroll region around the stage and the tessels, the window's two scroll bars,
// the mouse wheel and the Eagle View's edge scrolling.
#include "canvas/qnMainCanvas.h"

#include "framework/Numbers.h"
#include "framework/ScrollBar.h"
#include "framework/Text.h"
#include "model/qnNode.h"

#include <QCursor>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

using framework::ToInt32;

namespace {

// True only while the canvas itself stores scroll values that must not redraw on their own.
// Shared by all canvases: it is set and cleared within one call.
bool isSilentUpdated = false;
// The margin kept around the tessels.
constexpr std::int32_t kNodesMargin = 5;
// The depth of the Eagle View's edge zones.
constexpr std::int32_t kEdgeMargin = 130;
constexpr std::int32_t kLineStep = 16;

framework::ScrollBar* Bar(framework::Control* control) {
    return dynamic_cast<framework::ScrollBar*>(control);
}

// A bar's range from 0, its steps and its value, without change events.
void SetBarSilently(framework::ScrollBar* bar, std::int32_t maximum, std::int32_t pageStep,
                    std::int32_t value) {
    if (!bar)
        return;
    const QSignalBlocker silent(bar);
    bar->SetMinimum(0);
    bar->SetMaximum(maximum);
    bar->SetPageStep(pageStep);
    bar->SetLineStep(kLineStep);
    bar->SetValue(value);
}

struct SilentStores {
    SilentStores() { isSilentUpdated = true; }
    ~SilentStores() { isSilentUpdated = false; }
    SilentStores(const SilentStores&) = delete;
    SilentStores& operator=(const SilentStores&) = delete;
};

} // namespace

void qnMainCanvas::DoScroll(const QString& command, const framework::Variant& arg1,
                            const framework::Variant& arg2) {
    framework::ScrollBar* vertical = Bar(_WindowControl(QStringLiteral("ScrollBar1")));
    framework::ScrollBar* horizontal = Bar(_WindowControl(QStringLiteral("ScrollBar2")));
    if (framework::TextEquals(command, u"AutoScroll2")) {
        _AutoScroll2();
    } else if (framework::TextEquals(command, u"MouseWheel")) {
        if (!_IsFocusedControl())
            return;
        // Each store moves the view and redraws through the bar's change event.
        if (horizontal)
            horizontal->SetValue(horizontal->Value() + arg1.IntegerValue() * horizontal->LineStep());
        if (vertical)
            vertical->SetValue(vertical->Value() + arg2.IntegerValue() * vertical->LineStep());
    } else if (framework::TextEquals(command, u"Update")) {
        _ScrollUpdate();
    } else if (framework::TextEquals(command, u"ScrollBar1.ValueChanged")) {
        if (!vertical || !drawArea || !wholeArea)
            return;
        drawArea->Locate(drawArea->left, wholeArea->top + vertical->Value());
        if (!isSilentUpdated)
            Redraw(false, nullptr);
    } else if (framework::TextEquals(command, u"ScrollBar2.ValueChanged")) {
        if (!horizontal || !drawArea || !wholeArea)
            return;
        drawArea->Locate(wholeArea->left + horizontal->Value(), drawArea->top);
        if (!isSilentUpdated)
            Redraw(false, nullptr);
    }
}

void qnMainCanvas::_ScrollUpdate() {
    if (!drawArea || !StageArea() || !NodesRect())
        return;
    HwRect& view = *drawArea;
    // The stage, widened about its centre to at least the view's size.
    const HwRectPtr whole = StageArea()->Duplicate();
    if (whole->width() < view.width()) {
        whole->left = ToInt32(StageArea()->xCenter() - view.width() / 2.0);
        whole->right = whole->left + view.width();
    }
    if (whole->height() < view.height()) {
        whole->top = ToInt32(StageArea()->yCenter() - view.height() / 2.0);
        whole->bottom = whole->top + view.height();
    }
    if (NodesRect()->width() >= 1) {
        const HwRect& nodes = *NodesRect();
        whole->left = std::min(whole->left, nodes.left - kNodesMargin);
        whole->right = std::max(whole->right, nodes.right + kNodesMargin);
        whole->top = std::min(whole->top, nodes.top - kNodesMargin);
        whole->bottom = std::max(whole->bottom, nodes.bottom + kNodesMargin);
    }
    wholeArea = whole;
    if (view.left < whole->left)
        view.Locate(whole->left, view.top);
    if (view.top < whole->top)
        view.Locate(view.left, whole->top);
    if (whole->right < view.right)
        view.Locate(whole->right - view.width(), view.top);
    if (whole->bottom < view.bottom)
        view.Locate(view.left, whole->bottom - view.height());

    framework::ScrollBar* vertical = Bar(_WindowControl(QStringLiteral("ScrollBar1")));
    framework::ScrollBar* horizontal = Bar(_WindowControl(QStringLiteral("ScrollBar2")));
    // A new range may force a bar's value into it, which would scroll the view on its own
    // before the value below is stored: the bars stay silent for the whole update. The view is
    // where the values put it already.
    SetBarSilently(horizontal, whole->right - view.width() - whole->left, view.width(),
                   view.left - whole->left);
    SetBarSilently(vertical, whole->bottom - view.height() - whole->top, view.height(),
                   view.top - whole->top);
}

void qnMainCanvas::_ScrollToFirstTop() {
    if (!drawArea || !RootNode() || RootNode()->Children().empty())
        return;
    // The stage of a map larger than a stage can be holds the first top tessel far from its top
    // left corner, where the view starts.
    const HwRectPtr box = RootNode()->Children().front()->GetNodeBounds(true)->GetInflate(5, 5);
    if (drawArea->Holds(*box))
        return;
    drawArea->Locate(box->xCenter() - drawArea->width() / 2, box->yCenter() - drawArea->height() / 2);
    // The view is kept within the scroll region.
    _ScrollUpdate();
}

bool qnMainCanvas::_ViewMeetsATop() const {
    if (!drawArea || !RootNode())
        return false;
    const auto& tops = RootNode()->Children();
    return std::any_of(tops.begin(), tops.end(),
                       [this](const qnNodePtr& top) { return top->NodeBoxG().Meets(*drawArea); });
}

void qnMainCanvas::_AutoScroll2() {
    framework::ScrollBar* vertical = Bar(_WindowControl(QStringLiteral("ScrollBar1")));
    framework::ScrollBar* horizontal = Bar(_WindowControl(QStringLiteral("ScrollBar2")));
    const QWidget* holder = window();
    if (!_view.IsAutoScroll() || !vertical || !horizontal || !holder)
        return;
    if (horizontal->Maximum() == horizontal->Minimum() && vertical->Maximum() == vertical->Minimum())
        return;
    if (!_IsFocusedControl())
        return;
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    const std::int32_t x = pointer.x();
    const std::int32_t y = pointer.y();
    if (x < 0 || x > holder->width() || y < 0 || y > holder->height())
        return;
    const std::int32_t w = Width();
    const std::int32_t h = Height();
    const std::int32_t m = kEdgeMargin;
    const std::int32_t sx = horizontal->Value();
    const std::int32_t sy = vertical->Value();
    const std::int32_t k = ToInt32(x - w / 2.0);
    const std::int32_t n = ToInt32(-(y - h / 2.0));
    const bool towardsEdge = (x < m && horizontal->Minimum() < sx) ||
                             (w - m < x && sx < horizontal->Maximum()) ||
                             (y < m && vertical->Minimum() < sy) || (h - m < y && sy < vertical->Maximum());
    if (!towardsEdge)
        return;
    // At the very centre there is no direction to scroll in (only a canvas at most twice the
    // edge zone's depth wide or high can have its centre in a zone).
    if (k == 0 && n == 0)
        return;
    const double a = std::atan(double(n) / k);
    const double dX = w / 2.0 - std::abs(k);
    const double dY = h / 2.0 - std::abs(n);
    const std::int32_t f = ToInt32(dX < dY ? m - dX : m - dY);
    std::int32_t g;
    if (f < 0.333 * m)
        g = 1;
    else if (f < 0.666 * m)
        g = std::max(1, ToInt32((f - 0.333 * m) / (0.333 * m / 5)));
    else
        g = ToInt32((f - 0.666 * m) + 5);
    const std::int32_t s = k * (1 / std::cos(a)) < 0 ? -g : g;
    const SilentStores silent;
    horizontal->SetValue(
        std::clamp(sx + ToInt32(std::round(s * std::cos(a))), horizontal->Minimum(), horizontal->Maximum()));
    vertical->SetValue(
        std::clamp(sy - ToInt32(std::round(s * std::sin(a))), vertical->Minimum(), vertical->Maximum()));
}
