#pragma once

#include "elements/qnIconElement.h"

// A check box before the tessel's text: "" none, "1" off, "2" on. A click toggles it.
class qnElemCheck : public qnIconElement {
public:
    qnElemCheck();
    ~qnElemCheck() override;

    QString ClassName() const override { return QStringLiteral("qnElemCheck"); }

    void AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) override;
    // A press darkens the box; a release on it toggles off and on for this tessel alone.
    bool DoMouseEvent(HwSprite* sprite, const QString& eventName, int x, int y) override;
    void ToString(QString& prefixText, QString& titleText, QString& suffixText, QString& noteText) override;

protected:
    framework::PicturePtr ScreenPicture() const override;
    framework::PicturePtr PrintPicture() const override;
    void PlaceSprite() override;
};
