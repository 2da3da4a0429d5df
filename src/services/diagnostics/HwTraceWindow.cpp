/*
 * Keeps one floating window with a text field that fills it, and appends text to that field.
 * Instance remembers the window only weakly and makes another when the last one is gone or closed.
 * PutString adds at the end of the document where it can, rewrites the whole text where it must,
 * and then scrolls to the end.
 */
#include "services/diagnostics/HwTraceWindow.h"

#include "services/editfield/HwEditField.h"

#include <QTextCursor>

HwTraceWindow::HwTraceWindow() {
    Layout();
    CreateControls();
    Open();
    Show();
}

std::shared_ptr<HwTraceWindow> HwTraceWindow::Instance() {
    // The framework holds the open window; this only finds it again.
    static std::weak_ptr<HwTraceWindow> instance;
    // A closed window can still be alive while someone holds it, so both the pointer and IsClosed
    // are checked.
    std::shared_ptr<HwTraceWindow> window = instance.lock();
    if (window && !window->IsClosed())
        return window;
    window = std::make_shared<HwTraceWindow>();
    window->Show();
    instance = window;
    return window;
}

HwEditField* HwTraceWindow::EditField1() const {
    return dynamic_cast<HwEditField*>(ControlByName(QStringLiteral("EditField1")));
}

void HwTraceWindow::PutString(const QString& text) {
    HwEditField* field = EditField1();
    // Put together before the field changes, since the scrolling below needs the full length in
    // either case.
    const QString whole = field->text() + text;
    if (field->Text() == field->text()) {
        // Nothing to translate in the text already there: appending gives the same text as
        // writing it whole, without laying out everything again.
        QTextCursor end(field->document());
        // This cursor is separate from the field's own, so the text goes in at the end wherever
        // the caret stands.
        end.movePosition(QTextCursor::End);
        QString added = text;
        added.replace(QChar(13), QChar(10));
        end.insertText(added);
    } else {
        field->setText(whole);
    }
    field->SetScrollPosition(field->LineNumAtCharPos(int(whole.size())));
}

void HwTraceWindow::Layout() {
    SetFrame(FrameFloating);
    SetTitle(QStringLiteral("Comment"));
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetResizeable(true);
    SetTitleButtons(true, true, false);
    SetSize(300, 300);
}

void HwTraceWindow::CreateControls() {
    _CreateControls0();
}

void HwTraceWindow::_CreateControls0() {
    auto* field = AddControl<HwEditField>(QStringLiteral("EditField1"), -1);
    field->SetTextSize(10);
    field->SetBounds(0, 0, 300, 300);
    // Locked on all four sides, so the field follows the size of the resizeable window.
    field->SetLocks(true, true, true, true);
    field->SetMultiLine(true);
    field->SetBorder(true);
    field->SetScrollBarVertical(true);
    field->SetScrollBarHorizontal(false);
    field->SetColors(framework::Color::RGB(0, 0, 0), framework::Color::RGB(255, 255, 255));
    field->SetReadOnly(false);
    field->SetAcceptTabs(false);
    field->isNotSelectAtFocus = false;
    field->setText(QString());
}
