/*
 * Shows a document's title, author, save time, path and stage size, and lets all but the save time
 * and path be edited. Run moves the values between a qnSettingsForm and the controls: the form is
 * filled by the caller, changed only on OK and otherwise left as it was. The check on OK and the
 * reading back both turn the stage fields into numbers through StageSide, so the size stored is
 * the size that was checked. Install hands Run to the canvas as a function, and the canvas reaches
 * the dialog through that.
 */
#include "dialogs/qnSettingDialog.h"

#include "canvas/qnMainCanvas.h"
#include "framework/Label.h"
#include "framework/Numbers.h"
#include "framework/PushButton.h"
#include "services/editfield/HwEditField.h"

namespace {

const QString kInfoFields = QStringLiteral("InfoFields");
const QString kInfoLabels = QStringLiteral("InfoLabels");
const QString kStageFields = QStringLiteral("StageFields");
const QString kDesign = QStringLiteral("design");

// Title and author hold at most fifty characters.
class InfoField : public HwEditField {
public:
    using HwEditField::HwEditField;

protected:
    void Event_TextChange() override {
        constexpr int kLimit = 50;
        const QString now = text();
        // Also ends the matter if setText below reports another change, as the text then has 50
        // characters at most.
        if (now.size() <= kLimit)
            return;
        // Read before setText, which may move the caret. It is then held to the new length: 53
        // becomes 50, while 10 stays 10.
        const int caret = SelStart();
        setText(now.left(kLimit));
        SetSelStart(std::min(caret, kLimit));
    }
};

} // namespace

qnSettingDialog::qnSettingDialog() : qnButtonDialog(QStringLiteral("ドキュメント設定"), 400, 335) {
    // Title and author use InfoField for its length limit; the stage fields are plain edit fields
    // and are checked on OK instead.
    HwEditField* title = AddField<InfoField>(kInfoFields, 0, {132, 55, 225, 22});
    AddLabel(kDesign, 1, {41, 59, 79, 18}, QStringLiteral("タイトル："));
    HwEditField* author = AddField<InfoField>(kInfoFields, 1, {132, 82, 152, 22});
    AddLabel(kDesign, 2, {41, 86, 79, 18}, QStringLiteral("著作者："));
    AddLabel(kDesign, 3, {41, 113, 79, 18}, QStringLiteral("最終保存時刻："));
    AddLabel(kInfoLabels, 0, {132, 113, 152, 18}, QString());
    AddLabel(kDesign, 0, {41, 31, 316, 18}, QStringLiteral("ドキュメント情報"), true);
    HwEditField* width = AddField(kStageFields, 0, {106, 224, 64, 22});
    AddLabel(kDesign, 5, {41, 228, 53, 18}, QStringLiteral("横幅："));
    HwEditField* height = AddField(kStageFields, 1, {106, 251, 64, 22});
    AddLabel(kDesign, 6, {41, 255, 53, 18}, QStringLiteral("高さ："));
    AddLabel(kDesign, 4, {41, 200, 316, 18}, QStringLiteral("ステージサイズ"), true);
    AddLabel(kDesign, 7, {41, 140, 79, 18}, QStringLiteral("ファイルパス："));
    framework::Label* path = AddLabel(kInfoLabels, 1, {132, 140, 238, 60}, QString());
    // A path can be longer than one line, so this label is 60 high and wraps from the top left.
    path->SetMultiline(true);
    path->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddLabel(kDesign, 8, {181, 228, 70, 14}, QStringLiteral("ピクセル"));
    AddLabel(kDesign, 11, {181, 255, 70, 14}, QStringLiteral("ピクセル"));
    // The group box and the buttons were made first; raise the buttons' place in the tab order
    // to after the fields.
    setTabOrder(title, author);
    // Each call puts the second control behind the first, so the chain has to run from the title
    // to Cancel.
    setTabOrder(author, width);
    setTabOrder(width, height);
    setTabOrder(height, Buttons(1));
    setTabOrder(Buttons(1), Buttons(0));
    Open();
}

HwEditField* qnSettingDialog::InfoFields(int index) const {
    return dynamic_cast<HwEditField*>(ControlByNameIndex(kInfoFields, index));
}

framework::Label* qnSettingDialog::InfoLabels(int index) const {
    return dynamic_cast<framework::Label*>(ControlByNameIndex(kInfoLabels, index));
}

HwEditField* qnSettingDialog::StageFields(int index) const {
    return dynamic_cast<HwEditField*>(ControlByNameIndex(kStageFields, index));
}

std::int32_t qnSettingDialog::StageSide(const QString& text) {
    return framework::ToInt32(framework::Val(text));
}

QString qnSettingDialog::CheckOnOK() {
    // Either side under 100 refuses the size: 640 x 99 fails and 100 x 100 passes. An empty field
    // reads as 0 and fails too.
    if (StageSide(StageFields(0)->text()) < 100 || StageSide(StageFields(1)->text()) < 100)
        return QStringLiteral("無効なステージサイズです¥r¥r100 x 100 以上に設定してください。");
    return {};
}

bool qnSettingDialog::Run(QWidget* window, qnSettingsForm& form) {
    auto dialog = std::make_shared<qnSettingDialog>();
    dialog->InfoFields(0)->setText(form.title);
    dialog->InfoFields(1)->setText(form.author);
    dialog->InfoLabels(0)->SetText(form.savedAt);
    dialog->InfoLabels(1)->SetText(form.filePath);
    dialog->StageFields(0)->setText(form.stageWidth);
    dialog->StageFields(1)->setText(form.stageHeight);
    if (form.focusStageWidth)
        dialog->StageFields(0)->SetFocus();
    // A window that is null or not a framework window becomes null here, and the dialog then runs
    // over none.
    const bool accepted = dialog->RunWithin(dynamic_cast<framework::Window*>(window));
    if (accepted) {
        form.title = dialog->InfoFields(0)->text();
        form.author = dialog->InfoFields(1)->text();
        // Written back as a plain number, so that "640px" in the field reaches the form as "640".
        form.stageWidth = QString::number(StageSide(dialog->StageFields(0)->text()));
        form.stageHeight = QString::number(StageSide(dialog->StageFields(1)->text()));
    }
    dialog->Close();
    return accepted;
}

void qnSettingDialog::Install() {
    // Fills the slot that the canvas keeps for its settings dialog, so this has to run before the
    // canvas asks for one.
    qnMainCanvas::SettingsDialogRunner() = &qnSettingDialog::Run;
}
