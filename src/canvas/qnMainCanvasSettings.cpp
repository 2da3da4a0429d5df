// The document settings: the dialog that edits the title, the author and the stage size, and
// the small settings button of the document window that opens it.
#include "canvas/qnMainCanvas.h"

#include "canvas/qnCanvasButton.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/HwDictionary.h"
#include "framework/Canvas.h"
#include "framework/FolderItem.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "resources/qnResManager.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSlicePicture.h"

#include <QCursor>
#include <QDateTime>
#include <QLocale>

namespace {

// The button's pictures, one set for the whole program.
struct SettingsStatics {
    std::shared_ptr<HwSlicePicture> sp;
    framework::PicturePtr iconImg;
};

SettingsStatics& Statics() {
    static SettingsStatics statics = [] {
        SettingsStatics s;
        s.sp = qnResManager::GetSlicePicture(QStringLiteral("Resources/System/WinFrameBt.slice"));
        s.iconImg = qnResManager::GetPicture(QStringLiteral("Resources/System/InfoIcon.png"));
        return s;
    }();
    return statics;
}

const QString kSettingButton = QStringLiteral("SettingBt");

// The last-saved time in the dialog's language, whatever the system's: "2026/12/28 0:06".
QString SavedAtText(const QDateTime& modified) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    return japanese.toString(modified.date(), QLocale::ShortFormat) + QStringLiteral(" ") +
           japanese.toString(modified.time(), QLocale::ShortFormat);
}

} // namespace

qnSettingsForm::Runner& qnMainCanvas::SettingsDialogRunner() {
    // The program installs its settings dialog here at start-up; before that no dialog shows.
    static qnSettingsForm::Runner runner = [](QWidget*, qnSettingsForm&) { return false; };
    return runner;
}

void qnMainCanvas::_ShowSettingsDialog(bool focusStageSize) {
    qnSettingsForm form;
    form.title = Props()->Value(QStringLiteral("title")).StringValue();
    form.author = Props()->Value(QStringLiteral("author")).StringValue();
    if (FileItem()) {
        form.savedAt = SavedAtText(FileItem()->ModificationDate());
        form.filePath = FileItem()->AbsolutePath();
    } else {
        form.savedAt = QStringLiteral("--");
        form.filePath = QStringLiteral("--");
    }
    form.stageWidth = QString::number(StageArea()->width());
    form.stageHeight = QString::number(StageArea()->height());
    form.focusStageWidth = focusStageSize;
    if (!SettingsDialogRunner()(window(), form))
        return;

    // Title and author change directly, outside the undo history; only a new stage size is an
    // edit of the document.
    Props()->Value(QStringLiteral("title"), form.title);
    Props()->Value(QStringLiteral("author"), form.author);
    const std::int32_t w = framework::ToInt32(framework::Val(form.stageWidth));
    const std::int32_t h = framework::ToInt32(framework::Val(form.stageHeight));
    if ((w != StageArea()->width() || h != StageArea()->height()) && _operator)
        _operator->Operate(QStringLiteral("ChangeStageSize"), ClampStageSide(w, QStringLiteral("width")),
                           ClampStageSide(h, QStringLiteral("height")), 0);
}

void qnMainCanvas::_PaintSettingButton() {
    SettingsStatics& s = Statics();
    framework::Canvas* button = qnCanvasButton::Find(this, kSettingButton);
    if (!button)
        return;
    const int w = button->width();
    const int h = button->height();
    const framework::PicturePtr picture =
        qnCanvasButton::NewFramedPicture(*button, s.sp, _gestures.buttons.settings, {0, -1});
    framework::Graphics& g = picture->GetGraphics();
    if (s.iconImg)
        g.DrawPicture(*s.iconImg, w / 2 - s.iconImg->Width() / 2, h / 2 - s.iconImg->Height() / 2 - 1);
    qnCanvasButton::Show(*button, *picture);
}

void qnMainCanvas::DoSettings(const QString& command, const framework::Variant& value) {
    if (framework::TextEquals(command, u"ShowDialog")) {
        _ShowSettingsDialog(framework::TextEquals(value.StringValue(), u"StageSize"));
        return;
    }
    if (framework::TextEquals(command, u"SettingBt.MouseDown")) {
        _gestures.buttons.settings = true;
        _PaintSettingButton();
        return;
    }
    if (framework::TextEquals(command, u"SettingBt.MouseUp")) {
        // The dialog opens only when the pointer is still over the button, edges included.
        framework::Canvas* button = qnCanvasButton::Find(this, kSettingButton);
        if (button && window()) {
            const QPoint pointer = window()->mapFromGlobal(QCursor::pos());
            const QPoint topLeft = button->mapTo(window(), QPoint(0, 0));
            const bool over = pointer.x() >= topLeft.x() && pointer.x() <= topLeft.x() + button->width() &&
                              pointer.y() >= topLeft.y() && pointer.y() <= topLeft.y() + button->height();
            if (over)
                DoSettings(QStringLiteral("ShowDialog"));
        }
        _gestures.buttons.settings = false;
        _PaintSettingButton();
        return;
    }
    if (framework::TextEquals(command, u"SettingBt.Paint"))
        _PaintSettingButton();
}
