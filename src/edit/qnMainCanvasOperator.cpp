#include "edit/qnMainCanvasOperator.h"

qnMainCanvasOperator::~qnMainCanvasOperator() = default;

void qnMainCanvasOperator::Operate(const QString& type, const framework::Variant& first,
                                   const framework::Variant& second, const framework::Variant& third) {
    // FIXME: the undo engine records and runs the command here.
    (void)type, (void)first, (void)second, (void)third;
}
