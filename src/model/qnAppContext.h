#pragma once

#include "framework/Variant.h"
#include "framework/XmlNode.h"

#include <QString>
#include <memory>

class HwDictionary;
class HwImageCache;
class qnNode;
namespace framework {
class FolderItem;
} // namespace framework

// What the map layers ask of the application: preferences, the default styles, the save base,
// debug mode, the shared dictionary and picture cache, and the few application commands they
// start. The application object fills it and installs itself as the context; until it does,
// this plain object answers with the defaults and does nothing.
class qnAppContext {
public:
    virtual ~qnAppContext() = default;

    // The application's context, or the plain one while none is installed.
    static qnAppContext& Instance();
    // Installs the function that answers the application's context.
    static void SetProvider(qnAppContext& (*provider)());

    // The preference, else the defaults file's entry, else def.
    virtual framework::Variant PrefValue(const QString& key, const framework::Variant& def = {});
    virtual void SetPrefValue(const QString& key, const framework::Variant& value);
    // Whether connecting lines and line boxes get a drop shadow ("System_IsUseShadow").
    static bool IsUseShadow();

    // "GetDefault" (tessel), "SetDefault" (tessel, element or nil), "IsResetable" (tessel).
    virtual framework::Variant DoStyles(const QString& command, const framework::Variant& tessel,
                                        const framework::Variant& element);
    // The default style element in force for the tessel's level; nil when its level has none.
    virtual framework::XmlNodePtr DefaultStyle(const qnNode& tessel);

    // Asks the user where a missing picture file is; nil when the user cancels.
    virtual std::shared_ptr<framework::FolderItem> GetMissingFile(const QString& url);

    // The application command dispatcher ("File_Open", "Revert", "CancelClose.Canceled" ...).
    virtual void DoEvent(const QString& command, const framework::Variant& a1 = {},
                         const framework::Variant& a2 = {}, const framework::Variant& a3 = {});
    // The recent-files list and its submenu ("Append" ...).
    virtual void DoRecentMenu(const QString& command, const framework::Variant& value = {});
    // The floating edit window: "Open", "Close", "Finish".
    virtual void DoEditWin(const QString& command);
    // The resource name in the user's words.
    virtual QString DoTransrate(const QString& text);

    // The document file while a document is written or read, against which stored file
    // references are made relative; nil at all other times.
    std::shared_ptr<framework::FolderItem> saveInfoBase;
    // Whether the program started in debug mode ("DEBUGQL" beside the application).
    bool isDebugMode = false;
    // The shared dictionary; nil until start-up has run (the start-up marker).
    std::shared_ptr<HwDictionary> xp;
    // The cache of small menu pictures.
    std::shared_ptr<HwImageCache> ImgCache;
};
