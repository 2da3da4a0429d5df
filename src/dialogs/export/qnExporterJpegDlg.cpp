/*
 * Builds the JPEG quality dialog in code and keeps its label and result in step with the controls.
 * The constructor sets up the window, adds the controls and then calls Open; the slider and button
 * handlers both go through DoEvent as a name and a number. The caller sets the slider, shows the
 * dialog modally, then reads Accepted and the slider while the dialog object still exists.
 */
#include "dialogs/export/qnExporterJpegDlg.h"

#include "framework/GroupBox.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Slider.h"
#include "framework/Text.h"

qnExporterJpegDlg::qnExporterJpegDlg() {
    Layout();
    CreateControls();
    Open();
}

void qnExporterJpegDlg::Layout() {
    SetTitle(QStringLiteral("Image Export Options"));
    // A sheet of the document window: on this desktop a modal dialog over it.
    SetFrame(FrameModalDialog);
    SetSize(400, 135);
    SetResizeable(false);
    SetTitleButtons(true, false, false);
}

void qnExporterJpegDlg::CreateControls() {
    _CreateControls0();
}

void qnExporterJpegDlg::_CreateControls0() {
    auto* group = AddControl<framework::GroupBox>(QStringLiteral("design2"), 0);
    group->SetBounds(20, 14, 360, 74);
    group->SetLocks(true, true, true, true);

    auto* caption = AddControl<framework::Label>(QStringLiteral("design"), 0);
    caption->SetTextSize(11);
    caption->SetBounds(41, 27, 155, 18);
    caption->SetText(QStringLiteral("画質"));
    caption->SetBold(true);
    caption->SetTextAlign(1);
    caption->SetMultiline(true);

    auto* slider = AddControl<framework::Slider>(QStringLiteral("MainSlider"), -1);
    slider->SetBounds(41, 57, 316, 16);
    slider->SetMinimum(0);
    slider->SetMaximum(10);
    // Matches the label's initial "0" and is set before the handler is attached, so it does not
    // reach DoEvent.
    slider->SetValue(0);
    slider->SetLineStep(1);
    slider->SetPageStep(1);
    slider->SetLiveScroll(true);
    slider->SetValueChangedHandler(
        [this](framework::Slider& s) { DoEvent(QStringLiteral("MainSlider.ValueChanged"), s.Value()); });

    auto* value = AddControl<framework::Label>(QStringLiteral("ValueText"), -1);
    value->SetTextSize(11);
    value->SetBounds(313, 39, 44, 14);
    value->SetText(QStringLiteral("0"));
    value->SetTextAlign(3);
    value->SetMultiline(true);

    auto* ok = AddControl<framework::PushButton>(QStringLiteral("Buttons"), 1);
    ok->SetBounds(300, 100, 80, 20);
    ok->SetCaption(QStringLiteral("OK"));
    ok->SetDefault(true);
    ok->SetLocks(false, false, true, true);
    auto* cancel = AddControl<framework::PushButton>(QStringLiteral("Buttons"), 0);
    cancel->SetBounds(208, 100, 80, 20);
    cancel->SetCaption(QStringLiteral("キャンセル"));
    cancel->SetCancel(true);
    cancel->SetLocks(false, false, true, true);
    // One handler serves both buttons, which share a name; the index it sends lets DoEvent find
    // the pressed one again.
    for (auto* button : {ok, cancel})
        button->SetActionHandler(
            [this](framework::PushButton& b) { DoEvent(QStringLiteral("Buttons.Action"), b.Index()); });
}

// The accessors repeat the name and index given to AddControl, so both places must change
// together. A control of another type comes back as null.
framework::GroupBox* qnExporterJpegDlg::design2(int index) const {
    return dynamic_cast<framework::GroupBox*>(ControlByNameIndex(QStringLiteral("design2"), index));
}

framework::Label* qnExporterJpegDlg::design(int index) const {
    return dynamic_cast<framework::Label*>(ControlByNameIndex(QStringLiteral("design"), index));
}

framework::Slider* qnExporterJpegDlg::MainSlider() const {
    return dynamic_cast<framework::Slider*>(ControlByName(QStringLiteral("MainSlider")));
}

framework::Label* qnExporterJpegDlg::ValueText() const {
    return dynamic_cast<framework::Label*>(ControlByName(QStringLiteral("ValueText")));
}

framework::PushButton* qnExporterJpegDlg::Buttons(int index) const {
    return dynamic_cast<framework::PushButton*>(ControlByNameIndex(QStringLiteral("Buttons"), index));
}

void qnExporterJpegDlg::DoEvent(const QString& name, const framework::Variant& value) {
    if (framework::TextEquals(name, u"MainSlider.ValueChanged")) {
        // Position 9 shows as "90", the same factor of ten AskJpegQuality applies when it reads
        // the slider.
        ValueText()->SetText(QString::number(value.IntegerValue() * 10));
        return;
    }
    if (framework::TextEquals(name, u"Buttons.Action")) {
        // Set before Hide, so the result is in place when the caller's modal call returns.
        ResultButton = Buttons(int(value.IntegerValue()));
        Hide();
    }
}

bool qnExporterJpegDlg::Accepted() const {
    // OK is known by its default flag, not its index, so SetDefault(true) must stay on that button
    // alone. With no button pressed, ResultButton is null and the answer is false.
    return ResultButton && ResultButton->Default();
}
