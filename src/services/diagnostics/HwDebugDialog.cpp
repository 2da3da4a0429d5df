/*
 * Builds a window of fixed size in code and turns a button press into a text answer. The
 * constructor sets up the window, adds the controls and shows it; controls are found again by
 * group name and index rather than kept in members. A press runs from the button's handler through
 * Buttons_Action to DoEvent, which stores the caption in result and hides the window.
 */
#include "services/diagnostics/HwDebugDialog.h"

#include "framework/Text.h"
#include "services/diagnostics/HwDebugDialogControls.h"

namespace {
const QString kFields = QStringLiteral("ef");
const QString kButtons = QStringLiteral("Buttons");
const QString kCaptions = QStringLiteral("captions");
} // namespace

HwDebugDialog::HwDebugDialog() {
    Layout();
    CreateControls();
    // Opened and shown last, so that the window appears with its size and controls already set.
    Open();
    Show();
}

// Answers null when the control under that name and index is no HwEditField; the two lookups below
// work alike.
HwEditField* HwDebugDialog::ef(int index) const {
    return dynamic_cast<HwEditField*>(ControlByNameIndex(kFields, index));
}

framework::PushButton* HwDebugDialog::Buttons(int index) const {
    return dynamic_cast<framework::PushButton*>(ControlByNameIndex(kButtons, index));
}

framework::Label* HwDebugDialog::captions(int index) const {
    return dynamic_cast<framework::Label*>(ControlByNameIndex(kCaptions, index));
}

void HwDebugDialog::DoEvent(const QString& name, const framework::Variant& v1, const framework::Variant&) {
    if (!framework::TextEquals(name, u"Buttons.Action"))
        return;
    // An index without a button leaves result as it was, yet the window still hides.
    if (framework::PushButton* button = Buttons(v1.IntegerValue()))
        result = button->Caption();
    Hide();
}

void HwDebugDialog::Layout() {
    SetFrame(FrameMovableModal);
    SetTitle(QStringLiteral("名称未設定"));
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetResizeable(false);
    SetTitleButtons(true, true, false);
    SetSize(400, 277);
}

void HwDebugDialog::CreateControls() {
    _CreateControls0();
}

void HwDebugDialog::_CreateControls0() {
    // The window is 400 by 277: fields start at 20 and are 360 wide, ending at 380, and the
    // buttons end at 237 + 20 = 257, so 20 stay free on the right and below.
    AddField(0, 20, 45);
    AddButton(1, 300, 237, QStringLiteral("OK"), true, false);
    AddButton(0, 208, 237, QStringLiteral("キャンセル"), false, true);
    AddCaption(0, 20, 23, QStringLiteral("Classes to check :"), false);
    AddField(1, 20, 148);
    AddCaption(1, 20, 127, QStringLiteral("Classes to find :"), true);
}

void HwDebugDialog::AddField(int index, int left, int top) {
    auto* field = AddControl<HwDebugDialog_ef>(kFields, index, index);
    field->SetTextSize(9);
    field->SetBounds(left, top, 360, 60);
    field->SetMultiLine(true);
    field->SetScrollBarVertical(true);
    field->SetScrollBarHorizontal(false);
    field->SetBorder(true);
    field->SetColors(framework::Color::RGB(0, 0, 0), framework::Color::RGB(255, 255, 255));
    field->SetReadOnly(false);
    field->SetAcceptTabs(false);
    field->isNotSelectAtFocus = false;
    field->SetLocks(true, true, true, false);
}

void HwDebugDialog::AddButton(int index, int left, int top, const QString& caption, bool isDefault,
                              bool isCancel) {
    auto* button = AddControl<HwDebugDialog_Buttons>(kButtons, index, index);
    button->SetBounds(left, top, 80, 20);
    button->SetCaption(caption);
    button->SetDefault(isDefault);
    button->SetCancel(isCancel);
    button->SetLocks(false, false, true, true);
    // The handler holds a bare pointer to the window, so it must not run after the window is gone.
    button->SetActionHandler([this](framework::PushButton& pushed) { Buttons_Action(pushed); });
}

void HwDebugDialog::AddCaption(int index, int left, int top, const QString& text, bool multiline) {
    auto* label = AddControl<HwDebugDialog_captions>(kCaptions, index, index);
    label->SetTextSize(11);
    label->SetBounds(left, top, 360, 18);
    label->SetText(text);
    label->SetBold(true);
    label->SetTextAlign(0);
    label->SetMultiline(multiline);
    label->SetLocks(true, true, true, false);
}

void HwDebugDialog::Buttons_Action(framework::PushButton& button) {
    DoEvent(QStringLiteral("Buttons.Action"), button.Index(), {});
}
