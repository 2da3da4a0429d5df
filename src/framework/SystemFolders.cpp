/*
 * Turns a Kind into a path and the path into a FolderItem. PathOf is the one table for this, fed
 * by the XDG variables, Qt's standard locations and fixed system paths; Get and the named
 * shortcuts go through it. The paths are worked out anew on each call, so a changed environment
 * variable takes effect at once. ApplicationFolder stands apart: it looks on disk for a Resources
 * entry to choose its folder.
 */
#include "framework/SystemFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace framework::SpecialFolder {

namespace {

QString Home() {
    return QDir::homePath();
}

// $XDG_CONFIG_HOME, or ~/.config when it is unset or not absolute.
QString ConfigHome() {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.isEmpty() && QDir::isAbsolutePath(config))
        return config;
    return Home() + QStringLiteral("/.config");
}

// $XDG_DATA_HOME, or ~/.local/share.
QString DataHome() {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (!data.isEmpty() && QDir::isAbsolutePath(data))
        return data;
    return Home() + QStringLiteral("/.local/share");
}

// Qt may answer with an empty string when it can't determine the location, and the folder it names
// need not exist.
QString Standard(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location);
}

QString PathOf(Kind kind) {
    // There is no default label, so a compiler with switch warnings on can point out a Kind added
    // to the enum but not handled here.
    switch (kind) {
    case Kind::Applications:
        return DataHome() + QStringLiteral("/applications");
    case Kind::ApplicationData:
    case Kind::UserLibrary:
        return DataHome();
    case Kind::Bin:
        return QStringLiteral("/bin");
    case Kind::CurrentWorkingDirectory:
        return QDir::currentPath();
    case Kind::Desktop:
        return Standard(QStandardPaths::DesktopLocation);
    case Kind::Documents:
        return Standard(QStandardPaths::DocumentsLocation);
    case Kind::Etc:
        return QStringLiteral("/etc");
    case Kind::Fonts:
        return DataHome() + QStringLiteral("/fonts");
    case Kind::Home:
        // Home is the folder that holds the user's home, UserHome the home itself: for /home/ann
        // they give /home and /home/ann.
        return QFileInfo(Home()).path();
    case Kind::InternetCache:
        // The generic cache is the one shared by all programs, without a subfolder named after
        // this application.
        return Standard(QStandardPaths::GenericCacheLocation);
    case Kind::Library:
    case Kind::SharedApplicationData:
        return QStringLiteral("/usr/share");
    case Kind::Mount:
        return QStringLiteral("/mnt");
    case Kind::Music:
        return Standard(QStandardPaths::MusicLocation);
    case Kind::Pictures:
        return Standard(QStandardPaths::PicturesLocation);
    case Kind::Preferences:
        // PreferencesPath holds the folder's name, so the string and the FolderItem from
        // Preferences can't drift apart.
        return PreferencesPath();
    case Kind::SBin:
        return QStringLiteral("/sbin");
    case Kind::SharedApplications:
        return QStringLiteral("/usr/share/applications");
    case Kind::SharedPreferences:
        return QStringLiteral("/etc/xdg");
    case Kind::SharedStartupItems:
        return QStringLiteral("/etc/xdg/autostart");
    case Kind::StartupItems:
        return ConfigHome() + QStringLiteral("/autostart");
    case Kind::Templates:
        return Home() + QStringLiteral("/Templates");
    case Kind::Temporary:
        return QDir::tempPath();
    case Kind::Trash:
        return DataHome() + QStringLiteral("/Trash");
    case Kind::UserBin:
        return QStringLiteral("/usr/bin");
    case Kind::UserHome:
        return Home();
    case Kind::UserSBin:
        return QStringLiteral("/usr/sbin");
    case Kind::Var:
        return QStringLiteral("/var");
    case Kind::VarLog:
        return QStringLiteral("/var/log");
    case Kind::AppleMenu:
    case Kind::Cookies:
    case Kind::Extensions:
    case Kind::Favorites:
    case Kind::History:
    case Kind::NetworkPlaces:
    case Kind::Printers:
    case Kind::RecentItems:
    case Kind::SendTo:
    case Kind::SharedDesktop:
    case Kind::SharedDocuments:
    case Kind::SharedFavorites:
    case Kind::SharedTemplates:
    case Kind::System:
    case Kind::Windows:
        break;
    }
    // The empty path stands for "no such folder" and is handed on by Get as it is.
    return {};
}

} // namespace

FolderItemPtr Get(Kind kind) {
    return FolderItem::FromNativePath(PathOf(kind));
}

QString PreferencesPath() {
    return ConfigHome() + QStringLiteral("/Quorlane");
}

FolderItemPtr Preferences() {
    return Get(Kind::Preferences);
}

FolderItemPtr Desktop() {
    return Get(Kind::Desktop);
}

FolderItemPtr Temporary() {
    return Get(Kind::Temporary);
}

FolderItemPtr ApplicationFolder() {
    // The override wins without a look at the disk, so it may name a folder that has no Resources.
    // A relative value is resolved against the current directory.
    const QString override = qEnvironmentVariable("QUORLANE_APP_DIR");
    if (!override.isEmpty())
        return FolderItem::FromNativePath(QDir(override).absolutePath());
    // An installed program finds its Resources in its data folder (share/quorlane beside the
    // bin folder) rather than beside itself.
    const QDir executable(QCoreApplication::applicationDirPath());
    if (!executable.exists(QStringLiteral("Resources"))) {
        // The macro must expand to a string literal. A relative path in it starts at the
        // executable's folder: from /usr/bin, ../share/quorlane gives /usr/bin/../share/quorlane,
        // which cleanPath shortens to /usr/share/quorlane.
        const QDir installed(executable.absoluteFilePath(QStringLiteral(QUORLANE_DATA_FROM_PROGRAM)));
        if (installed.exists(QStringLiteral("Resources")))
            return FolderItem::FromNativePath(QDir::cleanPath(installed.absolutePath()));
    }
    // Reached when Resources lies beside the executable, and also when neither place has it;
    // callers can't tell the two apart from the result.
    return FolderItem::FromNativePath(executable.absolutePath());
}

QString StartupVolumeName() {
    return {};
}

} // namespace framework::SpecialFolder
