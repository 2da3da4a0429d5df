// The progress window of a canvas, while it does long work.
#include "canvas/qnMainCanvas.h"

#include "framework/Application.h"
#include "framework/Label.h"
#include "framework/ProgressBar.h"
#include "framework/Text.h"
#include "services/alerts/HwSystem.h"
#include "services/diagnostics/HwProgressDialog.h"

#include <QElapsedTimer>

namespace {

// Lets the window repaint and queued events run. A document of many tessels steps the bar once
// per tessel, so the event loop gets its turn only when some time has passed since the last.
void ProcessPendingEvents(bool always) {
    static QElapsedTimer sinceLast;
    constexpr qint64 kInterval = 30; // milliseconds, about the frame time of a progress bar
    if (!always && sinceLast.isValid() && sinceLast.elapsed() < kInterval)
        return;
    framework::Application::DoEvents(-1);
    sinceLast.start();
}

} // namespace

void qnMainCanvas::DoProgress(const QString& command, const framework::Variant& arg1,
                              const framework::Variant& arg2) {
    std::shared_ptr<HwProgressDialog>& dw = _progressWindow;
    if (framework::TextEquals(command, u"Start")) {
        // A second start replaces the window of the first, which must not stay behind.
        if (const auto previous = std::move(dw))
            previous->Close();
        dw = std::make_shared<HwProgressDialog>();
        dw->Message()->SetText(arg1.StringValue());
        dw->Bar()->SetMaximum(arg2.IntegerValue());
        dw->Show();
        return;
    }
    const bool known = framework::TextEquals(command, u"Inform") || framework::TextEquals(command, u"GoTo") ||
                       framework::TextEquals(command, u"Next") || framework::TextEquals(command, u"Full") ||
                       framework::TextEquals(command, u"Finish");
    if (!known) {
        HwSystem::HwAlert(QStringLiteral("Command not found: "), command);
        return;
    }
    if (!dw)
        return;
    framework::ProgressBar* bar = dw->Bar();
    if (framework::TextEquals(command, u"Inform")) {
        dw->Message()->SetText(arg1.StringValue());
        ProcessPendingEvents(true);
    } else if (framework::TextEquals(command, u"GoTo")) {
        bar->SetValue(arg1.IntegerValue());
        ProcessPendingEvents(true);
    } else if (framework::TextEquals(command, u"Next")) {
        bar->SetValue(bar->Value() + 1);
        ProcessPendingEvents(false);
    } else if (framework::TextEquals(command, u"Full")) {
        bar->SetValue(bar->Maximum());
        ProcessPendingEvents(true);
    } else {
        const std::shared_ptr<HwProgressDialog> closing = std::move(dw);
        dw.reset();
        closing->Close();
    }
}

HwProgressDialog* qnMainCanvas::CurrentProgressWindow() {
    for (int i = 0; i < framework::Window::WindowCount(); ++i)
        if (auto* window = dynamic_cast<HwProgressDialog*>(framework::Window::WindowAt(i)))
            return window;
    return nullptr;
}
