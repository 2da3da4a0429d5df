#pragma once

#include "elements/qnElement.h"

// The hide-children button after the tessel's text: "" none, "1" children shown, "2" hidden.
// It keeps its value and the tessel's isHideChildren flag in step in both directions.
class qnElemVisible : public qnElement {
public:
    qnElemVisible();
    ~qnElemVisible() override;

    QString ClassName() const override { return QStringLiteral("qnElemVisible"); }

    QString _lastVal;
    std::int32_t _spX = 0;
};
