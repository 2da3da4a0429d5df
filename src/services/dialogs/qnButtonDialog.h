#pragma once

#include "framework/Variant.h"
#include "framework/Window.h"

#include <QString>

class HwEditField;
namespace framework {
class GroupBox;
class Label;
class PushButton;
} // namespace framework

// The small modal dialogs with an OK and a Cancel button. The dialog frames its content with
// one group box, closes on either button and remembers which one closed it; the caller fills
// the controls, runs it within a document window and reads the controls back only when OK
// closed it. A subclass adds its content controls and, when it has one, its check on OK.
class qnButtonDialog : public framework::Window {
public:
    QString ClassName() const override { return QStringLiteral("qnButtonDialog"); }

    // The button whose press closed the dialog; null until one did.
    framework::PushButton* ResultButton = nullptr;

    framework::GroupBox* design2(int index) const;
    framework::Label* design(int index) const;
    // 1 OK (the default button), 0 Cancel.
    framework::PushButton* Buttons(int index) const;

    // "Buttons.Action" with the member index of the pushed button; other commands do nothing.
    virtual void DoEvent(const QString& command, const framework::Variant& value);
    void Buttons_Action(framework::PushButton& button);

    // Whether the default button closed the dialog.
    bool Accepted() const;

    // Shows the dialog modally over parent and answers Accepted. Should parent close while the
    // dialog is up, the dialog closes as cancelled, and parent (with what it holds, such as its
    // canvas) is let go only once the current event is over, so that the caller's frame never
    // runs on a destroyed window.
    bool RunWithin(framework::Window* parent);

protected:
    // A sheet of a document window, its content framed by a group box, or a movable dialog
    // modal to the whole application, without the frame.
    enum class Kind { Sheet, MovableModal };
    // Applies the window description and makes the group box (of a sheet) and the two buttons.
    qnButtonDialog(const QString& title, int width, int height, Kind kind = Kind::Sheet);

    // The refusal to show when OK is pushed; the empty text accepts.
    virtual QString CheckOnOK() { return {}; }

    // Content controls, in window coordinates, with the system font at 11 points.
    framework::Label* AddLabel(const QString& name, int index, QRect bounds, const QString& text,
                               bool bold = false);
    // A single-line field of class T (an HwEditField), bordered, selecting all at focus.
    template <typename T = HwEditField> T* AddField(const QString& name, int index, QRect bounds) {
        auto* field = AddControl<T>(name, index);
        SetUpField(*field, bounds);
        return field;
    }

    // Keys that reach the window itself are swallowed, except Tab, Return, Enter and Escape.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetUpField(HwEditField& field, QRect bounds);
    bool eventFilter(QObject* watched, QEvent* event) override;

    framework::Window* _runParent = nullptr;
};
