#include "elements/qnElemCheck.h"

qnElemCheck::qnElemCheck() {
    name = QStringLiteral("check");
    type = QStringLiteral("Style");
}

qnElemCheck::~qnElemCheck() = default;

void qnElemCheck::ToString(QString& prefixText, QString&, QString&, QString&) {
    if (value.isEmpty())
        return;
    // Any value other than "1" counts as checked.
    const QString mark = value == QLatin1String("1") ? QStringLiteral("[   ] ") : QStringLiteral("[ v ] ");
    prefixText = mark + prefixText.trimmed();
}
