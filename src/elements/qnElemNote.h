#pragma once

#include "elements/qnElement.h"

// How a tessel shows its note, kept as its value with the tessel's style.
class qnElemNote : public qnElement {
public:
    qnElemNote();
    ~qnElemNote() override;

    QString ClassName() const override { return QStringLiteral("qnElemNote"); }
};
