// NodeDrag: dragging the selected tessels. Translucent images of them follow the pointer, the
// tessel that would take them is framed and a badge tells a copy (Option) or a split (Command);
// the release becomes one Move or MoveDepth of the undo operator. The map itself does not
// change until the release.
#include "canvas/qnMainCanvas.h"

#include "edit/qnMainCanvasOperator.h"
#include "framework/Keyboard.h"
#include "model/qnNode.h"
#include "resources/qnResManager.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSlicePicture.h"

using framework::Variant;

namespace {

enum class DragMode { Move = 0, Copy = 1, Split = 2 };

// Option is asked first, so it wins when both keys are held.
DragMode CurrentMode() {
    if (framework::Keyboard::AltKey())
        return DragMode::Copy;
    if (framework::Keyboard::MenuShortcutKey())
        return DragMode::Split;
    return DragMode::Move;
}

// A one pixel picture that lets a sprite exist before its real image is known; its users keep the
// sprite hidden until then.
framework::PicturePtr Placeholder() {
    const auto black = framework::Color::RGB(0, 0, 0);
    return HwPicture::HwNewPicture(1, 1, 32, false, black, false, black);
}

// A target refused: a dragged tessel, one inside a dragged branch, or a dragged tessel's parent.
bool IsRefused(const qnNode& over, const std::vector<qnNodePtr>& dragged) {
    // A tessel without a parent yields null here, which never equals the address of a real target.
    for (const auto& nd : dragged)
        if (over.HasParent(nd.get()) || &over == nd.get() || &over == nd->ParentNode())
            return true;
    return false;
}

} // namespace

// Phase 0 notes where the press was, 1 follows the pointer and 2 is the release. The result is
// true only when the release handed an operation to the undo operator. The keys are read anew on
// each call, so the mode can change during a drag.
bool qnMainCanvas::NodeDrag(std::int32_t phase) {
    qnCanvasGestures::Drag& drag = _gestures.drag;
    const DragMode mode = CurrentMode();
    if (phase == 0) {
        drag.xStart = eventMouseX;
        drag.yStart = eventMouseY;
        return false;
    }
    // The sprites are made at the first real movement. A press and release on the spot makes none,
    // and the release then ends at the check for spDrag.
    if (phase == 1 && !drag.spDrag) {
        if ((eventMouseX == drag.xStart && eventMouseY == drag.yStart) || !root)
            return false;
        // The group starts at 0, 0 and its images sit at the tessels' own places, so the group's
        // position is at all times the distance dragged.
        drag.spDrag = std::make_shared<HwSpriteGroup>(QStringLiteral("spDrag"), nullptr, 0, 0);
        root->AddSprite(drag.spDrag);
        for (std::size_t i = 0; i < SelNodes().size(); ++i) {
            const HwRectPtr box = SelNodes()[i]->GetNodeBounds(true);
            auto image = std::make_shared<HwSprite>(QStringLiteral("selNode_") + QString::number(i),
                                                    SelNodes()[i]->GetImage(), 0, 0);
            image->x = box->left;
            image->y = box->top;
            image->alpha = 0.7;
            drag.spDrag->AddSprite(image);
        }
        drag.spOver = std::make_shared<HwSprite>(QStringLiteral("spOver"), Placeholder(), 0, 0);
        drag.spOver->visible = false;
        root->AddSprite(drag.spOver);
        drag.spIcon = std::make_shared<HwSprite>(QStringLiteral("spIcon"), Placeholder(), 0, 0);
        drag.spIcon->visible = false;
        root->AddSprite(drag.spIcon);
        return false;
    }
    if (phase == 1) {
        // Pressed at 100, 50 with the pointer now at 130, 40, the group lies at 30, -10.
        drag.spDrag->x = eventMouseX - drag.xStart;
        drag.spDrag->y = eventMouseY - drag.yStart;
        drag.spIcon->x = eventMouseX + 3;
        drag.spIcon->y = eventMouseY + 2;
        // A split makes no hit test, since its release does not use the tessel under the pointer.
        if (mode != DragMode::Split) {
            const HwRectPtr pt = HwRect::New(eventMouseX, eventMouseY, eventMouseX + 1, eventMouseY + 1);
            qnNode* hit = RootNode() ? RootNode()->GetCollideNode(pt, nullptr) : nullptr;
            drag.ndOver = hit ? std::static_pointer_cast<qnNode>(hit->shared_from_this()) : nullptr;
        }
        // With the target dropped, a release here is a plain Move by the distance.
        if (drag.ndOver && IsRefused(*drag.ndOver, SelNodes()))
            drag.ndOver.reset();
        if (drag.ndOver) {
            const HwRectPtr box = drag.ndOver->GetNodeBounds(true);
            // Asked anew each time, so that a reset of the resource cache is seen.
            const auto slice =
                qnResManager::GetSlicePicture(QStringLiteral("Resources/System/WhiteBox.slice"));
            // Zero margins keep the sprite at the tessel's own corner when there is no slice
            // picture.
            std::vector<std::int32_t> margins(4, 0);
            if (slice) {
                slice->GetMargins(margins, box->width(), box->height());
                // The frame goes around the tessel: with margins of 5 on all sides, a box of 100
                // by 40 gets a frame of 110 by 50, placed 5 further left and up.
                const framework::PicturePtr frame = slice->GetPicture(
                    box->width() + margins[0] + margins[2], box->height() + margins[1] + margins[3], 0);
                HwPicture::HwChangeColor(frame, framework::Color::FromInteger(0x5577FF), 1);
                drag.spOver->setImage(frame);
            }
            drag.spOver->x = box->left - margins[0];
            drag.spOver->y = box->top - margins[1];
            drag.spOver->visible = true;
        } else {
            drag.spOver->visible = false;
        }
        drag.spIcon->visible = mode != DragMode::Move;
        if (mode == DragMode::Copy)
            drag.spIcon->setImage(
                qnResManager::GetPicture(QStringLiteral("Resources/System/DragCopyIcon.png")));
        else if (mode == DragMode::Split)
            drag.spIcon->setImage(
                qnResManager::GetPicture(QStringLiteral("Resources/System/DragSplitIcon.png")));
        Redraw(false, nullptr);
        return false;
    }
    // A release without a drag under way changes nothing.
    if (phase != 2 || !drag.spDrag)
        return false;
    // Distance and target are taken out before the resets below clear them.
    const std::int32_t dx = drag.spDrag->x;
    const std::int32_t dy = drag.spDrag->y;
    const qnNodePtr target = drag.ndOver;
    root->Remove(drag.spDrag);
    root->Remove(drag.spOver);
    root->Remove(drag.spIcon);
    drag.spDrag.reset();
    drag.spOver.reset();
    drag.spIcon.reset();
    drag.ndOver.reset();
    // Checked after the sprites are gone, so that they leave the canvas even when there is no
    // operator.
    if (!_operator)
        return false;
    // The keys held at the release decide, whatever badge the last movement showed.
    const bool copy = mode == DragMode::Copy;
    // A split goes to the root tessel with the distance as text, such as "30,-10". A drop on a
    // target passes no distance, and one on the free stage passes it as two numbers.
    if (mode == DragMode::Split)
        _operator->Operate(QStringLiteral("MoveDepth"), Variant(RootNode()), false,
                           QString::number(dx) + u',' + QString::number(dy));
    else if (target)
        _operator->Operate(QStringLiteral("MoveDepth"), Variant(target), copy, {});
    else
        _operator->Operate(QStringLiteral("Move"), dx, dy, copy);
    return true;
}
