/*
 * Loads pictures, slice pictures and box styles on first request and hands out the same shared
 * object afterwards. All kinds share one list keyed by path, with a hash in front that remembers
 * each found path's index in it. New entries go to the end of the list, which keeps the remembered
 * indices valid. Box styles must also pass a check that their file really lies in the
 * application's Resources folder before they are loaded.
 */
#include "resources/qnResManager.h"

#include "foundation/files/HwFile.h"
#include "foundation/keyarray/HwKeyArrayAsObject.h"
#include "framework/FolderItem.h"
#include "framework/SystemFolders.h"
#include "framework/Text.h"
#include "framework/URLEncoding.h"
#include "resources/qnBoxStyle.h"
#include "sprites/HwPictureFiles.h"
#include "sprites/HwSlicePicture.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <optional>

namespace qnResManager {

namespace {

// The cached objects by path, in the order of first use.
std::shared_ptr<HwKeyArrayAsObject>& Data() {
    static auto data = std::make_shared<HwKeyArrayAsObject>();
    return data;
}

// The paths found before, exactly as asked, with their entry. Every tessel asks for the same
// few paths; the list only grows (until Init starts a new one), so a path's first entry stays.
QHash<QString, int>& Found() {
    static QHash<QString, int> found;
    return found;
}

// The entry of the path, when it has one.
std::optional<framework::ObjectPtr> Find(const QString& path) {
    // An empty optional means the path has no entry, while an entry holding a null object still
    // counts as found, so callers do not load it again.
    if (const auto found = Found().constFind(path); found != Found().constEnd())
        return Data()->ValueAt(*found);
    const int index = Data()->KeyPos(path);
    if (index < 0)
        return std::nullopt;
    Found().insert(path, index);
    return Data()->ValueAt(index);
}

bool IsPlainRelativePath(const QString& path) {
    if (path.isEmpty() || framework::TextContains(path, u":") ||
        framework::TextContains(path, u"%SystemVolume%"))
        return false;
    const QStringList components = path.split(QLatin1Char('/'));
    if (!framework::TextEquals(framework::DecodeURLComponent(components.first()), u"Resources"))
        return false;
    for (const QString& component : components) {
        const QString decoded = framework::DecodeURLComponent(component);
        // Checked after decoding, so that an escaped form is judged like the plain one:
        // "Resources/%2E%2E/x" fails as "..", and "Resources//x" fails for its empty component.
        if (decoded.isEmpty() || decoded == u".." || decoded.startsWith(u'@') || decoded.contains(u'/') ||
            decoded.contains(u'\\'))
            return false;
    }
    return true;
}

bool LiesInside(const QString& filePath, const QString& folderPath) {
    // Canonical paths have symbolic links resolved and are empty for files that do not exist. The
    // slash added to the folder keeps "/app/Resources2/x" from matching "/app/Resources".
    const QString file = QFileInfo(filePath).canonicalFilePath();
    const QString folder = QFileInfo(folderPath).canonicalFilePath();
    return !file.isEmpty() && !folder.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

} // namespace

void Init() {
    Data() = std::make_shared<HwKeyArrayAsObject>();
    // The indices belong to the old list, so they must go with it.
    Found().clear();
}

framework::PicturePtr GetPicture(const QString& path) {
    if (const auto cached = Find(path))
        return std::dynamic_pointer_cast<framework::Picture>(*cached);
    const framework::FolderItemPtr file = HwFile::HwGetFolderItem(path);
    if (!file)
        return nullptr;
    framework::PicturePtr picture = HwPicture::HwOpenAsPicture(file);
    Data()->Insert(Data()->Count(), path, picture);
    return picture;
}

std::shared_ptr<HwSlicePicture> GetSlicePicture(const QString& path) {
    if (const auto cached = Find(path))
        return std::dynamic_pointer_cast<HwSlicePicture>(*cached);
    auto slice = std::make_shared<HwSlicePicture>(path, nullptr);
    Data()->Insert(Data()->Count(), path, slice);
    return slice;
}

framework::FolderItemPtr ResourceFileInside(const QString& path) {
    if (!IsPlainRelativePath(path))
        return nullptr;
    const framework::FolderItemPtr file = HwFile::HwGetFolderItem(path);
    const framework::FolderItemPtr application = framework::SpecialFolder::ApplicationFolder();
    if (!file || !application || !file->Exists())
        return nullptr;
    if (!LiesInside(file->NativePath(),
                    QDir(application->NativePath()).filePath(QStringLiteral("Resources"))))
        return nullptr;
    return file;
}

std::shared_ptr<qnBoxStyle> GetBoxStyle(const QString& path) {
    if (const auto cached = Find(path))
        return std::dynamic_pointer_cast<qnBoxStyle>(*cached);
    // A refusal is not cached, so the path is checked again on the next request; a style already
    // cached is returned above without a new check.
    if (!ResourceFileInside(path))
        return nullptr;
    auto style = std::make_shared<qnBoxStyle>(path);
    Data()->Insert(Data()->Count(), path, style);
    return style;
}

} // namespace qnResManager
