#include "elements/qnElemNumber.h"

#include "framework/Text.h"

#include <QStringList>

namespace {

const QStringList& CapitalLetters() {
    static const QStringList letters =
        QStringLiteral("A B C D E F G H I J K L M N O P Q R S T U V W X Y Z").split(QLatin1Char(' '));
    return letters;
}

const QStringList& CapitalNumerals() {
    static const QStringList numerals =
        QStringLiteral("I II III IV V VI VII VIII IX X XI XII XIII XIV XV XVI XVII XVIII XIX XX")
            .split(QLatin1Char(' '));
    return numerals;
}

// Entry position - 1 of the list; "" past its end, where no letter or numeral follows.
QString Nth(const QStringList& list, std::int32_t position) {
    return position >= 1 && position <= list.size() ? list.at(position - 1) : QString();
}

} // namespace

qnElemNumber::qnElemNumber() {
    name = QStringLiteral("number");
    type = QStringLiteral("Style");
}

qnElemNumber::~qnElemNumber() = default;

QString qnElemNumber::_GetNumberStr(std::int32_t position) const {
    using framework::TextEquals;
    if (TextEquals(value, u"a"))
        return QString::number(position);
    if (TextEquals(value, u"b"))
        return Nth(CapitalLetters(), position);
    if (TextEquals(value, u"c"))
        return Nth(CapitalLetters(), position).toLower();
    if (TextEquals(value, u"d"))
        return Nth(CapitalNumerals(), position);
    if (TextEquals(value, u"e"))
        return Nth(CapitalNumerals(), position).toLower();
    if (TextEquals(value, u"f"))
        return QStringLiteral("第") + QString::number(position) + QStringLiteral("章");
    return {};
}
