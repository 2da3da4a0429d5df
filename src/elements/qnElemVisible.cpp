#include "elements/qnElemVisible.h"

qnElemVisible::qnElemVisible() {
    name = QStringLiteral("isHidden");
    type = QStringLiteral("Data");
}

qnElemVisible::~qnElemVisible() = default;
