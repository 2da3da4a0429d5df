#pragma once

#include "elements/qnElement.h"

// A check box before the tessel's text: "" none, "1" off, "2" on. A click toggles it.
class qnElemCheck : public qnElement {
public:
    qnElemCheck();
    ~qnElemCheck() override;

    QString ClassName() const override { return QStringLiteral("qnElemCheck"); }

    void ToString(QString& prefixText, QString& titleText, QString& suffixText, QString& noteText) override;

    QString _lastVal;
    // The width claimed in the column before this element's claim: the icon's place in it.
    std::int32_t _spX = 0;
};
