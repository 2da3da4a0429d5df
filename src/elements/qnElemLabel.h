#pragma once

#include "elements/qnElement.h"
#include "framework/Color.h"

// A coloured nine-slice label under the content of its tessel; its value is "", "lineColor"
// or a colour text. While it is shown the tessel's text is black or white, whichever reads.
class qnElemLabel : public qnElement {
public:
    qnElemLabel();
    ~qnElemLabel() override;

    QString ClassName() const override { return QStringLiteral("qnElemLabel"); }

    // Black on a label whose three channels are each at least 128, white on any other.
    static framework::Color TextColorOn(const framework::Color& labelColor);

    QString _lastVal;
};
