/*
 * Shows a modal message box with up to three buttons and gives back the button model the user
 * chose. ShowModalWithin copies the dialog's texts, icon and visible buttons into a QMessageBox,
 * remembers which Qt button stands for which model, runs the box and maps the clicked button back.
 * MsgBox is the plain form, with a lone OK button and no answer.
 */
#include "framework/MessageDialog.h"

#include "framework/Window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace framework {

namespace {
QMessageBox::Icon QtIcon(int icon) {
    switch (icon) {
    case MessageDialog::IconNote:
        return QMessageBox::Information;
    case MessageDialog::IconCaution:
        return QMessageBox::Warning;
    case MessageDialog::IconStop:
        return QMessageBox::Critical;
    case MessageDialog::IconQuestion:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}
} // namespace

MessageDialog::MessageDialog()
    : ActionButton(std::make_shared<MessageDialogButton>()),
      CancelButton(std::make_shared<MessageDialogButton>()),
      AlternateActionButton(std::make_shared<MessageDialogButton>()) {
    ActionButton->Caption = QStringLiteral("OK");
    ActionButton->Default = true;
    CancelButton->Caption = QStringLiteral("Cancel");
    CancelButton->Visible = false;
    AlternateActionButton->Caption = QStringLiteral("Don't Save");
    AlternateActionButton->Visible = false;
}

std::shared_ptr<MessageDialogButton> MessageDialog::ShowModalWithin(Window* parent) {
    // Given a window, the box is placed over it as its Qt child; the box lives on this stack.
    QMessageBox box(parent);
    // Window modality blocks the parent window and those above it; without a parent the whole
    // application is blocked.
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box.setIcon(QtIcon(Icon));
    box.setWindowTitle(Title);
    box.setText(Message);
    box.setInformativeText(Explanation);
    // Plain text keeps Qt from reading a message with angle brackets as rich text.
    box.setTextFormat(Qt::PlainText);

    struct Shown {
        QPushButton* qt;
        std::shared_ptr<MessageDialogButton> button;
    };
    // The Qt buttons belong to the box, so these pointers hold only while it lives; the models are
    // shared and can be returned.
    std::vector<Shown> shown;
    auto add = [&](const std::shared_ptr<MessageDialogButton>& button, QMessageBox::ButtonRole role,
                   bool always) {
        // The null answer for a hidden button is what later tells that there is no cancel button.
        if (!always && !button->Visible)
            return static_cast<QPushButton*>(nullptr);
        QPushButton* qt = box.addButton(button->Caption, role);
        // Push buttons in a dialog are auto-default in Qt; switching that off leaves the choice to
        // the Default flags below.
        qt->setAutoDefault(false);
        qt->setDefault(false);
        shown.push_back({qt, button});
        return qt;
    };
    // The action button is always shown, whatever its caption.
    QPushButton* action = add(ActionButton, QMessageBox::AcceptRole, true);
    QPushButton* cancel = add(CancelButton, QMessageBox::RejectRole, false);
    add(AlternateActionButton, QMessageBox::DestructiveRole, false);

    QPushButton* defaultButton = nullptr;
    // The first flagged button in the order action, cancel, alternate wins. The constructor flags
    // the action button, so flagging CancelButton alone changes nothing until ActionButton's flag
    // is cleared.
    for (const Shown& s : shown)
        if (s.button->Default && !defaultButton)
            defaultButton = s.qt;
    if (defaultButton)
        box.setDefaultButton(defaultButton);
    // Escape and closing the box count as cancel, or as the action button when no cancel button is
    // shown.
    box.setEscapeButton(cancel ? static_cast<QAbstractButton*>(cancel)
                               : static_cast<QAbstractButton*>(action));

    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const Shown& s : shown)
        if (s.qt == clicked)
            return s.button;
    // Reached when no button of the list was clicked; the answer follows the same rule as Escape,
    // so the caller does not get null from here.
    return cancel ? CancelButton : ActionButton;
}

void MessageDialog::DeclareReferences(ReferenceVisitor& visitor) const {
    visitor.Field(QStringLiteral("ActionButton"), ActionButton.get());
    visitor.Field(QStringLiteral("CancelButton"), CancelButton.get());
    visitor.Field(QStringLiteral("AlternateActionButton"), AlternateActionButton.get());
}

void MsgBox(const QString& text) {
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace framework
