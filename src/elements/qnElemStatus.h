#pragma once

#include "elements/qnElement.h"

#include <QString>

// A status icon after the tessel's text: "" none, "1" to "5" a circle, a cross, a triangle,
// a question mark or an exclamation mark. It only shows its value, which its menu sets.
class qnElemStatus : public qnElement {
public:
    qnElemStatus();
    ~qnElemStatus() override;

    QString ClassName() const override { return QStringLiteral("qnElemStatus"); }

    void ToString(QString& prefixText, QString& titleText, QString& suffixText, QString& noteText) override;

    // The status the value stands for, 1 to 5, or 0 for "" and for any value outside the five
    // (a damaged or foreign document), which the element treats as absent.
    static int StatusIndex(const QString& value);

    QString _lastVal;
    std::int32_t _spX = 0;
};
