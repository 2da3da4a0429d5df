#pragma once

#include "canvas/qnSettingsForm.h"
#include "services/dialogs/qnButtonDialog.h"

// The document settings: title and author, when and where the file was saved, and the stage
// size, which OK accepts only from 100 x 100 up.
class qnSettingDialog : public qnButtonDialog {
public:
    qnSettingDialog();

    QString ClassName() const override { return QStringLiteral("qnSettingDialog"); }

    // 0 title, 1 author.
    HwEditField* InfoFields(int index) const;
    // 0 last saved, 1 file path.
    framework::Label* InfoLabels(int index) const;
    // 0 width, 1 height.
    HwEditField* StageFields(int index) const;

    // The number a stage field's text stands for; text without a number gives 0. The check on
    // OK and the caller read the fields alike with it.
    static std::int32_t StageSide(const QString& text);

    // Fills the dialog from the form, runs it within window and, on OK, reads it back.
    static bool Run(QWidget* window, qnSettingsForm& form);
    // Makes Run the document canvas's settings dialog.
    static void Install();

protected:
    QString CheckOnOK() override;
};
