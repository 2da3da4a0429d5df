#include "services/alerts/HwSystem.h"

#include "framework/FileRead.h"
#include "framework/Text.h"
#include "services/alerts/HwWindow.h"

#include <QFileInfo>
#include <QUrl>

namespace HwSystem {

namespace {

// Addresses that are a program for the browser rather than a place.
bool IsScriptScheme(const QString& scheme) {
    for (const char16_t* script : {u"javascript", u"vbscript", u"data"}) {
        if (framework::TextEquals(scheme, script))
            return true;
    }
    return false;
}

// Names whose handler on a desktop runs them: launchers, Windows programs (under Wine), Java
// archives.
bool HasLauncherSuffix(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    for (const char16_t* launcher : {u"desktop", u"kdelnk", u"exe", u"msi", u"bat", u"cmd", u"com", u"jar"}) {
        if (framework::TextEquals(suffix, launcher))
            return true;
    }
    return false;
}

// A launcher under any name: the desktop recognises it by the lines it starts with. Only a
// regular file is read: a FIFO would wait for a writer for ever.
bool StartsLikeLauncher(const QString& path) {
    const std::unique_ptr<QFile> file = framework::OpenRegularFile(path);
    if (!file)
        return false;
    const QByteArray head = file->read(64);
    return head.left(47).contains("[Desktop Entry]") || head.startsWith("[Desktop Action") ||
           head.startsWith("[KDE Desktop Entry]") || head.startsWith("# Config File") ||
           head.startsWith("# KDE Config File");
}

} // namespace

bool HwRunsCode(const QUrl& target) {
    if (!target.isLocalFile())
        return IsScriptScheme(target.scheme());
    const QFileInfo item(target.toLocalFile());
    // A folder opens in the file manager.
    if (item.isDir() || !item.exists())
        return false;
    // A symbolic link is judged by its own name and by what it leads to.
    const QString resolved = item.canonicalFilePath();
    return item.isExecutable() || HasLauncherSuffix(item.fileName()) || HasLauncherSuffix(resolved) ||
           StartsLikeLauncher(resolved);
}

std::function<bool(const QString& what)>& HwConfirmRunningCode() {
    static std::function<bool(const QString&)> confirm = [](const QString& what) {
        const QString answer = HwWindow::HwDialog(
            nullptr, QStringLiteral("これを開くとプログラムが実行されるおそれがあります。開きますか？"), what,
            QStringLiteral("開く"), QStringLiteral("キャンセル"), QString(), 0, 1);
        return answer == QStringLiteral("開く");
    };
    return confirm;
}

} // namespace HwSystem
