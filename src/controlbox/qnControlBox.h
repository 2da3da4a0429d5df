#pragma once

#include "foundation/rect/HwRect.h"
#include "framework/MenuItem.h"
#include "framework/Variant.h"
#include "sprites/HwSpriteGroup.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class HwSlicePicture;
class qnControlBoxHost;

// The selection overlay of a map canvas, drawn above every tessel: the frame around the
// selected tessels with its resize handle and lock pin, the button bar under the frame, and
// the target arrow where a new top tessel goes while nothing is selected. It keeps no model
// data: the canvas writes the public state fields and the Update pass turns them into sprite
// positions and visibilities, laying the frame out only when boxRect changed and the bar only
// when controlState changed. Its button commands and menu choices go to the canvas's DoControl.
class qnControlBox : public HwSpriteGroup {
public:
    // A sprite group named "selBox" at (0, 0) without a picture; built by Init once connected.
    qnControlBox();
    QString ClassName() const override { return QStringLiteral("qnControlBox"); }

    // The frame (eight slice sprites, the handle, the pin), the bar (its background and the
    // buttons) and the target arrow; null before Init and after Destroy.
    const HwSpriteGroupPtr& FrameGroup() const { return _grBox; }
    const HwSpriteGroupPtr& BarGroup() const { return _grControl; }
    const HwSpritePtr& TargetSprite() const { return _spTarget; }
    // The slice pictures of the design in use: the frame, the bar's background and a
    // tessel's selection frame.
    const std::shared_ptr<HwSlicePicture>& FrameSlice() const { return _boxSlice; }
    const std::shared_ptr<HwSlicePicture>& BarSlice() const { return _backSlice; }
    const std::shared_ptr<HwSlicePicture>& SelectionSlice() const { return _nodeSelBox; }

    // The inner rectangle of the frame in scene coordinates; with nothing selected its left
    // and top are the target point. Replaced by the canvas, changed in place only by a drag.
    HwRectPtr boxRect = HwRect::New(0, 0, 0, 0);
    bool boxVisible = false;
    bool controlVisible = false;
    qnControlBoxHost* c = nullptr; // the canvas that owns the control box
    // The target point is in force: with nothing selected the bar and the arrow show there and
    // new top tessels go there.
    bool isShowRootControl = true;
    // -1 nothing selected, 0 one tessel, 1 several; kStateBeforeUpdate before the first
    // selection update, when the bar holds every button.
    static constexpr std::int32_t kStateBeforeUpdate = -100000;
    std::int32_t controlState = kStateBeforeUpdate;
    bool targetVisible = false;

    // Level 3 places the bar anew even when nothing changed; the children are then updated
    // with level 0.
    void Update(std::int32_t level) override;

    // --- structure and selection frame ---
    virtual void Init();
    virtual void _UpdateBox();
    virtual void Destroy();
    // One step of dragging the resize handle: "MouseDown" or "MouseDrag".
    virtual void _DragResizeBox(const QString& eventName);

    // --- button bar and designs ---
    // The names of the buttons that the state shows, in their order.
    virtual QStringList GetButtons(std::int32_t state) const;
    virtual void _UpdateControl();
    // One mouse event of a button, the handle or the pin; "RightMouseDownOnNode" without a
    // sprite opens the settings menu for a contextual click on a tessel.
    virtual void DoBtEvent(HwSprite* sprite, const QString& eventName);
    // Applies the design that the preference "System_ControlType" chooses.
    virtual void UpdateType();
    virtual void InitOnDocShowed() {}

    // --- settings menu ---
    // A new menu for the current selection.
    virtual framework::MenuItemPtr _GetControlMenu();
    // Builds the menu, pops it up at the pointer and sends the chosen item's command to the
    // canvas; the wait cursor shows while it is open when asked.
    virtual void DoMenu(bool isWaitCursor);
    // Whether a menu tag's command is one the settings menu may send to the canvas; a command
    // that finishes with another one ("ChooseColor", "LoadImage") names that one in argument.
    static bool IsMenuCommand(const QString& command, const QString& argument = {});

    // --- shape menu ---
    // Appends an entry per shape file of "Resources/Shapes/" to menu, files that share the text
    // before a "-" gathered in a submenu, and marks the entry whose path equals value.
    virtual void xAddShapeMenu(framework::MenuItem& menu, const framework::Variant& value);

    // Shows the menu and answers the chosen item, or nil; the platform's pop-up at the pointer
    // when not set (tests choose in its place).
    std::function<framework::MenuItemPtr(const framework::MenuItemPtr&)> popUpMenu;

protected:
    void Event_Connect() override { Init(); }
    void Event_ListenEvent(const HwSpritePtr& source, const QString& eventName, std::int32_t px,
                           std::int32_t py) override;

private:
    // Tests put pictures of their own in place of the design's through it.
    friend struct qnControlBoxTestAccess;

    HwSpriteGroupPtr _grBox;
    HwSpriteGroupPtr _grControl;
    std::shared_ptr<HwSlicePicture> _boxSlice;
    HwRectPtr _oBoxRect = HwRect::New(0, 0, 0, 0); // boxRect at the last layout of the frame
    std::int32_t _oControlState = 0;               // controlState at the last layout of the bar
    std::shared_ptr<HwSlicePicture> _backSlice;
    HwSpritePtr _spTarget;
    std::shared_ptr<HwSlicePicture> _nodeSelBox;
    // A new design's bar is placed again at the next update pass.
    bool _isBarDue = false;
    // The press in progress on this box: the pressed sprite and its picture before it was
    // darkened.
    struct Press {
        std::weak_ptr<HwSprite> sBkup;
        framework::PicturePtr pBkup;
    };
    Press _press;

    void PlaceBar();
    void PressFeedback(HwSprite& sprite);
    void ReleaseFeedback(HwSprite& sprite);
    void SendButtonCommand(HwSprite& sprite);
};

using qnControlBoxPtr = std::shared_ptr<qnControlBox>;
