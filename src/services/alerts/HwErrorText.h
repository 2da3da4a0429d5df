#pragma once

#include <QString>

namespace framework {
class RuntimeException;
}

// What an alert says about an error, and the line the log keeps of it.
namespace HwErrorText {

// The error's reason in the words of the program, or, when its thrower knew none, a plain
// sentence saying so: the English message is for the log only.
QString ForUser(const framework::RuntimeException& error);

// Writes "Quorlane: <what>: <class>: <message>" to the system log, in every run: an error the
// user was told about can still be traced.
void Log(const QString& what, const framework::RuntimeException& error);
// Writes "Quorlane: <what>: <detail>" to the system log, in every run.
void Log(const QString& what, const QString& detail);

} // namespace HwErrorText
