#pragma once

#include "framework/Variant.h"
#include "framework/Window.h"

class HwEditField;
namespace framework {
class Label;
class PushButton;
} // namespace framework

// A small modal window with two labelled multi-line fields and the buttons "OK" and
// "キャンセル". After ShowModal, result holds the caption of the button that closed it, or stays
// empty when the window was closed with its close box.
class HwDebugDialog : public framework::Window {
public:
    HwDebugDialog();

    QString ClassName() const override { return QStringLiteral("HwDebugDialog"); }

    QString result;

    HwEditField* ef(int index) const;
    framework::PushButton* Buttons(int index) const;
    framework::Label* captions(int index) const;

    // The dialog's command dispatcher: "Buttons.Action" with the button's index.
    void DoEvent(const QString& name, const framework::Variant& v1, const framework::Variant& v2);

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void AddField(int index, int left, int top);
    void AddButton(int index, int left, int top, const QString& caption, bool isDefault, bool isCancel);
    void AddCaption(int index, int left, int top, const QString& text, bool multiline);
    void Buttons_Action(framework::PushButton& button);
};
