#include "elements/qnElemLink.h"

qnElemLink::qnElemLink() {
    name = QStringLiteral("link");
    type = QStringLiteral("Data");
}

qnElemLink::~qnElemLink() = default;
