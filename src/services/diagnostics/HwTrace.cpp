/*
 * Turns a list of values into one line of text and appends it to the shared trace window.
 * ValueText picks the form by type, HwTraceLine joins the pieces, and HwTraceValues fetches the
 * window, puts it at the right edge of the screen and hands it the line.
 */
#include "services/diagnostics/HwTrace.h"

#include "framework/Application.h"
#include "framework/Screens.h"
#include "framework/Thread.h"
#include "services/diagnostics/HwTraceWindow.h"

#include <cmath>

namespace HwTrace {

namespace {
constexpr int kWindowTop = 37;

// The format "-#.0000": a minus sign for negative numbers, the integer digits without leading
// zeros and exactly four decimals.
QString FormatDouble(double value) {
    // The sign is left off until the end, so the test for "0." works for negative numbers too:
    // -0.5 gives "0.5000", then ".5000", then "-.5000".
    QString digits = QString::number(std::fabs(value), 'f', 4);
    if (digits.startsWith(QStringLiteral("0.")))
        digits.remove(0, 1);
    return (value < 0 ? QStringLiteral("-") : QString()) + digits;
}

QString ValueText(const framework::Variant& value) {
    switch (value.GetType()) {
    case framework::Variant::Type::Nil:
        return QStringLiteral("Nil");
    case framework::Variant::Type::Object:
        return QStringLiteral("[Object]");
    case framework::Variant::Type::Double:
        return FormatDouble(value.DoubleValue());
    default:
        return value.StringValue();
    }
}
} // namespace

QString HwTraceLine(const std::vector<framework::Variant>& values) {
    QString line;
    for (const framework::Variant& value : values) {
        framework::LoopYield();
        line += ValueText(value) + QStringLiteral(", ");
    }
    // Takes off the last ", ". With no values the line is empty and stays so.
    line.chop(2);
    return line + framework::Application::EndOfLine();
}

void HwTraceValues(const std::vector<framework::Variant>& values) {
    const QString line = HwTraceLine(values);
    const std::shared_ptr<HwTraceWindow> window = HwTraceWindow::Instance();
    window->SetLeft(framework::Screens::Screen(0).width() - window->Width());
    window->SetTop(kWindowTop);
    window->Show();
    window->PutString(line);
}

} // namespace HwTrace
