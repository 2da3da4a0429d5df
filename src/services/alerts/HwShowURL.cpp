#include "services/alerts/HwSystem.h"

#include "foundation/files/HwFile.h"
#include "framework/Desktop.h"
#include "framework/Text.h"

#include <QRegularExpression>

namespace HwSystem {

namespace {
// "http:", "mailto:" and the like: a scheme of two or more letters before the colon (so that a
// drive-like "C:" is none), other than "file:".
bool IsAddress(const QString& text) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
    return scheme.match(text).hasMatch() && !framework::TextStartsWith(text, u"file:");
}
} // namespace

void HwShowURL(const QString& address) {
    if (IsAddress(address)) {
        framework::Desktop::ShowURL(address);
        return;
    }
    const framework::FolderItemPtr item = HwFile::HwGetFolderItem(address);
    if (!item) {
        framework::Desktop::ShowURL(address);
        return;
    }
    if (item->Exists())
        item->Launch();
}

} // namespace HwSystem
