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

    // Keeps the tessel's number text and width in step with the style and the position, and
    // claims the width in the text column.
    void Update1(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged, qnLayout& widths,
                 qnLayout& heights) override;
    void AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) override;
    // Puts the number in front of the outline line's prefix.
    void ToString(QString& prefixText, QString& titleText, QString& suffixText, QString& noteText) override;

    // The number text of position position (from 1) in the element's style.
    QString _GetNumberStr(std::int32_t position) const;

    QString _lastVal;
    // The position for which the number text was last built; 0 before the first build.
    std::int32_t _lastIndex = 0;
};
