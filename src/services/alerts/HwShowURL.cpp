#include "services/alerts/HwSystem.h"

#include "foundation/files/HwFile.h"
#include "framework/Desktop.h"
#include "framework/NativeNames.h"
#include "framework/Text.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace HwSystem {

namespace {

// "http:", "mailto:" and the like: a scheme of two or more letters before the colon (so that a
// drive-like "C:" is none), other than "file:".
bool IsAddress(const QString& text) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
    return scheme.match(text).hasMatch() && !framework::TextStartsWith(text, u"file:");
}

// An absolute path names what the system finds for it: QFileInfo's absolute path would take ".."
// away as text, whatever the folder before it is.
QUrl ExistingFile(const QString& path) {
    const QString clean = framework::CleanPath(path);
    return framework::StatusOf(clean) ? QUrl::fromLocalFile(clean) : QUrl();
}

// What the desktop is handed for a text, so that what is checked is what opens: an address,
// an existing local item, or nothing.
QUrl TargetOf(const QString& text) {
    if (IsAddress(text))
        return QUrl(text, QUrl::TolerantMode);
    if (const framework::FolderItemPtr item = HwFile::HwGetFolderItem(text))
        return item->Exists() ? QUrl::fromLocalFile(item->NativePath()) : QUrl();
    // No item beside the application. The desktop would still take an absolute path or a
    // "file:" address for the file it names, and a relative path for one in the working folder,
    // which the document never meant.
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isLocalFile())
        return ExistingFile(url.toLocalFile());
    if (url.scheme().isEmpty())
        return QDir::isAbsolutePath(text) ? ExistingFile(text) : QUrl();
    return url;
}

// What the question names: a file by its full path, an address as the document wrote it.
QString Named(const QString& address, const QUrl& target) {
    if (target.isLocalFile())
        return target.toLocalFile();
    return address.size() > 200 ? address.left(200) + QStringLiteral("...") : address;
}

} // namespace

void HwShowURL(const QString& address) {
    const QUrl target = TargetOf(address);
    if (target.isEmpty() || !target.isValid())
        return;
    if (HwRunsCode(target) && !HwConfirmRunningCode()(Named(address, target)))
        return;
    if (target.isLocalFile())
        framework::Desktop::Launch(target.toLocalFile());
    else
        framework::Desktop::ShowURL(address);
}

} // namespace HwSystem
