#include "elements/qnPictureOpener.h"

#include "foundation/files/HwFileTypes.h"
#include "services/alerts/HwSystem.h"
#include "sprites/HwPictureFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace qnPictureOpener {

namespace {

// The private folder; QTemporaryDir makes it readable by the user alone and removes it with
// everything in it at exit.
QTemporaryDir& PrivateFolder() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/Quorlane-XXXXXX"));
    return folder;
}

// A fresh name in the private folder, claimed so that no later picture takes it.
QString NewFileName() {
    QTemporaryDir& folder = PrivateFolder();
    if (!folder.isValid())
        return {};
    QTemporaryFile file(folder.filePath(QStringLiteral("Quorlane_XXXXXX.jpg")));
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

} // namespace

framework::FolderItemPtr WriteTemporaryJpeg(const framework::PicturePtr& picture) {
    const QString path = NewFileName();
    if (path.isEmpty()) {
        HwSystem::HwAlert(QStringLiteral("一時フォルダに書き込めません。"));
        return nullptr;
    }
    const auto file = framework::FolderItem::FromNativePath(path);
    // The application registers the file types at start; a bare run has not done it yet.
    if (!HwFileTypes::ImageJpeg())
        HwFileTypes::Initialize();
    // Reports a failed write itself.
    HwPicture::HwSaveAsPicture(file, picture, HwFileTypes::ImageJpeg(), 100);
    return file->Exists() && file->Length() > 0 ? file : nullptr;
}

} // namespace qnPictureOpener
