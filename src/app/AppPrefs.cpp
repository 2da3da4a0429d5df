// The preferences file: read at start-up over the defaults file, written once at quit.
#include "app/App.h"

#include "foundation/HwDictionary.h"
#include "foundation/HwPrefsManager.h"
#include "foundation/files/HwFile.h"
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/SystemFolders.h"
#include "framework/SystemLog.h"
#include "framework/Text.h"
#include "services/alerts/HwErrorText.h"
#include "services/alerts/HwSystem.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kDefaultsPath = QStringLiteral("Resources/System/System.ini");
const QString kPrefsFileName = QStringLiteral("quorlanePref.dat");

} // namespace

void App::DoPrefs(const QString& command, const framework::Variant& arg) {
    (void)arg;
    if (framework::TextEquals(command, u"Init")) {
        const framework::FolderItemPtr folder = framework::SpecialFolder::Preferences();
        const framework::FolderItemPtr file = folder ? folder->Child(kPrefsFileName) : nullptr;
        // Only a running program asks; the style tables and other readers may load earlier.
        if (xp && ShiftKeyDown())
            AskToDelete(QStringLiteral("Delete Preference File?"), file,
                        QStringLiteral("DoPrefs: Preference file deleted!"));
        Prefs = std::make_shared<HwPrefsManager>(file, HwFile::HwGetFolderItem(kDefaultsPath));
        bool damaged = false;
        try {
            Prefs->Load();
        } catch (const framework::RuntimeException& e) {
            // A damaged preferences file gives the settings that can still be read, over the
            // defaults; the file itself is kept, and the next save writes a whole one.
            damaged = true;
            const int recovered = Prefs->prefs ? Prefs->prefs->Count() : 0;
            const QString aside = KeepDamagedFile(file);
            framework::DebugLog(
                QStringLiteral("Quorlane: the preferences file could not be read (") + e.Message() +
                QStringLiteral("); ") + QString::number(recovered) +
                QStringLiteral(" settings recovered, the file ") +
                (aside.isEmpty() ? QStringLiteral("left in place") : QStringLiteral("kept as ") + aside));
            TellSettingsTrouble(DamagedFileText(
                QStringLiteral("環境設定ファイル"), file, e, aside,
                QStringLiteral("読み込めた %1 個の設定のほかは、初期設定に戻ります。").arg(recovered)));
        }
        if (!Prefs->prefs || Prefs->prefs->Count() == 0)
            return;
        // Before version 0.43 the start-up choices 0 and 2 were the other way round. A damaged
        // file that lost its version mark is of a later version: earlier ones are long gone.
        const framework::Variant version = Prefs->Value(QStringLiteral("version"), {});
        if ((!damaged || !version.IsNil()) && version.DoubleValue() <= 0.42) {
            const int old = Prefs->Value(QStringLiteral("System_StartUpAction"), {}).IntegerValue();
            Prefs->SetValue(QStringLiteral("System_StartUpAction"), 2 - old);
        }
        DoRecentMenu(QStringLiteral("Load"));
    } else if (framework::TextEquals(command, u"Save")) {
        if (!Prefs)
            return;
        DoRecentMenu(QStringLiteral("Save"));
        Prefs->SetValue(QStringLiteral("version"), QStringLiteral("0.5"));
        try {
            Prefs->Save();
        } catch (const framework::RuntimeException& e) {
            // Nothing is lost in memory, but the user's changes will not survive this run.
            framework::DebugLog(QStringLiteral("Quorlane: the preferences could not be saved: ") +
                                e.Message());
            TellSettingsTrouble(QStringLiteral("環境設定を保存できませんでした。¥r¥r") +
                                HwErrorText::ForUser(e) +
                                QStringLiteral("¥r¥r今回変更した設定は、次の起動に引き継がれません。"));
        }
    }
}
