#include "elements/qnElemStatus.h"

#include "framework/Numbers.h"

#include <QStringList>

namespace {

// The outline symbols of the statuses 1 to 5.
const QStringList& Symbols() {
    static const QStringList symbols = QStringLiteral("◯/╳/△/？/！").split(QLatin1Char('/'));
    return symbols;
}

} // namespace

qnElemStatus::qnElemStatus() {
    name = QStringLiteral("status");
    type = QStringLiteral("Style");
}

qnElemStatus::~qnElemStatus() = default;

int qnElemStatus::StatusIndex(const QString& value) {
    const double number = framework::Val(value);
    return number >= 1 && number <= 5 ? framework::ToInt32(number) : 0;
}

void qnElemStatus::ToString(QString&, QString&, QString& suffixText, QString&) {
    const int index = StatusIndex(value);
    if (index == 0)
        return;
    suffixText += QStringLiteral(" (") + Symbols().at(index - 1) + QLatin1Char(')');
}
