#pragma once

#include "edit/qnMainCanvasOperator.h"
#include "framework/Variant.h"

#include <QString>
#include <vector>

namespace canvastest {

// One command the canvas sent to its operator, its operands as text.
struct Sent {
    QString type, first, second, third;
    framework::Variant firstValue, secondValue, thirdValue;
};

// Keeps the commands the canvas sends instead of running them.
class RecordingOperator : public qnMainCanvasOperator {
public:
    void Operate(const QString& type, const framework::Variant& first, const framework::Variant& second,
                 const framework::Variant& third) override {
        sent.push_back(
            {type, first.StringValue(), second.StringValue(), third.StringValue(), first, second, third});
    }
    std::vector<Sent> sent;
};

} // namespace canvastest
