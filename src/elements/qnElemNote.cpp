#include "elements/qnElemNote.h"

qnElemNote::qnElemNote() {
    name = QStringLiteral("noteMode");
    type = QStringLiteral("Style");
}

qnElemNote::~qnElemNote() = default;
