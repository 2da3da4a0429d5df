#pragma once

#include "elements/qnIconElement.h"

#include <QString>

// A status icon after the tessel's text: "" none, "1" to "5" a circle, a cross, a triangle,
// a question mark or an exclamation mark. It only shows its value, which its menu sets.
class qnElemStatus : public qnIconElement {
public:
    qnElemStatus();
    ~qnElemStatus() override;

    QString ClassName() const override { return QStringLiteral("qnElemStatus"); }

    void AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) override;
    void ToString(QString& prefixText, QString& titleText, QString& suffixText, QString& noteText) override;
    // The status sprite takes no mouse events: a click on it is a click on the tessel.
    void _ResetSprites(bool show) override;

    // The status the value stands for, 1 to 5, or 0 for "" and for any value outside the five
    // (a damaged or foreign document), which the element treats as absent.
    static int StatusIndex(const QString& value);

protected:
    bool ShowsIcon() const override { return StatusIndex(value) > 0; }
    framework::PicturePtr ScreenPicture() const override;
    framework::PicturePtr PrintPicture() const override;
    void PlaceSprite() override;
};
