/*
 * Reads a dynamic value as the kind the caller asks for, and compares two values. GetType is the
 * index of the alternative held in _value cast to Type, so both lists must keep the same order, or
 * std::get throws. Int64Value, IntegerValue and ColorValue fall back on DoubleValue, which
 * therefore decides how text and dates count as numbers. A reading that makes no sense gives zero,
 * False, empty or null.
 */
#include "framework/Variant.h"

#include "framework/Numbers.h"
#include "framework/Text.h"

#include <cmath>

namespace framework {

namespace {

// Shared by StringValue and DateValue, so that a date written as text can be read back;
// milliseconds are dropped.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

bool TextIsTrue(const QString& text) {
    return TextEquals(text.trimmed(), u"True");
}
bool TextIsFalse(const QString& text) {
    return TextEquals(text.trimmed(), u"False");
}

// Pads the integer to eight hex digits; only the digits are upper-cased, so 0xff8000 gives
// "&h00FF8000".
QString ColorText(const Color& c) {
    return QStringLiteral("&h") + QStringLiteral("%1").arg(c.ToInteger(), 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace

bool Variant::IsNumeric() const {
    const Type t = GetType();
    return t == Type::Integer || t == Type::Double;
}

QString Variant::StringValue() const {
    switch (GetType()) {
    case Type::Nil:
        return {};
    case Type::Boolean:
        return std::get<bool>(_value) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Integer:
        return QString::number(std::get<std::int64_t>(_value));
    case Type::Double:
        return DoubleToText(std::get<double>(_value));
    case Type::String:
        return std::get<QString>(_value);
    case Type::Color:
        return ColorText(std::get<Color>(_value));
    case Type::Date:
        return std::get<QDateTime>(_value).toString(kDateFormat);
    case Type::Object:
        return {};
    }
    return {};
}

double Variant::DoubleValue() const {
    switch (GetType()) {
    case Type::Boolean:
        return std::get<bool>(_value) ? 1 : 0;
    case Type::Integer:
        return double(std::get<std::int64_t>(_value));
    case Type::Double:
        return std::get<double>(_value);
    case Type::String: {
        const QString& text = std::get<QString>(_value);
        return TextIsTrue(text) ? 1 : Val(text);
    }
    case Type::Color:
        return double(std::get<Color>(_value).ToInteger());
    case Type::Date:
        return double(std::get<QDateTime>(_value).toSecsSinceEpoch());
    default:
        return 0;
    }
}

// An integer is returned directly, since doubles hold whole numbers exactly only up to 2^53; a
// real is cut toward zero, so -2.7 gives -2.
std::int64_t Variant::Int64Value() const {
    if (GetType() == Type::Integer)
        return std::get<std::int64_t>(_value);
    const double d = DoubleValue();
    if (std::isnan(d))
        return 0;
    // The limit is 2^63, as INT64_MAX itself has no exact double. Casting a double at or beyond it
    // is undefined behaviour, so the range is clamped first.
    if (d >= 9.2233720368547758e18)
        return INT64_MAX;
    if (d <= -9.2233720368547758e18)
        return INT64_MIN;
    return static_cast<std::int64_t>(d);
}

std::int32_t Variant::IntegerValue() const {
    if (GetType() == Type::Integer) {
        const std::int64_t v = std::get<std::int64_t>(_value);
        // Clamped, not wrapped: 3000000000 gives 2147483647.
        return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : std::int32_t(v);
    }
    return ToInt32(DoubleValue());
}

bool Variant::BooleanValue() const {
    switch (GetType()) {
    case Type::Boolean:
        return std::get<bool>(_value);
    case Type::Integer:
        return std::get<std::int64_t>(_value) != 0;
    case Type::Double:
        return std::get<double>(_value) != 0;
    case Type::String: {
        const QString& text = std::get<QString>(_value);
        if (TextIsTrue(text))
            return true;
        if (TextIsFalse(text))
            return false;
        return Val(text) != 0;
    }
    case Type::Object:
        return std::get<ObjectPtr>(_value) != nullptr;
    default:
        return false;
    }
}

Color Variant::ColorValue() const {
    switch (GetType()) {
    case Type::Color:
        return std::get<Color>(_value);
    case Type::Nil:
        return Color::RGB(0, 0, 0);
    default:
        // The cast keeps the low 32 bits, so the integer -1 becomes 0xFFFFFFFF.
        return Color::FromInteger(static_cast<std::uint32_t>(Int64Value()));
    }
}

QDateTime Variant::DateValue() const {
    switch (GetType()) {
    case Type::Date:
        return std::get<QDateTime>(_value);
    case Type::String:
        return QDateTime::fromString(std::get<QString>(_value), kDateFormat);
    default:
        return {};
    }
}

ObjectPtr Variant::ObjectValue() const {
    if (const auto* object = std::get_if<ObjectPtr>(&_value))
        return *object;
    return nullptr;
}

bool Variant::Equals(const Variant& other) const {
    const Type a = GetType();
    const Type b = other.GetType();
    // ObjectValue is null for kinds other than Object, so the type test is needed: an object value
    // holding null may equal nil, but not the integer 5.
    if (a == Type::Object || b == Type::Object)
        return ObjectValue() == other.ObjectValue() && (a == b || (a == Type::Nil || b == Type::Nil));
    if (a == Type::Nil && b == Type::Nil)
        return true;
    if (IsNumeric() && other.IsNumeric()) {
        // Two integers are compared as such, because as doubles 9007199254740993 and
        // 9007199254740992 would be equal.
        if (a == Type::Integer && b == Type::Integer)
            return std::get<std::int64_t>(_value) == std::get<std::int64_t>(other._value);
        return DoubleValue() == other.DoubleValue();
    }
    if (a == Type::Boolean && b == Type::Boolean)
        return std::get<bool>(_value) == std::get<bool>(other._value);
    if (a == Type::Color && b == Type::Color)
        return std::get<Color>(_value) == std::get<Color>(other._value);
    if ((IsNumeric() && b == Type::String) || (a == Type::String && other.IsNumeric())) {
        const Variant& text = a == Type::String ? *this : other;
        // Text that is no number is unequal at once; otherwise "True", which DoubleValue reads as
        // 1, would equal 1.
        if (!IsNumberText(text.StringValue()))
            return false;
        return DoubleValue() == other.DoubleValue();
    }
    // Nil equals empty text here but not 0, whose text is "0"; True equals the text "true" but not
    // 1.
    return TextEquals(StringValue(), other.StringValue());
}

} // namespace framework
