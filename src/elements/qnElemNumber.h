#pragma once

#include "elements/qnElement.h"

#include <cstdint>

// Numbers a tessel among its siblings in one of six styles. It has no sprite: it writes the
// number text and the width to reserve into the tessel, which draws the number before its text.
class qnElemNumber : public qnElement {
public:
    qnElemNumber();
    ~qnElemNumber() override;

    QString ClassName() const override { return QStringLiteral("qnElemNumber"); }

    // The number text of position position (from 1) in the element's style.
    QString _GetNumberStr(std::int32_t position) const;

    QString _lastVal;
    // The position for which the number text was last built; 0 before the first build.
    std::int32_t _lastIndex = 0;
};
