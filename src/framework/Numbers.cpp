/*
 * Reads numbers from text, writes them as text and narrows them to Int32. Val and IsNumberText
 * share one scanner, ScanNumber, which hands back the value and the index where the number stops;
 * Val ignores what follows, while IsNumberText accepts only blanks there. The user's locale plays
 * no part, so the decimal mark is a point both ways.
 */
#include "framework/Numbers.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

namespace framework {

std::int32_t ToInt32(double value) {
    // NaN fails every comparison, so it would slip past both limits below and reach the cast,
    // whose result is undefined for NaN and for values out of range.
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

namespace {

struct Scan {
    double value = 0;
    qsizetype end = 0; // index just past the number; 0 when there is none
};

Scan ScanRadix(QStringView text, qsizetype i, int radix) {
    Scan scan;
    double value = 0;
    qsizetype start = i;
    for (; i < text.size(); ++i) {
        // Any other character counts as 99, above every radix, and ends the number: "&b102" gives
        // 2 and stops at the last digit. A digit outside ASCII comes out far above the radix too.
        const int digit = QChar(text[i]).isDigit() ? text[i].unicode() - '0'
                          : (text[i].toLower() >= u'a' && text[i].toLower() <= u'f')
                              ? text[i].toLower().unicode() - 'a' + 10
                              : 99;
        if (digit >= radix)
            break;
        value = value * radix + digit;
    }
    if (i == start)
        return scan;
    // "&h" integers are 64-bit two's complement values when they fill 16 digits.
    if (radix == 16 && i - start == 16 && value >= 9223372036854775808.0)
        value -= 18446744073709551616.0;
    scan.value = value;
    scan.end = i;
    return scan;
}

Scan ScanNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i + 1 < text.size() && text[i] == u'&') {
        const QChar kind = text[i + 1].toLower();
        // With any other letter after "&" the decimal scan below meets the "&", finds no digit and
        // answers none.
        const int radix = kind == u'h' ? 16 : kind == u'o' ? 8 : kind == u'b' ? 2 : 0;
        if (radix)
            return ScanRadix(text, i + 2, radix);
    }
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    // "5." and ".5" pass, but a sign or a point alone is no number.
    if (digits == 0)
        return {};
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype expStart = j;
        while (j < text.size() && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        // The exponent is taken only when it has a digit: "1e+" reads as 1 and ends before the
        // "e".
        if (j > expStart)
            i = j;
    }
    const QByteArray ascii = text.mid(start, i - start).toLatin1();
    Scan scan;
    const char* first = ascii.constData();
    // from_chars accepts a leading "-" but not a "+".
    if (*first == '+')
        ++first;
    const auto result = std::from_chars(first, ascii.constData() + ascii.size(), scan.value);
    // Beyond the range of a double a number reads as the infinity or the zero it tends to, as
    // strtod gives it; from_chars would leave 0 for "1e999".
    if (result.ec == std::errc::result_out_of_range)
        scan.value = QLocale::c().toDouble(ascii);
    scan.end = i;
    return scan;
}

} // namespace

double Val(QStringView text) {
    return ScanNumber(text).value;
}

bool IsNumberText(QStringView text) {
    const Scan scan = ScanNumber(text);
    // A number takes at least one character, so an end of 0 can only mean that there is none.
    if (scan.end == 0)
        return false;
    for (qsizetype i = scan.end; i < text.size(); ++i)
        if (text[i] != u' ' && text[i] != u'\t')
            return false;
    return true;
}

QString DoubleToText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buffer[64];
    // to_chars picks the shorter of the plain and exponent forms, so 100000 gives "1e+05". It
    // writes no closing zero, hence the length taken from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace framework
