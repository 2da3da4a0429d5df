#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace framework {

// The one conversion of a real number to an integer: truncates toward zero, saturates at the
// Int32 limits and gives 0 for NaN.
std::int32_t ToInt32(double value);

// The number at the start of a text, as the framework's Val reads it: leading blanks, a sign,
// digits with an optional fraction and exponent, or "&h", "&o", "&b" integers; 0 when none.
// Past the range of a double, the infinity of its sign ("1e999"), or 0 for a tiny one.
double Val(QStringView text);

// Whether the whole text (blanks around it allowed) is one number that Val reads.
bool IsNumberText(QStringView text);

// The shortest decimal text that reads back as the same double ("12", "0.1", "1e+300").
QString DoubleToText(double value);

} // namespace framework
