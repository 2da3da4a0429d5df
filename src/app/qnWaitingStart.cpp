#include "app/qnWaitingStart.h"

#include <QApplication>

namespace {

QString Message(qnSingleInstance::Waiting waiting, bool withFiles) {
    if (waiting == qnSingleInstance::Waiting::ForOpen)
        return withFiles ? QStringLiteral("起動中のクオーレーンに書類を渡しました。\n"
                                          "処理が終わり次第、そちらで開きます。")
                         : QStringLiteral("起動中のクオーレーンに伝えました。\n"
                                          "処理が終わり次第、そのウインドウが前面に出ます。");
    return QStringLiteral("起動中のクオーレーンが応答するのを待っています。\n"
                          "大きな書類を開いている間などは、しばらくかかることがあります。\n\n") +
           (withFiles ? QStringLiteral("応答があり次第、そちらで書類を開きます。")
                      : QStringLiteral("応答があり次第、そのウインドウが前面に出ます。"));
}

} // namespace

qnWaitingStart::qnWaitingStart(bool withFiles, std::function<void()> onGiveUp)
    : _withFiles(withFiles), _onGiveUp(std::move(onGiveUp)) {}

qnWaitingStart::~qnWaitingStart() = default;

void qnWaitingStart::Show(qnSingleInstance::Waiting waiting) {
    if (!_dialog) {
        _dialog = std::make_unique<QProgressDialog>();
        _dialog->setWindowTitle(QApplication::applicationName());
        // A bar that runs without an end: how long the running program takes is not known.
        _dialog->setRange(0, 0);
        _dialog->setAutoClose(false);
        _dialog->setAutoReset(false);
        _dialog->setMinimumDuration(0);
        _dialog->setMinimumWidth(440);
        QObject::connect(_dialog.get(), &QProgressDialog::canceled, _dialog.get(), [this] { _onGiveUp(); });
    }
    // Given up before the hand-over, nothing opens; after it, the running program opens the
    // documents all the same, and the window only goes away.
    _dialog->setCancelButtonText(waiting == qnSingleInstance::Waiting::ForOpen
                                     ? QStringLiteral("閉じる")
                                     : QStringLiteral("キャンセル"));
    _dialog->setLabelText(Message(waiting, _withFiles));
    _dialog->show();
    _dialog->raise();
    _dialog->activateWindow();
}
