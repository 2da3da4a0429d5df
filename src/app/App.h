#pragma once

#include "framework/Variant.h"
#include "framework/XmlNode.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

class HwPrefsManager;
class qnNode;
namespace framework {
class FolderItem;
}

// The single application object: owner of the preferences and of the default tessel styles of
// each level. Reached from everywhere through Instance().
class App {
public:
    static App& Instance();

    // The user's preferences over the defaults of "Resources/System/System.ini".
    std::shared_ptr<HwPrefsManager> Prefs;

    // Makes Prefs over the preferences file and the defaults file and loads it.
    void DoPrefs(const QString& command, const framework::Variant& arg = {});
    // The preference, else the defaults file's entry, else def; reads the preferences first
    // when they have not been read yet.
    framework::Variant PrefValue(const QString& key, const framework::Variant& def = {});
    void SetPrefValue(const QString& key, const framework::Variant& value);
    // Whether connecting lines and line boxes get a drop shadow ("System_IsUseShadow").
    static bool IsUseShadow();

    // The document file while a document is written or read, against which stored file
    // references are made relative; nil at all other times.
    std::shared_ptr<framework::FolderItem> saveInfoBase;
    // Asks the user where a missing picture file is, once per reference and run; nil when the
    // user cancels.
    std::shared_ptr<framework::FolderItem> GetMissingFile(const QString& url);
    // Answers in place of the open dialog of GetMissingFile when set (tests).
    std::function<std::shared_ptr<framework::FolderItem>(const QString&)> missingFileChooser;

    // The default styles by level: "GetDefault" (tessel) answers the style element in force for
    // the tessel's lastLevel, nil below 0; "SetDefault" (tessel, element or nil) records or
    // drops the level's user default; "IsResetable" (tessel) answers whether the level has one.
    framework::Variant DoStyles(const QString& command, const framework::Variant& tessel,
                                const framework::Variant& element);
    // "GetDefault" for a tessel, as an element; nil when its level has no default.
    framework::XmlNodePtr DefaultStyle(const qnNode& tessel);

    // Forgets the style tables, so that the next call builds them from the preferences as they
    // stand, as a new run would.
    void ResetStyleTables();

private:
    App() = default;
    void BuildStyleTables();

    static constexpr int kLevels = 5;
    // The built-in default of each level and the default in force (the user's, or the very
    // same element as the built-in one).
    std::array<framework::XmlNodePtr, kLevels> xNdDefaultsINI;
    std::array<framework::XmlNodePtr, kLevels> xNdDefaults;
};
