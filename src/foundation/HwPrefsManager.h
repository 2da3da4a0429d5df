#pragma once

#include "foundation/HwDictionary.h"
#include "foundation/HwINIObject.h"
#include "framework/FolderItem.h"
#include "framework/Object.h"
#include "framework/Variant.h"

#include <memory>

// The user's preferences: values by full key (section, "_", key) kept in an XML file, over
// read-only defaults of the same keys in an INI file. A lookup takes the stored value, then
// the defaults file's, then the caller's default.
class HwPrefsManager : public framework::Object {
public:
    // Nothing is read until Load. The defaults file may be nil.
    HwPrefsManager(framework::FolderItemPtr prefFile, framework::FolderItemPtr iniFile);
    QString ClassName() const override { return QStringLiteral("HwPrefsManager"); }

    // Reads the preferences file (when it exists) into a new dictionary, then the defaults.
    // From a preferences file that is not well-formed the dictionary gets the settings that
    // can still be read (HwReadableSettings); one that cannot be read leaves it empty. The
    // defaults are read all the same and the failure is raised afterwards. A well-formed file
    // that is not one element "Preferences" alone is read as it stands and raises too: it is
    // no file of ours, and its caller keeps it from being overwritten.
    void Load();

    // Both raise NilObjectException before Load. The assignment is SetValue, since a getter
    // and a setter of the same name and arguments could not be told apart.
    framework::Variant Value(const QString& key, const framework::Variant& def) const;
    // The first entry with that key gets the value, or a new entry is appended.
    void SetValue(const QString& key, const framework::Variant& value);
    // The framework's member access by name: Value with a nil default, and the assignment.
    framework::Variant Operator_Lookup(const QString& name) const;
    void Operator_Lookup(const QString& name, const framework::Variant& value);

    // Writes the preferences as the element "Preferences" of an XML document; the previous
    // file stays whole when that fails (IOException).
    void Save();

    HwDictionaryPtr prefs;
    std::shared_ptr<HwINIObject> ini;

private:
    void LoadPreferencesFile();
    void LoadReadableSettings(const QString& text);

    framework::FolderItemPtr _prefFile;
    framework::FolderItemPtr _iniFile;
};
