#pragma once

#include "framework/Variant.h"
#include "framework/Window.h"

namespace framework {
class GroupBox;
class Label;
class PushButton;
class Slider;
} // namespace framework

// The JPEG export's quality question: a slider of eleven positions (0 to 10) and the quality
// it stands for (ten times the position). It reports only which button ended it.
class qnExporterJpegDlg : public framework::Window {
public:
    qnExporterJpegDlg();

    QString ClassName() const override { return QStringLiteral("qnExporterJpegDlg"); }

    // The button whose press ended the dialog; null until one is pressed.
    framework::PushButton* ResultButton = nullptr;

    framework::GroupBox* design2(int index) const;
    framework::Label* design(int index) const;
    framework::Slider* MainSlider() const;
    framework::Label* ValueText() const;
    // 1 OK, 0 Cancel.
    framework::PushButton* Buttons(int index) const;

    // "MainSlider.ValueChanged" (the position): the label shows ten times it;
    // "Buttons.Action" (the member index): that button ends the dialog.
    void DoEvent(const QString& name, const framework::Variant& value);

    // Whether the dialog ended with OK.
    bool Accepted() const;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
