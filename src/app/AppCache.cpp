// The image cache file: created at start-up, written at quit when the preferences ask.
#include "app/App.h"

#include "foundation/HwPrefsManager.h"
#include "foundation/imagecache/HwImageCache.h"
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/SystemFolders.h"
#include "framework/SystemLog.h"
#include "framework/Text.h"
#include "services/alerts/HwErrorText.h"
#include "services/alerts/HwSystem.h"
#include "services/alerts/HwWindow.h"

#include <QApplication>

namespace {
const QString kCacheFileName = QStringLiteral("quorlaneCache.dat");

// Deletes a file the start-up no longer wants; one that will not go stays, and start-up goes on.
bool DeleteIfThere(const framework::FolderItemPtr& file) {
    // Null or already gone counts as success, so true does not prove that anything was deleted.
    // The Init branch therefore tests Exists itself before it logs a deletion.
    if (!file || !file->Exists())
        return true;
    try {
        file->Delete();
        return true;
    } catch (const framework::RuntimeException& e) {
        framework::DebugLog(QStringLiteral("Quorlane: ") + e.Message());
        return false;
    }
}

} // namespace

bool App::ShiftKeyDown() const {
    // The hook, when set, answers in place of the keyboard.
    if (isShiftDown)
        return isShiftDown();
    // This asks for the keys held right now; keyboardModifiers would only reflect events already
    // received, which is too little at start-up.
    return QApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
}

// The dialog answers with the title of the button, so the title compared below must stay the same
// as the one passed in. A failed deletion returns false and writes no log line.
bool App::AskToDelete(const QString& question, const framework::FolderItemPtr& file, const QString& logLine) {
    const QString answer =
        HwWindow::HwDialog(nullptr, question, file ? file->NativePath() : QString(), QStringLiteral("Delete"),
                           QStringLiteral("Skip"), QString(), 1, 1);
    if (answer != QStringLiteral("Delete") || !DeleteIfThere(file))
        return false;
    HwSystem::HwLog(logLine);
    return true;
}

void App::DoCache(const QString& command, const framework::Variant& arg) {
    (void)arg;
    if (framework::TextEquals(command, u"Init")) {
        // Init needs Prefs to be there already, while Save checks for it. Both branches must spell
        // this key alike, or Save would follow another setting.
        const framework::Variant save = Prefs->Value(QStringLiteral("System_ImgCasheSave"), {});
        const framework::Variant size = Prefs->Value(QStringLiteral("System_ImgCashSizeKB"), {});
        HwSystem::HwLog(QStringLiteral("ImgCasheSave: ") + save.StringValue());
        HwSystem::HwLog(QStringLiteral("ImgCashSizeKB: ") + size.StringValue());
        const framework::FolderItemPtr folder = framework::SpecialFolder::Preferences();
        // Without a preferences folder the file is null, and the start goes on with no file to
        // read.
        const framework::FolderItemPtr file = folder ? folder->Child(kCacheFileName) : nullptr;
        // The question comes before the cache is read, so a file deleted here is not loaded below.
        if (ShiftKeyDown())
            AskToDelete(QStringLiteral("Delete Cache File?"), file,
                        QStringLiteral("DoCache: Cache file deleted!"));
        if (!save.BooleanValue() && file && file->Exists() && DeleteIfThere(file))
            HwSystem::HwLog(QStringLiteral("DoCache: Cache file deleted!"));
        // A size of 0 becomes 1024; 512 stays 512.
        int budget = size.IntegerValue();
        if (budget == 0)
            budget = 1024;
        // A cache file that saving off could not delete is not read either. One that cannot be
        // read as a cache never stops the start: it is set aside and the cache starts empty.
        try {
            ImgCache = std::make_shared<HwImageCache>(budget, save.BooleanValue() ? file : nullptr);
        } catch (const framework::RuntimeException& e) {
            // This comes first because the log and the alert both tell the new name; an empty one
            // means the file is still in place.
            const QString aside = KeepDamagedFile(file);
            framework::DebugLog(
                QStringLiteral("Quorlane: the image cache file could not be read (") + e.Message() +
                QStringLiteral("); starting with an empty cache, the file ") +
                (aside.isEmpty() ? QStringLiteral("left in place") : QStringLiteral("kept as ") + aside));
            TellSettingsTrouble(DamagedFileText(QStringLiteral("画像キャッシュファイル"), file, e, aside,
                                                QStringLiteral("空のキャッシュで始めます。")));
            ImgCache = std::make_shared<HwImageCache>(budget, nullptr);
        }
        // Set also after a start with saving off or with a damaged file, because the setting can
        // be switched on before Save runs.
        ImgCache->savef = file;
    } else if (framework::TextEquals(command, u"Save")) {
        // The setting is read anew here. If it was switched off during the run, nothing is
        // written, and an old file stays until the next Init deletes it.
        if (!Prefs || !ImgCache || !Prefs->Value(QStringLiteral("System_ImgCasheSave"), {}).BooleanValue())
            return;
        try {
            ImgCache->SaveCache();
            HwSystem::HwLog(QStringLiteral("DoCache: Cache file saved!"));
        } catch (const framework::RuntimeException& e) {
            framework::DebugLog(QStringLiteral("Quorlane: the image cache could not be saved: ") +
                                e.Message());
            TellSettingsTrouble(QStringLiteral("画像キャッシュを保存できませんでした。¥r¥r") +
                                HwErrorText::ForUser(e));
        }
    }
}
