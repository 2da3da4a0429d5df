#pragma once

#include <QString>
#include <exception>

namespace framework {

// What went wrong in the words of the program's interface, for the user to read: the message of
// an error is for the log and names the system's reason in English. A reason of a write names
// the file; one of a read leaves that to the alert, which names the file it opened.
struct UserReason {
    QString text;
};

// Base of the framework's errors. Carries a message, the error number shown in error reports
// and, where the thrower knows it, the reason told to the user.
class RuntimeException : public std::exception {
public:
    explicit RuntimeException(QString message = {}, int errorNumber = 0)
        : _message(std::move(message)), _errorNumber(errorNumber), _utf8(_message.toUtf8()) {}
    RuntimeException(QString message, UserReason reason, int errorNumber = 0)
        : _message(std::move(message)), _errorNumber(errorNumber), _utf8(_message.toUtf8()),
          _reason(std::move(reason.text)) {}

    const QString& Message() const { return _message; }
    // Empty when the thrower knew no reason to tell.
    const QString& Reason() const { return _reason; }
    int ErrorNumber() const { return _errorNumber; }
    // The class name shown in error reports.
    virtual QString ClassName() const { return QStringLiteral("RuntimeException"); }
    const char* what() const noexcept override { return _utf8.constData(); }

private:
    QString _message;
    int _errorNumber;
    QByteArray _utf8;
    QString _reason;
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
