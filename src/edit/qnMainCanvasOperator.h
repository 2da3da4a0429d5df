#pragma once

#include "framework/Variant.h"

#include <QString>

// The document's edit operator: every change of a map is sent to it as one command with up to
// three operands, which it records as one undo step and performs at once.
class qnMainCanvasOperator {
public:
    virtual ~qnMainCanvasOperator();

    // Records the command of the given type with its operands and runs it before returning.
    virtual void Operate(const QString& type, const framework::Variant& first = {},
                         const framework::Variant& second = {}, const framework::Variant& third = {});
};
