#pragma once

#include "services/dialogs/qnButtonDialog.h"

namespace framework {
class Canvas;
class CheckBox;
class PopupMenu;
class RadioButton;
class Slider;
class TabPanel;
} // namespace framework

// The application's preferences: start-up, pictures kept in maps, the control-box design, the
// stage of new documents, printing and the text forms of copy and paste. It fills its pop-up
// menus itself; the caller (Run) puts the values in and reads them back after OK.
class qnPrefsDialog : public qnButtonDialog {
public:
    qnPrefsDialog();

    QString ClassName() const override { return QStringLiteral("qnPrefsDialog"); }

    framework::TabPanel* TabPanel1() const;
    framework::CheckBox* PrintCheck1() const;
    framework::CheckBox* PrintCheck2() const;
    framework::CheckBox* PrintCheck3() const;
    framework::CheckBox* PrintCheck4() const;
    HwEditField* MaxField() const;
    framework::PopupMenu* StartMenu() const;
    framework::Slider* JpegSlider() const;
    framework::Label* SliderValue() const;
    // 0 width, 1 height.
    HwEditField* StageSize(int index) const;
    // 0 window mode, 1 whiteboard mode.
    framework::RadioButton* StageMode(int index) const;
    framework::PopupMenu* TextCopyMenu() const;
    framework::PopupMenu* TextPasteMenu() const;
    framework::CheckBox* TextCheck1() const;
    framework::PopupMenu* ControlTypeMenu() const;
    framework::Canvas* cnvs(int index) const;

    // "Open" fills the pop-up menus; "Buttons.Action" as every dialog with buttons.
    void DoEvent(const QString& command, const framework::Variant& value) override;

    // Runs the dialog over the application's preferences and stores them on OK; the control
    // box of every open document then takes the chosen design.
    static bool Run();

protected:
    QString CheckOnOK() override;

private:
    void _CreateControls0();
    void _CreateControls1();
    template <typename T> T* Single(const QString& name) const;
};
