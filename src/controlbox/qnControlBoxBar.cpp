// The button bar: which buttons a selection state shows, their row over the stretched bar
// background, the mouse on the buttons, the handle and the pin, and the switch of designs.
#include "controlbox/qnControlBox.h"

#include "controlbox/qnControlBoxDesign.h"
#include "controlbox/qnControlBoxHost.h"
#include "foundation/HwDictionary.h"
#include "foundation/keyarray/HwArrayObject.h"
#include "framework/FolderItem.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "model/qnAppContext.h"
#include "resources/qnResManager.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSlicePicture.h"
#include "sprites/HwSpriteCanvas.h"

#include <vector>

using framework::TextEquals;
using framework::ToInt32;
using namespace qnControlBoxDesign;

namespace {

const QString kSettingButton = QStringLiteral("SettingBt");
const QString kResizeHandle = QStringLiteral("resizeBox");

bool Is(const HwSprite& sprite, const QString& name) {
    return TextEquals(sprite.name, name);
}

} // namespace

// A state without a case gets an empty list, for which _UpdateControl leaves the background hidden
// as well as the buttons.
QStringList qnControlBox::GetButtons(std::int32_t state) const {
    switch (state) {
    case kStateBeforeUpdate:
        return {QStringLiteral("Add0Bt"), QStringLiteral("Add1Bt"), QStringLiteral("Add2Bt"),
                QStringLiteral("DeleteBt"), kSettingButton};
    case -1:
        return {QStringLiteral("Add0Bt")};
    case 0:
        return {QStringLiteral("Add1Bt"), QStringLiteral("Add2Bt"), QStringLiteral("DeleteBt"),
                kSettingButton};
    case 1:
        return {QStringLiteral("DeleteBt"), kSettingButton};
    default:
        return {};
    }
}

// Lays the shown buttons out from the left, learns the bar's width from where the row ends,
// stretches the background to it and finally shifts everything left by half that width. Update
// calls it when controlState changed, UpdateType when the pictures did.
void qnControlBox::_UpdateControl() {
    // The background is later shifted relative to its present x, so without this reset it would
    // move further left with each layout.
    for (std::int32_t i = 0; i < _grControl->Count(); ++i) {
        const HwSpritePtr child = _grControl->Sprite(i);
        child->x = 0;
        child->y = 0;
        child->visible = false;
    }
    const QStringList names = GetButtons(controlState);
    if (names.isEmpty())
        return;
    std::vector<std::int32_t> m(4, 0);
    _backSlice->GetMargins(m, 0, 0);
    // With side margins of 10 and two buttons 24 wide, the buttons start at 25 and 55 and runningX
    // ends at 85. The width is then 85 - 6 + 15 + 10 = 104, the 6 being the gap after the last
    // button; shifted by 52, the buttons stand at -27 and 3.
    std::int32_t runningX = m[0] + 15;
    const std::int32_t top = m[1] + 3;
    std::vector<HwSpritePtr> shown;
    for (const QString& buttonName : names) {
        // A name without a sprite is passed over and takes no room in the row.
        const HwSpritePtr button = _grControl->Sprite(buttonName);
        if (!button)
            continue;
        button->x = runningX;
        button->y = top;
        button->visible = true;
        runningX += WidthOf(button->image()) + 6;
        shown.push_back(button);
    }
    const std::int32_t width = runningX - 6 + 15 + m[2];
    const HwSpritePtr back = _grControl->Sprite(QStringLiteral("Back"));
    framework::PicturePtr backPicture;
    // Only the width is stretched; the height is the slice picture's own. If no picture results,
    // the sprite gets the blank one and so still has an image.
    if (width > 0 && _backSlice->height > 0)
        backPicture = _backSlice->GetPicture(width, _backSlice->height, 0);
    back->setImage(backPicture ? backPicture : Blank());
    back->visible = true;
    // Centred on the group's origin, top edge on it.
    const std::int32_t half = ToInt32(width / 2.0);
    back->x -= half;
    for (const HwSpritePtr& button : shown)
        button->x -= half;
}

void qnControlBox::DoBtEvent(HwSprite* sprite, const QString& eventName) {
    const bool hasSelection = c && !c->SelNodes().empty();
    // Handled before the test for a null sprite, because this event comes without one.
    if (TextEquals(eventName, u"RightMouseDownOnNode")) {
        if (hasSelection)
            DoMenu(false);
        return;
    }
    if (!sprite)
        return;
    if (TextEquals(eventName, u"MouseDown")) {
        PressFeedback(*sprite);
        // The settings button acts on the press, the other buttons on the release. With nothing
        // selected it only darkens and comes back.
        if (Is(*sprite, kSettingButton)) {
            if (hasSelection)
                DoMenu(false);
            // The menu took the release: the button comes back up when the menu has closed.
            ReleaseFeedback(*sprite);
        } else if (Is(*sprite, kResizeHandle)) {
            _DragResizeBox(QStringLiteral("MouseDown"));
        }
        return;
    }
    if (TextEquals(eventName, u"MouseUp")) {
        ReleaseFeedback(*sprite);
        // The settings menu already ran on the press, so its release sends nothing. The test of c
        // also guards SendButtonCommand, which uses c unchecked.
        if (Is(*sprite, kSettingButton) || !c)
            return;
        if (Is(*sprite, kResizeHandle)) {
            // The handle's command goes out wherever the pointer is released, without the hit test
            // that the buttons get.
            c->DoControl(QStringLiteral("Resize"), {});
            c->DoSelect(QStringLiteral("Update"));
            return;
        }
        SendButtonCommand(*sprite);
        return;
    }
    if (TextEquals(eventName, u"MouseDrag") && Is(*sprite, kResizeHandle))
        _DragResizeBox(QStringLiteral("MouseDrag"));
}

void qnControlBox::SendButtonCommand(HwSprite& sprite) {
    // The two lists pair by position, so ResizePin sends Restore; a name added to one needs its
    // command at the same place in the other. A sprite whose name is not listed sends nothing.
    static const QStringList btNames =
        QStringLiteral("Add0Bt/Add1Bt/Add2Bt/DeleteBt/ResizeBox/ResizePin").split(u'/');
    static const QStringList btComs = QStringLiteral("Add0/Add1/Add2/Delete/Resize/Restore").split(u'/');
    qsizetype index = 0;
    while (index < btNames.size() && !TextEquals(btNames[index], sprite.name))
        ++index;
    if (index == btNames.size())
        return;
    // Only a release over the button that was pressed counts.
    if (sprite.HitTest(c->Scene().eventMouseX, c->Scene().eventMouseY, false))
        c->DoControl(btComs[index], {});
}

// Remembers one press at a time. The sprite is held weakly, so a remembered press does not keep it
// alive, and its own picture is kept because the darkened one takes its place.
void qnControlBox::PressFeedback(HwSprite& sprite) {
    _press.sBkup = sprite.shared_from_this();
    _press.pBkup = sprite.image();
    if (_press.pBkup)
        sprite.setImage(HwPicture::HwChangeBrightness(_press.pBkup, -0.5));
    if (c)
        c->Scene().Redraw(false, nullptr);
}

void qnControlBox::ReleaseFeedback(HwSprite& sprite) {
    // A release over another sprite than the pressed one changes nothing. The same holds after the
    // press was cleared or its sprite has gone, since the lock then gives null.
    if (_press.sBkup.lock().get() != &sprite)
        return;
    if (_press.pBkup)
        sprite.setImage(_press.pBkup);
    if (c)
        c->Scene().Redraw(false, nullptr);
    _press = {};
}

// Uses the preference as an index into the ControlMenuItems list, whose entry names a folder under
// Resources/System. An index outside the list, a missing list or an entry that is no folder leaves
// the present design untouched.
void qnControlBox::UpdateType() {
    qnAppContext& app = qnAppContext::Instance();
    const std::int64_t index = app.PrefValue(QStringLiteral("System_ControlType")).IntegerValue();
    const auto designs =
        app.xp ? app.xp->Value(QStringLiteral("ControlMenuItems")).ObjectAs<HwArrayObject>() : nullptr;
    if (!designs || index < 0 || index >= std::int64_t(designs->objs.size()))
        return;
    const auto folder = std::dynamic_pointer_cast<framework::FolderItem>(designs->objs[std::size_t(index)]);
    if (!folder || !_grControl)
        return;
    const QString base = QStringLiteral("Resources/System/") + folder->Name() + QLatin1Char('/');

    _backSlice = qnResManager::GetSlicePicture(base + QStringLiteral("Back.slice"));
    // The longest button list is used so that hidden buttons change too; they would otherwise
    // appear in the old design at a later state.
    for (const QString& buttonName : GetButtons(kStateBeforeUpdate)) {
        if (const HwSpritePtr button = _grControl->Sprite(buttonName))
            button->setImage(PictureOrBlank(base + buttonName + QStringLiteral(".png")));
    }
    _boxSlice = qnResManager::GetSlicePicture(base + QStringLiteral("RedBox.slice"));
    if (const HwSpritePtr target = Sprite(QStringLiteral("target"))) {
        target->setImage(PictureOrBlank(base + QStringLiteral("TargetArrow.png")));
        // The arrow of this design is centred on the target point, whatever its size.
        target->xReg = ToInt32(target->image()->Width() / 2.0);
        target->yReg = ToInt32(target->image()->Height() / 2.0);
    }
    if (const HwSpritePtr handle = _grBox->Sprite(QStringLiteral("resizeBox")))
        handle->setImage(PictureOrBlank(base + QStringLiteral("ResizeBox.png")));
    if (const HwSpritePtr pin = _grBox->Sprite(QStringLiteral("resizePin")))
        pin->setImage(PictureOrBlank(base + QStringLiteral("ResizeLockPin.png")));
    // Needs the new background slice and the new button widths, so it follows both.
    _UpdateControl();
    // controlState has not changed, so Update would not see that the bar's size may have; the flag
    // makes it call PlaceBar.
    _isBarDue = true;
}
