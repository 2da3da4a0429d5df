// The rubber band: a press on the empty stage empties the selection (or, with Shift, keeps it),
// a drag opens a band drawn by the control box's frame, and the release selects or toggles the
// tessels under it. A click with nothing selected shows or hides the root control there.
#include "canvas/qnMainCanvas.h"

#include "controlbox/qnControlBox.h"
#include "framework/Keyboard.h"
#include "framework/Text.h"
#include "model/qnNode.h"

#include <algorithm>
#include <cstdlib>

using framework::TextEquals;

namespace {
// How far the pointer must go from the press point, in scene units, to start a band.
constexpr std::int32_t kBandThreshold = 4;
} // namespace

void qnMainCanvas::_DragSelBox(const QString& phase) {
    qnCanvasGestures::RubberBand& band = _gestures.band;
    const bool start = TextEquals(phase, u"StartDrag");
    if (start && _controlBox) {
        band.x1 = eventMouseX;
        band.y1 = eventMouseY;
        band.isEmpty = SelNodes().empty();
        band.isCtrlVisible = _controlBox->controlVisible;
        _controlBox->isShowRootControl = false;
        if (!framework::Keyboard::ShiftKey()) {
            DoSelect(QStringLiteral("RemoveAll"));
            DoSelect(QStringLiteral("Update"));
        }
        band.isDragging = false;
    }
    if ((start || TextEquals(phase, u"Dragging")) && _controlBox) {
        const std::int32_t x = eventMouseX;
        const std::int32_t y = eventMouseY;
        if (!band.isDragging &&
            (std::abs(x - band.x1) >= kBandThreshold || std::abs(y - band.y1) >= kBandThreshold))
            band.isDragging = true;
        if (band.isDragging) {
            _controlBox->boxRect = HwRect::New(std::min(band.x1, x), std::min(band.y1, y),
                                               std::max(band.x1, x), std::max(band.y1, y));
            _controlBox->boxVisible = true;
            _controlBox->controlVisible = false;
        }
    } else if (TextEquals(phase, u"FinishDrag") && _controlBox && RootNode()) {
        if (band.isDragging) {
            std::vector<qnNodePtr> touched;
            RootNode()->GetIntersected(touched, _controlBox->boxRect);
            for (const auto& tessel : touched) {
                const bool selected =
                    std::find(SelNodes().begin(), SelNodes().end(), tessel) != SelNodes().end();
                if (framework::Keyboard::ShiftKey() && selected)
                    DoSelect(QStringLiteral("Remove"), tessel);
                else
                    DoSelect(QStringLiteral("Add"), tessel);
            }
        }
        if (band.isEmpty && !band.isCtrlVisible && !band.isDragging) {
            _controlBox->isShowRootControl = true;
            _controlBox->boxRect = HwRect::New(eventMouseX, eventMouseY, eventMouseX + 1, eventMouseY + 1);
        }
        DoSelect(QStringLiteral("Update"));
    }
    Redraw(false, nullptr);
}
