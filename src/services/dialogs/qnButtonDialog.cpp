/*
 * Lays out a modal dialog with two buttons, runs it and records in ResultButton which one closed
 * it. A push goes from the button's handler through Buttons_Action to DoEvent, which asks
 * CheckOnOK before it lets the default button close the dialog. RunWithin shows the dialog and
 * watches the parent through eventFilter while it is up, and Accepted reads the result afterwards.
 */
#include "services/dialogs/qnButtonDialog.h"

#include "framework/GroupBox.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Text.h"
#include "services/alerts/HwSystem.h"
#include "services/editfield/HwEditField.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QTimer>

namespace {
// The constructor makes the controls under these names and the accessors find them by the same
// ones.
const QString kButtons = QStringLiteral("Buttons");
const QString kDesign = QStringLiteral("design");
const QString kDesign2 = QStringLiteral("design2");
} // namespace

qnButtonDialog::qnButtonDialog(const QString& title, int width, int height, Kind kind) {
    SetTitle(title);
    // A sheet of the document window: on this desktop a modal dialog over it.
    SetFrame(kind == Kind::Sheet ? FrameModalDialog : FrameMovableModal);
    SetSize(width, height);
    SetResizeable(false);
    SetTitleButtons(true, false, false);

    if (kind == Kind::Sheet) {
        auto* group = AddControl<framework::GroupBox>(kDesign2, 0);
        // The box ends at height - 47, which leaves 12 above the buttons at height - 35.
        group->SetBounds(20, 14, width - 40, height - 61);
    }

    // OK is made before Cancel.
    auto* ok = AddControl<framework::PushButton>(kButtons, 1);
    ok->SetBounds(width - 100, height - 35, 80, 20);
    ok->SetCaption(QStringLiteral("OK"));
    ok->SetDefault(true);
    auto* cancel = AddControl<framework::PushButton>(kButtons, 0);
    // Cancel ends at width - 112, 12 to the left of OK, and OK ends 20 from the window's edge.
    cancel->SetBounds(width - 192, height - 35, 80, 20);
    cancel->SetCaption(QStringLiteral("キャンセル"));
    cancel->SetCancel(true);
    for (auto* button : {ok, cancel})
        button->SetActionHandler([this](framework::PushButton& pushed) { Buttons_Action(pushed); });
}

framework::GroupBox* qnButtonDialog::design2(int index) const {
    return dynamic_cast<framework::GroupBox*>(ControlByNameIndex(kDesign2, index));
}

framework::Label* qnButtonDialog::design(int index) const {
    return dynamic_cast<framework::Label*>(ControlByNameIndex(kDesign, index));
}

framework::PushButton* qnButtonDialog::Buttons(int index) const {
    return dynamic_cast<framework::PushButton*>(ControlByNameIndex(kButtons, index));
}

void qnButtonDialog::Buttons_Action(framework::PushButton& button) {
    // Goes through the virtual DoEvent, so a subclass that overrides it sees the push first.
    DoEvent(QStringLiteral("Buttons.Action"), button.Index());
}

void qnButtonDialog::DoEvent(const QString& command, const framework::Variant& value) {
    if (!framework::TextEquals(command, u"Buttons.Action"))
        return;
    framework::PushButton* button = Buttons(int(value.IntegerValue()));
    if (!button)
        return;
    // Only the default button is checked; Cancel closes whatever the controls hold. A refusal
    // returns before ResultButton is touched, so the dialog stays up and the user can correct the
    // entry.
    if (button->Default()) {
        const QString refusal = CheckOnOK();
        if (!refusal.isEmpty()) {
            HwSystem::HwAlert(refusal);
            return;
        }
    }
    // Set before Hide, so the result is in place when the modal run ends.
    ResultButton = button;
    Hide();
}

bool qnButtonDialog::Accepted() const {
    return ResultButton && ResultButton->Default();
}

bool qnButtonDialog::RunWithin(framework::Window* parent) {
    std::shared_ptr<framework::Window> keepParent;
    if (parent && !parent->IsClosed()) {
        // Holding the parent here keeps it alive while the dialog runs, so IsClosed can still be
        // asked afterwards. The lock gives null for a window that no shared pointer owns, and then
        // nothing is held.
        keepParent = parent->weak_from_this().lock();
        _runParent = parent;
        parent->installEventFilter(this);
    }
    ShowModalWithin(parent);
    if (_runParent)
        _runParent->removeEventFilter(this);
    _runParent = nullptr;
    const bool parentClosed = parent && parent->IsClosed();
    // A press recorded before the parent closed must not count, so the result is cleared here as
    // well as in eventFilter.
    if (parentClosed)
        ResultButton = nullptr;
    // Let go of the parent after the event that ran the dialog, never inside the caller's frame.
    if (keepParent)
        QTimer::singleShot(0, QCoreApplication::instance(), [keepParent] {});
    return !parentClosed && Accepted();
}

// A Hide event alone does not mean that the parent closed, so IsClosed is asked too, and Visible
// keeps a dialog that is already hidden from being hidden again. The event then goes on to the
// base class in every case.
bool qnButtonDialog::eventFilter(QObject* watched, QEvent* event) {
    // The document window went away under the dialog: close it as cancelled.
    if (watched == _runParent && event->type() == QEvent::Hide && _runParent->IsClosed() && Visible()) {
        ResultButton = nullptr;
        Hide();
    }
    return framework::Window::eventFilter(watched, event);
}

framework::Label* qnButtonDialog::AddLabel(const QString& name, int index, QRect bounds, const QString& text,
                                           bool bold) {
    auto* label = AddControl<framework::Label>(name, index);
    label->SetTextSize(11);
    label->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    label->SetText(text);
    label->SetBold(bold);
    label->SetTextAlign(1);
    // The designs count 11 points as 11 pixels; here they are larger, so a caption that would
    // be cut off is set a little smaller instead.
    double size = 11;
    // The metrics are read again after each change of size. At most six steps lead from 11 down to
    // 8, where the loop stops even if the text is still too wide.
    while (size > 8 && label->fontMetrics().horizontalAdvance(text) > bounds.width()) {
        size -= 0.5;
        label->SetTextSize(size);
    }
    return label;
}

// Takes the base type, so the AddField template can pass a field of any subclass.
void qnButtonDialog::SetUpField(HwEditField& field, QRect bounds) {
    field.SetTextSize(11);
    field.SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    field.SetMultiLine(false);
    field.SetScrollBarVertical(false);
    field.SetScrollBarHorizontal(false);
    field.SetBorder(true);
    field.SetColors(framework::Color::RGB(0, 0, 0), framework::Color::RGB(255, 255, 255));
    field.SetReadOnly(false);
    field.SetAcceptTabs(false);
    field.isNotSelectAtFocus = false;
}

void qnButtonDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        framework::Window::keyPressEvent(event);
        return;
    default:
        // An accepted key event is not passed on to a parent widget.
        event->accept();
    }
}
