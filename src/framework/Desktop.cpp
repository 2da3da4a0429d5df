/*
 * Turns an address or a path into a URL for the desktop to open, and answers false for input that
 * yields none.
 */
#include "framework/Desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace framework {

bool Desktop::ShowURL(const QString& address) {
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

bool Desktop::Launch(const QString& path) {
    if (path.isEmpty())
        return false;
    // Built as a file URL, so characters like # stay part of the name.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace framework
