#pragma once

#include "framework/FolderItem.h"

namespace framework::SpecialFolder {

// The special folders the program can name. Each maps to a folder of a Linux desktop, or
// to none where Linux has no such thing (AppleMenu, Extensions, Cookies ...).
enum class Kind {
    AppleMenu,
    Applications,
    ApplicationData,
    Bin,
    Cookies,
    CurrentWorkingDirectory,
    Desktop,
    Documents,
    Etc,
    Extensions,
    Favorites,
    Fonts,
    History,
    Home,
    InternetCache,
    Library,
    Mount,
    Music,
    NetworkPlaces,
    Pictures,
    Preferences,
    Printers,
    RecentItems,
    SBin,
    SendTo,
    SharedApplicationData,
    SharedApplications,
    SharedDesktop,
    SharedDocuments,
    SharedFavorites,
    SharedPreferences,
    SharedStartupItems,
    SharedTemplates,
    StartupItems,
    System,
    Templates,
    Temporary,
    Trash,
    UserBin,
    UserHome,
    UserLibrary,
    UserSBin,
    Var,
    VarLog,
    Windows,
};

// The folder of that kind, whether it exists or not; nil for a kind without a Linux folder.
FolderItemPtr Get(Kind kind);

// The program's own preferences folder, $XDG_CONFIG_HOME/Quorlane (~/.config/Quorlane). It is
// created when the first file is written into it.
FolderItemPtr Preferences();
QString PreferencesPath();

FolderItemPtr Desktop();
FolderItemPtr Temporary();

// The folder that holds the application's Resources: QUORLANE_APP_DIR when set, else the
// executable's, or the installed data folder when the executable has no Resources beside it.
FolderItemPtr ApplicationFolder();

// The name of the start-up volume. Linux has one root, which file URLs name with an empty
// host, so the name is empty.
QString StartupVolumeName();

} // namespace framework::SpecialFolder
