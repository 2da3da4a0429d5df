/*
 * Turns paths that begin with "@" and a folder name into folder items. The name is looked up in a
 * fixed table, the folder found is turned into a URL ending in "/", and the remaining path is
 * appended to it. The result goes to HwFile::HwGetFolderItem, which also receives every path
 * without "@".
 */
#include "foundation/files/HwFolderItem2.h"

#include "foundation/files/HwFile.h"
#include "framework/Exceptions.h"
#include "framework/SystemFolders.h"
#include "framework/Text.h"

#include <optional>

namespace HwFolderItem2 {

namespace {

using Kind = framework::SpecialFolder::Kind;

// An entry without a kind gives the same nil as a name missing from the table; it only records
// that the name is known.
struct NamedFolder {
    const char16_t* name;
    std::optional<Kind> kind; // none: the name is known but stands for no folder
};

// The names in the order they are tested.
constexpr NamedFolder kSpecialFolders[] = {
    {u"AppleMenu", Kind::AppleMenu},
    {u"Applications", Kind::Applications},
    {u"ApplicationData", Kind::ApplicationData},
    {u"Bin", Kind::Bin},
    {u"ControlPanels", std::nullopt},
    {u"Cookies", Kind::Cookies},
    {u"CurrentWorkingDirectory", Kind::CurrentWorkingDirectory},
    {u"Desktop", Kind::Desktop},
    {u"Documents", Kind::Documents},
    {u"Etc", Kind::Etc},
    {u"Extensions", Kind::Extensions},
    {u"Favorites", Kind::Favorites},
    {u"Fonts", Kind::Fonts},
    {u"History", Kind::History},
    {u"Home", Kind::Home},
    {u"InternetCache", Kind::InternetCache},
    {u"Library", Kind::Library},
    {u"Mount", Kind::Mount},
    {u"Music", Kind::Music},
    {u"NetworkPlaces", Kind::NetworkPlaces},
    {u"Pictures", Kind::Pictures},
    {u"Preferences", Kind::Preferences},
    {u"Printers", Kind::Printers},
    {u"RecentItems", Kind::RecentItems},
    {u"SBin", Kind::SBin},
    {u"SendTo", Kind::SendTo},
    {u"SharedApplicationData", Kind::SharedApplicationData},
    {u"SharedApplications", Kind::SharedApplications},
    {u"SharedDesktop", Kind::SharedDesktop},
    {u"SharedDocuments", Kind::SharedDocuments},
    {u"SharedFavorites", Kind::SharedFavorites},
    {u"SharedPreferences", Kind::SharedPreferences},
    {u"SharedStartupItems", Kind::SharedStartupItems},
    {u"SharedTemplates", Kind::SharedTemplates},
    {u"ShutdownItems", std::nullopt},
    {u"StartupItems", Kind::StartupItems},
    {u"System", Kind::System},
    {u"Templates", Kind::Templates},
    {u"Temporary", Kind::Temporary},
    {u"Trash", Kind::Trash},
    {u"UserBin", Kind::UserBin},
    {u"UserHome", Kind::UserHome},
    {u"UserLibrary", Kind::UserLibrary},
    {u"UserSBin", Kind::UserSBin},
    {u"Var", Kind::Var},
    {u"VarLog", Kind::VarLog},
    {u"Windows", Kind::Windows},
};

} // namespace

framework::FolderItemPtr HwGetFolderItem2(const QString& path) {
    if (!path.startsWith(QLatin1Char('@')))
        return HwFile::HwGetFolderItem(path);
    // For "@Desktop/notes.txt" the slash is at 8, so the name is the 7 characters from position 1,
    // and the rest starts at 9. For "@Desktop" there is no slash, and the length of -1 makes mid
    // take everything after the "@".
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    const QString name = path.mid(1, slash < 0 ? -1 : slash - 1);
    const framework::FolderItemPtr folder = HwSpecialFolder(name);
    // An existing folder is required before its URL is built; a missing file below it is left to
    // HwGetFolderItem.
    if (!folder || !folder->Exists())
        return nullptr;
    const QString rest = slash < 0 ? QString() : path.mid(slash + 1);
    // The slash after the folder comes from HwURLPath, since the rest was cut behind its own. With
    // an empty rest this asks for the folder itself.
    return HwFile::HwGetFolderItem(HwURLPath(folder) + rest);
}

// Whole names are compared, so "Library" does not match "UserLibrary", and the order of the table
// does not affect the answer.
framework::FolderItemPtr HwSpecialFolder(const QString& name) {
    for (const NamedFolder& entry : kSpecialFolders) {
        if (!framework::TextEquals(name, entry.name))
            continue;
        // The kind must be tested before it is read: "ControlPanels" and "ShutdownItems" have
        // none.
        return entry.kind ? framework::SpecialFolder::Get(*entry.kind) : nullptr;
    }
    return nullptr;
}

QString HwURLPath(const framework::FolderItemPtr& item) {
    // CheckNotNil hands the pointer back, so a nil item raises here, before the item is used again
    // below.
    QString url = framework::CheckNotNil(item, "FolderItem")->URLPath();
    // Adds the slash only where it is lacking, so that a name can be appended directly and no "//"
    // arises.
    if (item->Directory() && !url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}

} // namespace HwFolderItem2
