/*
 * Assembles a message dialog from plain texts and runs it modally. HwMakeDialog does all the
 * preparation without showing anything; HwDialog calls it, swaps the cursor and waits for the
 * answer, and HwDialogWithin only fixes the default button. The answer is a caption, so callers
 * tell the buttons apart by their text.
 */
#include "services/alerts/HwWindow.h"

#include "framework/Application.h"
#include "framework/MessageDialog.h"
#include "framework/Text.h"
#include "framework/Window.h"

namespace HwWindow {

QString kDefaultDialogTitle;

namespace {
const QString kYenR = QStringLiteral("\u00A5r");

QString WithLineEnds(QString text) {
    return text.replace(kYenR, framework::Application::EndOfLine());
}

// The translated caption is also what HwDialog answers: a caller that passes "Cancel" gets "キャンセル"
// back and must compare with that.
QString JapaneseCancel(const QString& caption) {
    return framework::TextEquals(caption, u"Cancel") ? QStringLiteral("キャンセル") : caption;
}
} // namespace

std::shared_ptr<framework::MessageDialog> HwMakeDialog(const QString& message, const QString& explanation,
                                                       const QString& caption1, const QString& caption2,
                                                       const QString& caption3, std::int32_t icon,
                                                       std::int32_t defaultButton) {
    QString shownMessage = WithLineEnds(message);
    QString shownExplanation = WithLineEnds(explanation);
    const QString emptyLine = framework::Application::EndOfLine() + framework::Application::EndOfLine();
    // Line ends are converted before this point, so "A¥r¥rB¥r¥rC" splits into A, B and C. With no
    // explanation given, A becomes the message, and B and C, joined again by an empty line, the
    // explanation. A given explanation keeps the message whole.
    QStringList paragraphs = shownMessage.split(emptyLine);
    if (paragraphs.size() >= 2 && shownExplanation.isEmpty()) {
        shownMessage = paragraphs.takeFirst();
        shownExplanation = paragraphs.join(emptyLine);
    }

    auto dialog = std::make_shared<framework::MessageDialog>();
    dialog->Icon = icon;
    dialog->ActionButton->Caption = JapaneseCancel(caption1);
    // 0, 1 and 2 mark the action, cancel and alternate button; another number marks none of them.
    dialog->ActionButton->Default = defaultButton == 0;
    dialog->CancelButton->Caption = JapaneseCancel(caption2);
    dialog->CancelButton->Visible = !caption2.isEmpty();
    dialog->CancelButton->Default = defaultButton == 1;
    dialog->AlternateActionButton->Caption = JapaneseCancel(caption3);
    dialog->AlternateActionButton->Visible = !caption3.isEmpty();
    dialog->AlternateActionButton->Default = defaultButton == 2;
    dialog->Message = shownMessage;
    dialog->Explanation = shownExplanation;
    dialog->Title = kDefaultDialogTitle;
    return dialog;
}

QString HwDialog(framework::Window* window, const QString& message, const QString& explanation,
                 const QString& caption1, const QString& caption2, const QString& caption3, std::int32_t icon,
                 std::int32_t defaultButton) {
    const auto dialog = HwMakeDialog(message, explanation, caption1, caption2, caption3, icon, defaultButton);
    // The dialog shows the ordinary arrow, whatever the application's cursor; restored after.
    struct CursorRestorer {
        // Read before the cursor is cleared below; the destructor puts it back on return and also
        // when showing the dialog throws.
        std::optional<QCursor> saved = framework::Application::MouseCursor();
        ~CursorRestorer() { framework::Application::SetMouseCursor(saved); }
    } restorer;
    framework::Application::SetMouseCursor(std::nullopt);
    return dialog->ShowModalWithin(window)->Caption;
}

QString HwDialogWithin(framework::Window* window, const QString& message, const QString& explanation,
                       const QString& caption1, const QString& caption2, const QString& caption3,
                       std::int32_t icon) {
    return HwDialog(window, message, explanation, caption1, caption2, caption3, icon, 0);
}

framework::Window* HwGetFrontWindow(framework::Window*, bool visibleOnly) {
    // The lowest index counts as the front, so the first match wins.
    for (int i = 0; i < framework::Window::WindowCount(); ++i) {
        framework::Window* candidate = framework::Window::WindowAt(i);
        if (!visibleOnly || candidate->Visible())
            return candidate;
    }
    return nullptr;
}

} // namespace HwWindow
