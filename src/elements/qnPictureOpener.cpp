#include "elements/qnPictureOpener.h"

#include "framework/PictureFile.h"
#include "services/alerts/HwSystem.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <memory>

namespace qnPictureOpener {

namespace {

// The private folder; QTemporaryDir makes it readable by the user alone and removes it with
// everything in it at exit.
QTemporaryDir& PrivateFolder() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/Quorlane-XXXXXX"));
    return folder;
}

} // namespace

framework::FolderItemPtr WriteTemporaryJpeg(const framework::PicturePtr& picture) {
    QTemporaryDir& folder = PrivateFolder();
    if (!folder.isValid() || !picture) {
        HwSystem::HwAlert(QStringLiteral("JPEG の書き出しに失敗しました。"));
        return nullptr;
    }
    // A fresh name per picture; the file stays while the viewer may still read it.
    QTemporaryFile file(folder.filePath(QStringLiteral("Quorlane_XXXXXX.jpg")));
    file.setAutoRemove(false);
    if (!file.open()) {
        HwSystem::HwAlert(QStringLiteral("JPEG の書き出しに失敗しました。"));
        return nullptr;
    }
    const QString path = file.fileName();
    file.close();
    if (!framework::PictureFile::Write(path, picture->ToImage(), "JPEG", 100)) {
        HwSystem::HwAlert(QStringLiteral("JPEG の書き出しに失敗しました。"));
        return nullptr;
    }
    return framework::FolderItem::FromNativePath(path);
}

} // namespace qnPictureOpener
