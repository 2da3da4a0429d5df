// What went wrong with the preferences and the image cache file: a damaged file is moved out of
// the way, and the user hears of it in one alert once start-up or quitting is over, instead of
// finding the settings silently back at their defaults.
#include "app/App.h"

#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "services/alerts/HwErrorText.h"
#include "services/alerts/HwSystem.h"

#include <QDir>
#include <QFileInfo>

QString App::KeepDamagedFile(const framework::FolderItemPtr& file) {
    if (!file)
        return {};
    const QString path = file->NativePath();
    for (int n = 1; n <= 100; ++n) {
        const QString aside =
            path + QStringLiteral(".damaged") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        if (QDir().rename(path, aside))
            return aside;
        break;
    }
    return {};
}

QString App::DamagedFileText(const QString& what, const framework::FolderItemPtr& file,
                             const framework::RuntimeException& error, const QString& aside,
                             const QString& consequence) {
    // A folder in the file's place is told as such; its reader says nothing of it.
    const bool folder = QFileInfo(aside.isEmpty() ? (file ? file->NativePath() : QString()) : aside).isDir();
    const QString reason =
        folder ? QStringLiteral("ファイルではなくフォルダです。") : HwErrorText::ForUser(error);
    const QString where = aside.isEmpty()
                              ? QStringLiteral("壊れたファイルは移せなかったため、元の場所に残っています。")
                              : QStringLiteral("壊れたファイルは \"%1\" として残してあります。").arg(aside);
    return what + QStringLiteral("を読み込めませんでした。¥r¥r\"%1\"¥r%2¥r¥r%3¥r%4")
                      .arg(file ? file->NativePath() : QString(), reason, consequence, where);
}

void App::TellSettingsTrouble(const QString& text) {
    _settingsTrouble << text;
}

void App::ReportSettingsTrouble() {
    if (_settingsTrouble.isEmpty())
        return;
    const QString text = _settingsTrouble.join(QStringLiteral("¥r¥r"));
    _settingsTrouble.clear();
    HwSystem::HwAlert(text);
}
