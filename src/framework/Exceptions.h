#pragma once

#include <QString>
#include <exception>

namespace framework {

// Base of the framework's errors. Carries a message and the error number the Parts report.
class RuntimeException : public std::exception {
public:
    explicit RuntimeException(QString message = {}, int errorNumber = 0)
        : _message(std::move(message)), _errorNumber(errorNumber), _utf8(_message.toUtf8()) {}

    const QString& Message() const { return _message; }
    int ErrorNumber() const { return _errorNumber; }
    // The class name shown in error reports.
    virtual QString ClassName() const { return QStringLiteral("RuntimeException"); }
    const char* what() const noexcept override { return _utf8.constData(); }

private:
    QString _message;
    int _errorNumber;
    QByteArray _utf8;
};

#define QUORLANE_DECLARE_EXCEPTION(Name, Base)                                                               \
    class Name : public Base {                                                                               \
    public:                                                                                                  \
        using Base::Base;                                                                                    \
        QString ClassName() const override { return QStringLiteral(#Name); }                                 \
    };

// A call through a nil object.
QUORLANE_DECLARE_EXCEPTION(NilObjectException, RuntimeException)
// An index outside an array or a string.
QUORLANE_DECLARE_EXCEPTION(OutOfBoundsException, RuntimeException)
// A value of the wrong kind where an object of one class was expected.
QUORLANE_DECLARE_EXCEPTION(TypeMismatchException, RuntimeException)
// An argument that the operation refuses.
QUORLANE_DECLARE_EXCEPTION(InvalidArgumentException, RuntimeException)
// A file or stream operation that failed.
QUORLANE_DECLARE_EXCEPTION(IOException, RuntimeException)
// XML that does not parse, or a name that XML does not allow.
QUORLANE_DECLARE_EXCEPTION(XmlException, RuntimeException)
// A regular expression that does not compile.
QUORLANE_DECLARE_EXCEPTION(RegExException, RuntimeException)
// A search pattern that is no valid regular expression.
QUORLANE_DECLARE_EXCEPTION(RegExSearchPatternException, RegExException)
// An operation that this platform does not offer.
QUORLANE_DECLARE_EXCEPTION(UnsupportedOperationException, RuntimeException)

// Raises NilObjectException when pointer is empty; returns it otherwise.
template <typename P> P& CheckNotNil(P& pointer, const char* what = "object") {
    if (!pointer)
        throw NilObjectException(QStringLiteral("Nil %1").arg(QLatin1String(what)));
    return pointer;
}

} // namespace framework
