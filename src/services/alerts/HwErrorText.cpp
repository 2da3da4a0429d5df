/*
 * Splits an error in two: the wording an alert can show, and a fuller line with class and message
 * that goes to the system log through the two-string Log.
 */
#include "services/alerts/HwErrorText.h"

#include "framework/Application.h"
#include "framework/Exceptions.h"
#include "framework/SystemLog.h"

namespace HwErrorText {

QString ForUser(const framework::RuntimeException& error) {
    if (!error.Reason().isEmpty())
        return error.Reason();
    return QStringLiteral("原因を特定できませんでした。");
}

void Log(const QString& what, const framework::RuntimeException& error) {
    Log(what, error.ClassName() + QStringLiteral(": ") + error.Message());
}

void Log(const QString& what, const QString& detail) {
    framework::DebugLog(framework::Application::ExecutableName() + QStringLiteral(": ") + what +
                        QStringLiteral(": ") + detail);
}

} // namespace HwErrorText
