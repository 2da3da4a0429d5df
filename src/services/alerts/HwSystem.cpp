/*
 * Holds the shared result slot and the log switch, and turns lists of values into an alert or a
 * log line, both joined by HwJoinValues.
 */
#include "services/alerts/HwSystem.h"

#include "framework/Application.h"
#include "framework/Clock.h"
#include "framework/MessageDialog.h"
#include "framework/SystemLog.h"
#include "services/alerts/HwJoin.h"

namespace HwSystem {

framework::Variant HwResult;
bool isIgnoreLog = false;

namespace {
const QString kYenR = QStringLiteral("\u00A5r");
} // namespace

void HwAlertValues(const std::vector<framework::Variant>& values) {
    QString text = HwJoin::HwJoinValues(values);
    // Replaced after joining, so the mark is found in whichever value carries it.
    text.replace(kYenR, framework::Application::EndOfLine());
    framework::MsgBox(text);
}

QString HwLogLine(const std::vector<framework::Variant>& values) {
    return framework::Application::ExecutableName() + QStringLiteral("(") +
           QString::number(framework::Ticks()) + QStringLiteral("): ") + HwJoin::HwJoinValues(values);
}

void HwLogValues(const std::vector<framework::Variant>& values) {
    // Checked before the line is built, so a silenced log costs no joining and no yields.
    if (isIgnoreLog)
        return;
    framework::DebugLog(HwLogLine(values));
}

QStringConverter::Encoding HwGetOSEncoding() {
    return QStringConverter::Utf8;
}

} // namespace HwSystem
