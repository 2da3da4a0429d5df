#pragma once

#include "elements/qnElement.h"

// The link of a tessel to a web address or a file, kept as its value.
class qnElemLink : public qnElement {
public:
    qnElemLink();
    ~qnElemLink() override;

    QString ClassName() const override { return QStringLiteral("qnElemLink"); }
};
