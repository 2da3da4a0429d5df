#pragma once

#include "elements/qnIconElement.h"

// The hide-children button after the tessel's text: "" none, "1" children shown, "2" hidden.
// It keeps its value and the tessel's isHideChildren flag in step in both directions.
class qnElemVisible : public qnIconElement {
public:
    qnElemVisible();
    ~qnElemVisible() override;

    QString ClassName() const override { return QStringLiteral("qnElemVisible"); }

    void NodeConnect(qnNode* tessel) override;
    // Follows the tessel's flag first, then lays the button out as the other icons.
    void Update1(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged, qnLayout& widths,
                 qnLayout& heights) override;
    void XmlLoad(const framework::XmlNode& el) override;
    // Sets the value, then pushes it into the tessel's flag and updates the tessel.
    void SetaProp(const QString& prop, const QString& newValue) override;
    void AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) override;
    // A click toggles this tessel's button; with Option held the whole subtree follows.
    bool DoMouseEvent(HwSprite* sprite, const QString& eventName, int x, int y) override;
    // The element-local "ShowHideAll" of the menu.
    bool DoMenu(framework::MenuItem& item, bool thisNodeOnly) override;

    // With Option held the whole subtree follows; then the selection is brought up to date.
    void Toggle(const QString& newValue) override;
    // Sets v on the tessel and on every descendant that has a button, one command each.
    void xShowHideAll(const QString& v);

protected:
    framework::PicturePtr ScreenPicture() const override;
    framework::PicturePtr PrintPicture() const override;
    void PlaceSprite() override;

private:
    // A value set while no tessel was connected, to be pushed into its flag on connection.
    bool _isFlagPending = false;
};
