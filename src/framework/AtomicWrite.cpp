#include "framework/AtomicWrite.h"

#include "framework/Exceptions.h"
#include "framework/SystemFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace framework {

namespace {

bool IsInPreferencesFolder(const QFileInfo& target) {
    const QString preferences = SpecialFolder::PreferencesPath();
    return !preferences.isEmpty() && QDir::cleanPath(target.absolutePath()) == QDir::cleanPath(preferences);
}

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw IOException(QStringLiteral("Cannot write %1: %2").arg(path, reason));
}

} // namespace

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    if (target.isDir())
        Fail(path, QStringLiteral("it is a folder"));
    if (IsInPreferencesFolder(target))
        QDir().mkpath(target.absolutePath());

    QSaveFile file(path);
    // Never fall back to writing the target in place: that is what could destroy it.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        Fail(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        Fail(path, reason);
    }
    if (!file.commit())
        Fail(path, file.errorString());
}

} // namespace framework
