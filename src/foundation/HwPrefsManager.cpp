/*
 * Loads, looks up and saves preferences, with an INI file as the fallback. Load has to run first,
 * since it makes the dictionary that Value, SetValue and Save check for. It reads the XML through
 * LoadPreferencesFile, which turns to LoadReadableSettings when parsing fails. SetValue changes
 * the dictionary alone; the file changes when Save writes the whole dictionary out.
 */
#include "foundation/HwPrefsManager.h"

#include "foundation/HwPrefsSalvage.h"
#include "foundation/files/HwFile.h"
#include "framework/Exceptions.h"
#include "framework/Text.h"
#include "framework/XmlDocument.h"

#include <exception>

namespace {

// What the program itself writes: one element "Preferences" and nothing beside it.
bool IsPreferencesDocument(const framework::XmlDocument& document) {
    if (document.ChildCount() != 1)
        return false;
    const framework::XmlNodePtr top = document.Child(0);
    return top->Type() == framework::XmlNodeType::Element &&
           framework::TextEquals(top->Name(), u"Preferences");
}

} // namespace

HwPrefsManager::HwPrefsManager(framework::FolderItemPtr prefFile, framework::FolderItemPtr iniFile)
    : _prefFile(std::move(prefFile)), _iniFile(std::move(iniFile)) {}

void HwPrefsManager::Load() {
    // A second Load starts from an empty dictionary too, so values set since the last Save are
    // dropped, and whoever kept the former prefs pointer still holds the old object.
    prefs = std::make_shared<HwDictionary>();
    // A damaged preferences file must not cost the program its defaults, nor the settings
    // that can still be read from it.
    std::exception_ptr failure;
    try {
        LoadPreferencesFile();
    } catch (const framework::RuntimeException&) {
        failure = std::current_exception();
    }
    if (_iniFile)
        ini = std::make_shared<HwINIObject>(framework::Variant(_iniFile));
    // Raised last so that a caller who catches it finds prefs, and ini when a defaults file was
    // given, ready for Value and SetValue.
    if (failure)
        std::rethrow_exception(failure);
}

void HwPrefsManager::LoadPreferencesFile() {
    if (!_prefFile || !_prefFile->Exists())
        return;
    if (_prefFile->Directory())
        throw framework::IOException(QStringLiteral("%1 is a folder").arg(_prefFile->NativePath()));
    const QString text = HwFile::HwOpenAsText(_prefFile);
    framework::XmlDocumentPtr document;
    try {
        document = framework::XmlDocument::Create(text);
    } catch (const framework::XmlException&) {
        // The salvage fills prefs before the parse error travels on to Load, which keeps it until
        // the defaults are read.
        LoadReadableSettings(text);
        throw;
    }
    if (document->ChildCount() == 1)
        prefs->XmlLoad(document->Child(0));
    // Well-formed XML of another kind (a web page, another program's settings) is read as
    // above all the same, but reported like a damaged file, so that it is set aside before
    // the next save writes the preferences over it.
    if (!IsPreferencesDocument(*document))
        throw framework::XmlException(
            QStringLiteral("%1 holds no preferences: its XML is of another kind")
                .arg(_prefFile->NativePath()),
            framework::UserReason{QStringLiteral("環境設定のファイルではなく、別の種類の XML です。")});
}

void HwPrefsManager::LoadReadableSettings(const QString& text) {
    const QString readable = HwReadableSettings(text);
    if (readable.isEmpty())
        return;
    try {
        const framework::XmlDocumentPtr document = framework::XmlDocument::Create(readable);
        if (document->ChildCount() == 1)
            prefs->XmlLoad(document->Child(0));
    } catch (const framework::RuntimeException&) {
        // The loading may have stored some entries before it failed; a new dictionary discards
        // them, so the salvage leaves either a completed load or nothing.
        prefs = std::make_shared<HwDictionary>();
    }
}

framework::Variant HwPrefsManager::Value(const QString& key, const framework::Variant& def) const {
    framework::CheckNotNil(prefs, "preferences (Load has not run)");
    framework::Variant value;
    // KeyPos tells a missing key from one stored with nil. Only a missing key goes on to the INI
    // file: with nil stored, 5 in the INI file and 1 as def, the result is 1.
    if (prefs->KeyPos(key) >= 0)
        value = prefs->Value(key);
    else if (ini)
        value = ini->Read2(key, framework::Variant());
    return value.IsNil() ? def : value;
}

void HwPrefsManager::SetValue(const QString& key, const framework::Variant& value) {
    framework::CheckNotNil(prefs, "preferences (Load has not run)");
    prefs->Value(key, value);
}

framework::Variant HwPrefsManager::Operator_Lookup(const QString& name) const {
    return Value(name, framework::Variant());
}

void HwPrefsManager::Operator_Lookup(const QString& name, const framework::Variant& value) {
    SetValue(name, value);
}

void HwPrefsManager::Save() {
    framework::CheckNotNil(prefs, "preferences (Load has not run)");
    // Load takes a nil file to mean that nothing is stored yet, but Save has nowhere to write
    // without one.
    framework::CheckNotNil(_prefFile, "preferences file");
    const framework::XmlDocumentPtr document = framework::XmlDocument::Create();
    const framework::XmlNodePtr element = document->CreateElement(QStringLiteral("Preferences"));
    document->AppendChild(element);
    prefs->XmlSave(element);
    HwFile::HwSaveAsText(_prefFile, document->ToString(), QString(), QString());
}
