/*
 * Keeps the default tessel style of each level in two parallel tables, one for the built-in styles
 * and one for the styles in force, and fills both from the preferences on first use. DoStyles and
 * DefaultStyle read the tables, and a change made through DoStyles goes to the preferences as well
 * as to the table. PrefValue and SetPrefValue load the preferences on demand, so no caller has to
 * do it first. The rest connects the map layers to the application object and asks for picture
 * files that are missing.
 */
#include "app/App.h"

#include "dialogs/qnEditWindow.h"
#include "dialogs/qnFontPanel.h"
#include "elements/qnElementGroup.h"

#include "foundation/HwDictionary.h"
#include "foundation/files/HwURL.h"
#include "framework/FolderItem.h"

#include "framework/FileChooser.h"
#include "sprites/HwPictureFiles.h"

#include <map>

#include "foundation/HwPrefsManager.h"
#include "foundation/files/HwFile.h"
#include "framework/Base64.h"
#include "framework/Exceptions.h"
#include "framework/SystemFolders.h"
#include "framework/Text.h"
#include "framework/XmlDocument.h"
#include "model/qnNode.h"

#include <utility>

namespace {

QString DefaultKey(int level) {
    return QStringLiteral("DefaultStyles_Level%1").arg(level);
}

// Level 2 gives "UserStyle_level2", with a small l where DefaultKey has a capital one. Styles
// already saved are found only under this exact spelling.
QString UserKey(int level) {
    return QStringLiteral("UserStyle_level%1").arg(level);
}

// A level's built-in style element from "boxStyle|lineSize|lineColor|textFont|textSize|textColor".
framework::XmlNodePtr BuiltInStyle(const QString& value) {
    const framework::XmlDocumentPtr document = framework::XmlDocument::Create();
    const framework::XmlNodePtr element =
        document->AppendChild(document->CreateElement(QStringLiteral("outline")));
    const QStringList fields = value.split(QLatin1Char('|'));
    // An empty preference splits into one empty field and ends here. The element comes back
    // without attributes but not null, which matters because a null entry 0 means that the tables
    // are not built.
    if (fields.size() < 6)
        return element;
    static const char16_t* const names[] = {u"boxStyle", u"lineSize", u"lineColor",
                                            u"textFont", u"textSize", u"textColor"};
    for (int i = 0; i < 6; ++i)
        element->SetAttribute(QString::fromUtf16(names[i]), fields[i]);
    return element;
}

// The first element of the stored Base64 text, or nil when it holds no well-formed element.
framework::XmlNodePtr UserStyle(const QString& base64) {
    if (base64.isEmpty())
        return nullptr;
    // Text that cannot be decoded or parsed counts as no user style, so the level falls back to
    // its built-in one.
    try {
        const QString xml = QString::fromUtf8(framework::DecodeBase64(base64.toLatin1()));
        const framework::XmlDocumentPtr document = framework::XmlDocument::Create(xml);
        for (int i = 0; i < document->ChildCount(); ++i) {
            if (document->Child(i)->Type() == framework::XmlNodeType::Element)
                return document->Child(i);
        }
    } catch (const framework::RuntimeException&) {
    }
    return nullptr;
}

// The -1 for a variant without a tessel fails the callers' range check, just as a level that is
// too high does.
int LevelOf(const framework::Variant& tessel) {
    const auto node = tessel.ObjectAs<qnNode>();
    return node ? node->lastLevel : -1;
}

} // namespace

App& App::Instance() {
    static App app;
    return app;
}

void App::InstallMapParts() {
    qnElementGroup::InstallFactory();
    // The map layers reach the application through its context, and the canvas its shell
    // through the same object; it is made on the first call, as App::Instance() makes it.
    qnAppContext::SetProvider([]() -> qnAppContext& { return App::Instance(); });
}

qnTesselEditor* App::EditWindow() {
    return EditWin.get();
}

QString App::ChooseFont(framework::Window* window) {
    return qnFontPanel::Choose(window);
}

framework::Variant App::PrefValue(const QString& key, const framework::Variant& def) {
    if (!Prefs)
        DoPrefs(QStringLiteral("Init"));
    return std::as_const(*Prefs).Value(key, def);
}

void App::SetPrefValue(const QString& key, const framework::Variant& value) {
    if (!Prefs)
        DoPrefs(QStringLiteral("Init"));
    Prefs->SetValue(key, value);
}

void App::BuildStyleTables() {
    // Reading the preferences may run other code that asks for a default style: the tables are
    // built once, and a call from inside the build finds them empty rather than building twice.
    static bool building = false;
    if (building)
        return;
    building = true;
    // Clears the flag on every way out. Without it, an exception while reading a preference would
    // leave the flag set and block all later builds.
    struct Done {
        ~Done() { building = false; }
    } done;
    for (int level = 0; level < kLevels; ++level) {
        xNdDefaultsINI[level] = BuiltInStyle(PrefValue(DefaultKey(level), QString()).StringValue());
        const framework::XmlNodePtr user = UserStyle(PrefValue(UserKey(level), QString()).StringValue());
        // Without a user style both tables share one element, and "IsResetable" relies on that
        // identity.
        xNdDefaults[level] = user ? user : xNdDefaultsINI[level];
    }
}

framework::Variant App::DoStyles(const QString& command, const framework::Variant& tessel,
                                 const framework::Variant& element) {
    // Entry 0 stands for the whole table, since the build fills it first.
    if (!xNdDefaultsINI[0])
        BuildStyleTables();
    // Still null when the call comes from inside a build that has not yet filled level 0.
    if (!xNdDefaultsINI[0])
        return {};
    const int level = LevelOf(tessel);
    const bool inTable = level >= 0 && level < kLevels;
    if (framework::TextEquals(command, u"GetDefault"))
        return inTable ? framework::Variant(xNdDefaults[level]) : framework::Variant();
    if (framework::TextEquals(command, u"SetDefault")) {
        if (!inTable)
            return {};
        const framework::XmlNodePtr style = element.ObjectAs<framework::XmlNode>();
        if (style) {
            const QByteArray xml = style->ToString().toUtf8();
            SetPrefValue(UserKey(level), QString::fromLatin1(framework::EncodeBase64(xml, 76)));
            // The table holds the caller's element itself, while the preference holds its text at
            // this moment.
            xNdDefaults[level] = style;
        } else {
            // UserStyle reads an empty text as no user style, so the reset also holds in the next
            // run.
            SetPrefValue(UserKey(level), QString());
            xNdDefaults[level] = xNdDefaultsINI[level];
        }
        return {};
    }
    // Compares pointers, not contents: a user style with the same attributes as the built-in one
    // still counts as resettable.
    if (framework::TextEquals(command, u"IsResetable"))
        return inTable && xNdDefaults[level] != xNdDefaultsINI[level];
    return {};
}

framework::XmlNodePtr App::DefaultStyle(const qnNode& tessel) {
    if (!xNdDefaultsINI[0])
        BuildStyleTables();
    if (!xNdDefaultsINI[0])
        return nullptr;
    const int level = tessel.lastLevel;
    if (level < 0 || level >= kLevels)
        return nullptr;
    return xNdDefaults[level];
}

// User defaults survive this, because "SetDefault" has already written them to the preferences.
void App::ResetStyleTables() {
    xNdDefaultsINI = {};
    xNdDefaults = {};
}

std::shared_ptr<framework::FolderItem> App::GetMissingFile(const QString& url) {
    // The files chosen in this run, by reference: a picture used in many tessels is asked once.
    // File names on Linux are case-sensitive, so the references are compared exactly.
    static std::map<QString, std::shared_ptr<framework::FolderItem>> chosen;
    if (const auto known = chosen.find(url); known != chosen.end())
        return known->second;
    std::shared_ptr<framework::FolderItem> file;
    if (missingFileChooser) {
        file = missingFileChooser(url);
    } else {
        const QString title = QStringLiteral("ファイル '%fname%' はどこですか？")
                                  .replace(QStringLiteral("%fname%"), HwURL::HwGetNameFromURL(url));
        file = framework::ChooseFileToOpen(nullptr, HwPicture::HwOpenablePictureTypes(), title);
    }
    // A cancelled question is not remembered, so the next request for the same reference asks
    // again.
    if (file)
        chosen[url] = file;
    return file;
}
