#pragma once

#include "framework/Object.h"

#include <QString>
#include <memory>

namespace framework {

class Window;

// One of the three buttons of a MessageDialog.
class MessageDialogButton : public Object {
public:
    QString ClassName() const override { return QStringLiteral("MessageDialogButton"); }

    QString Caption;
    bool Default = false;
    bool Visible = true;
};

// The framework's message dialog: an icon, a message, an explanation and up to three buttons
// (action, cancel, alternate action), shown modally.
class MessageDialog : public Object {
public:
    // Icons: 0 note, 1 caution, 2 stop, 3 question; -1 none.
    enum Icons { IconNone = -1, IconNote = 0, IconCaution = 1, IconStop = 2, IconQuestion = 3 };

    MessageDialog();
    QString ClassName() const override { return QStringLiteral("MessageDialog"); }

    int Icon = IconNote;
    QString Message;
    QString Explanation;
    QString Title;
    const std::shared_ptr<MessageDialogButton> ActionButton;
    const std::shared_ptr<MessageDialogButton> CancelButton;
    const std::shared_ptr<MessageDialogButton> AlternateActionButton;

    // Shows the dialog modally, over parent when one is given, and answers the button that was
    // pressed. Escape answers the cancel button when it is shown; closing the dialog otherwise
    // answers the cancel button too, or the action button when no cancel button is shown.
    std::shared_ptr<MessageDialogButton> ShowModalWithin(Window* parent);
    std::shared_ptr<MessageDialogButton> ShowModal() { return ShowModalWithin(nullptr); }

    void DeclareReferences(ReferenceVisitor& visitor) const override;
};

// Shows text in a modal message box with one OK button; returns when it is dismissed.
void MsgBox(const QString& text);

} // namespace framework
