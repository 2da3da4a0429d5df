// The recent-files list, its submenu and its place in the preferences.
#include "app/App.h"

#include "app/qnDocMenu.h"
#include "foundation/HwPrefsManager.h"
#include "foundation/files/HwFile.h"
#include "framework/Base64.h"
#include "framework/FileIdentity.h"
#include "framework/FolderItem.h"
#include "framework/SystemFolders.h"
#include "framework/Text.h"
#include "framework/URLEncoding.h"
#include "services/alerts/HwSystem.h"
#include "services/callbacks/HwMenuItem.h"

namespace {

// Keeps the recent documents as file URLs in _recentFiles, newest first, and changes them through
// the command words given to DoRecentMenu. The preferences hold the list in another form: Save
// turns an entry whose file exists into Base64 data relative to the desktop folder, and Load turns
// that back into a URL. The submenu is a copy that Update rebuilds, so a changed list shows only
// after it. File items carry their URL as tag, which Count and MenuItem_Action read. Prefs must
// exist before Load, Save or Append.
const QString kClear = QStringLiteral(":Clear:");

// Tells a URL from Base64 data, which has no colon, and a file item in the submenu from the
// separator and the kClear item.
bool IsURLEntry(const QString& entry) {
    return entry.contains(QStringLiteral("file://"), Qt::CaseInsensitive);
}

// The shown name of an entry: the part after its last "/", decoded.
QString EntryName(const QString& entry) {
    const qsizetype slash = entry.lastIndexOf(QLatin1Char('/'));
    return framework::DecodeURLComponent(slash < 0 ? entry : entry.mid(slash + 1));
}

} // namespace

std::shared_ptr<framework::MenuItem> App::RecentMenu() const {
    const auto file = qnDocMenu()->Child(QStringLiteral("File"));
    return file ? framework::ChildNamed(*file, QStringLiteral("File_OpenRecent")) : nullptr;
}

void App::DoRecentMenu(const QString& command, const framework::Variant& value) {
    if (framework::TextEquals(command, u"Load")) {
        QStringList list;
        const framework::FolderItemPtr desktop = framework::SpecialFolder::Desktop();
        const QString stored = Prefs->Value(QStringLiteral("recentFiles"), {}).StringValue();
        for (const QString& part : stored.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (IsURLEntry(part)) {
                list << part;
                continue;
            }
            // Line ends inside a value may have become blanks; the decoder skips both.
            const framework::FolderItemPtr item =
                desktop ? desktop->GetRelative(framework::DecodeBase64(part.toLatin1())) : nullptr;
            if (item && item->Exists())
                list << item->URLPath();
        }
        // The submenu is untouched here; App::Init sends Update once DoPrefs is done.
        _recentFiles = list;
    } else if (framework::TextEquals(command, u"Save")) {
        const framework::FolderItemPtr desktop = framework::SpecialFolder::Desktop();
        QStringList out;
        for (const QString& entry : std::as_const(_recentFiles)) {
            const framework::FolderItemPtr item = HwFile::HwGetFolderItem(entry);
            // An entry whose file is gone is left out of the stored value but stays in
            // _recentFiles.
            if (!item || !item->Exists() || !desktop)
                continue;
            out << QString::fromLatin1(framework::EncodeBase64(item->GetSaveInfo(desktop, 2), 76));
        }
        // Base64 has no comma, so the separator cannot occur inside an entry. This sets the value
        // only; DoPrefs calls Prefs->Save() afterwards, and the order matters.
        Prefs->SetValue(QStringLiteral("recentFiles"), out.join(QLatin1Char(',')));
    } else if (framework::TextEquals(command, u"Append")) {
        const QString url = value.StringValue();
        // One file is one entry, under the path it was opened or saved by last: another path to
        // it (a link, a linked folder, a hard link) leaves the list.
        const framework::FolderItemPtr file = HwFile::HwGetFolderItem(url);
        _recentFiles.removeIf([&url, &file](const QString& entry) {
            if (entry == url)
                return true;
            // When the new URL gives no file item, only an entry with the identical text is
            // removed.
            const framework::FolderItemPtr listed = file ? HwFile::HwGetFolderItem(entry) : nullptr;
            return listed && framework::IsSameFile(*listed, *file);
        });
        _recentFiles.insert(0, url);
        const int limit = Prefs->Value(QStringLiteral("System_MaxRecentItems"), 10).IntegerValue();
        // With a limit of 10, a new file on top of ten others makes eleven, and the oldest one
        // goes.
        if (_recentFiles.size() > limit)
            _recentFiles.removeLast();
        DoRecentMenu(QStringLiteral("Update"));
    } else if (framework::TextEquals(command, u"Remove")) {
        if (const qsizetype at = _recentFiles.indexOf(value.StringValue()); at >= 0) {
            _recentFiles.removeAt(at);
            DoRecentMenu(QStringLiteral("Update"));
        }
    } else if (framework::TextEquals(command, u"Update")) {
        const std::shared_ptr<framework::MenuItem> menu = RecentMenu();
        if (!menu)
            return;
        menu->RemoveAll();
        for (const QString& entry : std::as_const(_recentFiles))
            menu->Append(std::make_shared<HwMenuItem>(EntryName(entry), Listener(), entry));
        menu->Append(std::make_shared<framework::MenuItem>(QStringLiteral("-")));
        menu->Append(std::make_shared<HwMenuItem>(QStringLiteral("メニューを消去"), Listener(), kClear));
    } else if (framework::TextEquals(command, u"Count")) {
        // Counts the submenu, not the list, so Update must have run. The separator and the clear
        // item do not count: App::Init relies on a result above 0 before it takes Item(0) as a
        // file.
        int count = 0;
        if (const std::shared_ptr<framework::MenuItem> menu = RecentMenu())
            for (int i = 0; i < menu->Count(); ++i)
                if (IsURLEntry(menu->Item(i)->Tag().StringValue()))
                    ++count;
        HwSystem::HwResult = count;
    } else if (framework::TextEquals(command, u"MenuItem_Action")) {
        const auto item = value.ObjectAs<framework::MenuItem>();
        if (!item)
            return;
        // A copy of the tag, still usable after Update has emptied the submenu.
        const QString tag = item->Tag().StringValue();
        if (framework::TextEquals(tag, kClear)) {
            _recentFiles.clear();
            DoRecentMenu(QStringLiteral("Update"));
            return;
        }
        const framework::FolderItemPtr file = HwFile::HwGetFolderItem(tag);
        if (!file || !file->Exists()) {
            HwSystem::HwAlert(QStringLiteral("ファイルが見つかりません。"));
            if (const qsizetype at = _recentFiles.indexOf(tag); at >= 0)
                _recentFiles.removeAt(at);
            DoRecentMenu(QStringLiteral("Update"));
            return;
        }
        DoEvent(QStringLiteral("File_Open"), file);
    }
}
