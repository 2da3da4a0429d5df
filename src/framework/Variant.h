#pragma once

#include "framework/Color.h"
#include "framework/Object.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>

namespace framework {

// The framework's dynamic value: nil, Boolean, integer, double, text, colour, date or object.
// Conversions: nil reads as "", 0 and False; a value turned into text reads back as what it
// was ("True"/"False", numbers in their shortest exact decimal form).
class Variant {
public:
    enum class Type { Nil, Boolean, Integer, Double, String, Color, Date, Object };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool value) : _value(value) {}
    Variant(int value) : _value(std::int64_t(value)) {}
    Variant(unsigned value) : _value(std::int64_t(value)) {}
    Variant(long value) : _value(std::int64_t(value)) {}
    Variant(long long value) : _value(std::int64_t(value)) {}
    Variant(double value) : _value(value) {}
    Variant(float value) : _value(double(value)) {}
    Variant(const QString& value) : _value(value) {}
    Variant(QString&& value) : _value(std::move(value)) {}
    Variant(const char16_t* value) : _value(QString::fromUtf16(value)) {}
    Variant(QLatin1String value) : _value(QString(value)) {}
    Variant(const framework::Color& value) : _value(value) {}
    Variant(const QDateTime& value) : _value(value) {}
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Variant(std::shared_ptr<T> object) {
        if (object)
            _value = std::static_pointer_cast<Object>(std::move(object));
    }
    // Text literals must name their encoding: use QStringLiteral or u"...".
    Variant(const char*) = delete;
    // A value that wraps a plain one and hands it out with get() (a tracked field of a sprite)
    // holds the plain value.
    template <typename T>
    requires requires(const T& wrapped) { Variant(wrapped.get()); }
    Variant(const T& wrapped) : Variant(wrapped.get()) {}

    Type GetType() const { return static_cast<Type>(_value.index()); }
    bool IsNil() const { return GetType() == Type::Nil; }
    bool IsObject() const { return GetType() == Type::Object; }
    bool IsNumeric() const;
    bool IsString() const { return GetType() == Type::String; }

    QString StringValue() const;
    // Integer conversions of reals go through ToInt32.
    std::int32_t IntegerValue() const;
    std::int64_t Int64Value() const;
    double DoubleValue() const;
    bool BooleanValue() const;
    framework::Color ColorValue() const;
    QDateTime DateValue() const;
    ObjectPtr ObjectValue() const;

    // The object as class T, or null when the value holds no object of that class.
    template <typename T> std::shared_ptr<T> ObjectAs() const {
        if (const auto* object = std::get_if<ObjectPtr>(&_value))
            return std::dynamic_pointer_cast<T>(*object);
        return nullptr;
    }
    template <typename T> bool IsA() const { return ObjectAs<T>() != nullptr; }

    // The system's variant comparison: objects by identity, numbers by value, text without
    // regard to case; values of other kinds compare through their text.
    bool Equals(const Variant& other) const;
    friend bool operator==(const Variant& a, const Variant& b) { return a.Equals(b); }

private:
    std::variant<std::monostate, bool, std::int64_t, double, QString, framework::Color, QDateTime, ObjectPtr>
        _value;
};

} // namespace framework
