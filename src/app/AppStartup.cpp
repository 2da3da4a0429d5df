// The application object's start-up sequence, its framework events and quitting.
#include "app/App.h"

#include "dialogs/export/qnExporter.h"

#include "app/qnDocMenu.h"
#include "app/qnDocWindow.h"
#include "canvas/qnFileTypes.h"
#include "dialogs/qnSettingDialog.h"
#include "foundation/HwDictionary.h"
#include "foundation/HwINIObject.h"
#include "foundation/HwPrefsManager.h"
#include "foundation/files/HwFile.h"
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFolderItem2.h"
#include "foundation/imagecache/HwImageCache.h"
#include "foundation/keyarray/HwArrayObject.h"
#include "framework/Application.h"
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/MenuRouting.h"
#include "framework/SystemLog.h"
#include "framework/Text.h"
#include "framework/UnhandledException.h"
#include "framework/WaitCursorGuard.h"
#include "resources/qnResManager.h"
#include "services/alerts/HwErrorText.h"
#include "services/alerts/HwSystem.h"
#include "services/alerts/HwWindow.h"
#include "services/syscalls/HwQlLib0805.h"
#include "sprites/HwGdiGraphics.h"
#include "sprites/HwSpriteRelease.h"

#include <QApplication>
#include <QCursor>
#include <QScopeGuard>
#include <QTimer>

namespace {

// How often a quit that waits for a dialog to close looks again.
constexpr int kModalRecheckMs = 100;

} // namespace

std::shared_ptr<HwCallbackListener> App::Listener() {
    // The application object lives for the whole run; holders never own it.
    static const std::shared_ptr<HwCallbackListener> listener(&Instance(), [](HwCallbackListener*) {});
    return listener;
}

App::App() {
    // The application object outlives the Qt application (a static lives on after main): what
    // it holds of Qt goes when the Qt application ends, while Qt still stands.
    qAddPostRoutine(&App::ReleaseBeforeQt);
}

void App::ReleaseBeforeQt() {
    App& app = Instance();
    app.EditWin.reset();
    app.Exporter.reset();
    app.ImgCache.reset();
}

void App::Startup() {
    // The document types are made first and registered by Init, with the library's (see there).
    qnFileTypes::Initialize();
    framework::SetUnhandledExceptionHandler([this](std::exception_ptr error) {
        if (!Event_UnhandledException(error))
            std::rethrow_exception(error);
    });
    qnDocMenu();
    BindMenuActions();
    framework::SetApplicationEnableMenuItems([this] { Event_EnableMenuItems(); });
    // The image cache writes to the program's log.
    HwImageCache::SetLog(
        [](const std::vector<framework::Variant>& values) { HwSystem::HwLogValues(values); });
    // The document canvas's settings dialog.
    qnSettingDialog::Install();
}

void App::BindMenuActions() {
    framework::MenuHandlerTable& table = framework::ApplicationMenuHandlers();
    table.Clear();
    const auto send = [this](const QString& command) {
        return [this, command](int) {
            DoEvent(command);
            return false;
        };
    };
    table.Add(QStringLiteral("File_New"), send(QStringLiteral("File_New")));
    table.Add(QStringLiteral("File_Open"), send(QStringLiteral("File_Open")));
    table.Add(QStringLiteral("File_Quit"), [this](int) {
        DoEvent(QStringLiteral("File_Quit"));
        // The quit item's own action: the program quits.
        Quit();
        return false;
    });
    table.Add(QStringLiteral("App_About"), send(QStringLiteral("App_About")));
    table.Add(QStringLiteral("Help_Item"), [this](int index) {
        DoEvent(QStringLiteral("Help_Item"), index);
        return false;
    });
    table.Add(QStringLiteral("App_Prefs"), send(QStringLiteral("App_Prefs")));
    table.Add(QStringLiteral("Window_Go"), [this](int index) {
        DoWindowMenu(index == 0 ? QStringLiteral("GoPrev") : QStringLiteral("GoNext"), nullptr);
        return false;
    });
    // "Show FontPanel" (index 0) belongs to the document window, which answers False after
    // showing the panel: showing it here too would show it twice.
    table.Add(QStringLiteral("Debug_Item"), [this](int index) {
        if (index == 1)
            DoDebug(QString());
        return false;
    });
}

void App::Init(const std::shared_ptr<framework::FolderItem>& file) {
    // Documents handed over meanwhile wait until start-up is over.
    const OpenUnderWay starting(*this);
    // 1. The debug switch: a file or a folder beside the application.
    const framework::FolderItemPtr debugSwitch = HwFolderItem2::HwGetFolderItem2(QStringLiteral("DEBUGQL"));
    if (debugSwitch && debugSwitch->Exists()) {
        // The census counts what is made from here on: every window, document, preference and
        // resource. Only the application object's own early parts and the switch's file are
        // older, and they are not in it.
        framework::Object::SetCensusOn(true);
        HwSystem::HwAlert(QStringLiteral("Launching under Debug Mode."));
        isDebugMode = true;
        const framework::MenuBarPtr debugBar = qnDebugMenu();
        if (const auto debugMenu = debugBar->Child(QStringLiteral("DebugMenu"))) {
            debugBar->Remove(debugMenu->Index());
            qnDocMenu()->Append(debugMenu);
        }
    }
    // 2.-4.
    HwSystem::isIgnoreLog = !isDebugMode;
    framework::WaitCursorGuard wait(std::nullopt);
    HwSystem::HwLog(QStringLiteral("HwIsOSJapaneseM: ") +
                    framework::Variant(HwQlLib0805::HwIsOSJapaneseM()).StringValue());
    // 5.-8.
    qnResManager::Init();
    HwGdiGraphics::HwGdiStartup();
    HwFileType::Init();
    RegisterDocumentTypes();
    HwWindow::kDefaultDialogTitle = QStringLiteral("Quorlane 1.0r4");
    // 9. From here on a document event is no longer the first.
    xp = std::make_shared<HwDictionary>();
    // 10.-14.
    DoPrefs(QStringLiteral("Init"));
    DoRecentMenu(QStringLiteral("Update"));
    DoCache(QStringLiteral("Init"));
    ReportSettingsTrouble();
    Exporter = std::make_shared<qnExporter>();
    if (const auto fileMenu = qnDocMenu()->Child(QStringLiteral("File")))
        if (const auto exportItem = framework::ChildNamed(*fileMenu, QStringLiteral("File_Export")))
            Exporter->AddMenuItems(exportItem);
    DoEditWin(QStringLiteral("Open"));
    // 15.
    ListControlDesigns();
    // 16. The first document.
    if (file) {
        DoEvent(QStringLiteral("File_Open"), file);
    } else {
        const int action = Prefs->Value(QStringLiteral("System_StartUpAction"), {}).IntegerValue();
        if (action == 0) {
            DoEvent(QStringLiteral("File_New"));
        } else if (action == 1) {
            DoRecentMenu(QStringLiteral("Count"));
            if (HwSystem::HwResult.IntegerValue() > 0)
                DoRecentMenu(QStringLiteral("MenuItem_Action"), framework::Variant(RecentMenu()->Item(0)));
        }
    }
    // Without a window there is no menu to reach: a start that opened none opens a new document.
    if (DocWindows().empty())
        DoEvent(QStringLiteral("File_New"));
    // 17.
    wait.End();
}

void App::ListControlDesigns() {
    const auto designs = std::make_shared<HwArrayObject>();
    xp->Value(QStringLiteral("ControlMenuItems"), designs);
    const framework::FolderItemPtr folder =
        HwFolderItem2::HwGetFolderItem2(QStringLiteral("Resources/System/"));
    if (!folder || !folder->Exists())
        return;
    const int count = folder->Count();
    for (int i = 1; i <= count; ++i) {
        const framework::FolderItemPtr item = folder->Item(i);
        if (!item || !item->Directory() ||
            !item->Name().startsWith(QStringLiteral("Control"), Qt::CaseInsensitive))
            continue;
        designs->objs.push_back(item);
        const framework::FolderItemPtr ini = item->Child(QStringLiteral("Control.ini"));
        if (ini && ini->Exists())
            designs->strs << HwINIObject(framework::Variant(ini))
                                 .Read(QStringLiteral("Control"), QStringLiteral("nameJ"), QString())
                                 .StringValue();
        else
            designs->strs << item->Name();
    }
}

void App::Event_OpenDocument(const std::shared_ptr<framework::FolderItem>& file) {
    DoEvent(QStringLiteral("OpenDocument"), file);
}

void App::Event_NewDocument() {
    DoEvent(QStringLiteral("NewDocument"));
}

void App::Event_EnableMenuItems() {
    DoEvent(QStringLiteral("EnableMenuItem"));
}

void App::Event_Activate() {
    DoEvent(QStringLiteral("Activate"));
}

void App::Event_Deactivate() {
    DoEvent(QStringLiteral("Deactivate"));
}

bool App::Event_CancelClose() {
    DoEvent(QStringLiteral("CancelClose"));
    return false;
}

void App::Event_Close() {
    DoEvent(QStringLiteral("Close"));
}

bool App::Event_HandleAppleEvent(const QString& eventClass, const QString& eventID) {
    DoEvent(QStringLiteral("HandleAppleEvent"), eventClass, eventID);
    return false;
}

namespace {
QString DescribeException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const framework::RuntimeException& e) {
        return e.ClassName() + QStringLiteral(": ") + QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        return QStringLiteral("exception: ") + QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("exception of unknown type");
    }
}
} // namespace

bool App::Event_UnhandledException(std::exception_ptr error) {
    if (!isDebugMode) {
        // A file that could not be read or written must not pass for done: the user is told,
        // in the program's words, and the log keeps the system's.
        try {
            std::rethrow_exception(error);
        } catch (const framework::IOException& e) {
            HwErrorText::Log(QStringLiteral("a file could not be read or written"), e);
            HwSystem::HwAlert(QStringLiteral("ファイルを読み書きできませんでした。¥r¥r") +
                              HwErrorText::ForUser(e));
            return true;
        } catch (...) {
        }
    }
    // Always leave a trace, in debug mode or not: a swallowed error must still be findable.
    framework::DebugLog(framework::Application::ExecutableName() + QStringLiteral(": unhandled ") +
                        DescribeException(error));
    if (!isDebugMode)
        return true;
    _lastException = error;
    DoEvent(QStringLiteral("UnhandledException"));
    return false;
}

bool App::Quit() {
    if (_quitting)
        return false;
    // Asked while a document is read (the session ending, a signal), the quit comes once the
    // read is over: the window closed now would take the tessels from under the reader.
    if (_readsUnderWay > 0) {
        _quitAfterRead = true;
        return false;
    }
    _quitting = true;
    // A quit that a window refuses, or that an error breaks off, can be asked for again.
    auto refused = qScopeGuard([this] {
        _quitting = false;
        HwSpriteRelease::SetProgramEnding(false);
        // The documents handed over meanwhile open after all.
        ScheduleQueuedDocuments();
    });
    // Each document is saved or left as its window decides; its tessels then go with the
    // process instead of one by one.
    HwSpriteRelease::SetProgramEnding(true);
    Event_CancelClose();
    // Every document window decides on its own whether it may close, front to back.
    for (qnDocWindow* window : DocWindows()) {
        window->Close();
        if (!window->IsClosed())
            return false;
    }
    refused.dismiss();
    Event_Close();
    framework::Window::ReleaseAllBeforeQuit();
    framework::Application::Quit(0);
    return true;
}

void App::QuitWhenNoWindowIsLeft() {
    if (!quitWithLastWindow || !xp || _quitting)
        return;
    // Decided once the event that closed the window is over (a revert opens the next one).
    QTimer::singleShot(0, qApp, [this] {
        if (_quitting || !DocWindows().empty())
            return;
        if (QApplication::activeModalWidget()) {
            // Looked at again a little later: asked again at once, the event loop would spin
            // for as long as the dialog is up.
            QTimer::singleShot(kModalRecheckMs, qApp, [this] { QuitWhenNoWindowIsLeft(); });
            return;
        }
        Quit();
    });
}

std::vector<qnDocWindow*> App::DocWindows() {
    std::vector<qnDocWindow*> windows;
    for (int i = 0; i < framework::Window::WindowCount(); ++i)
        if (auto* window = dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(i)))
            windows.push_back(window);
    return windows;
}

void App::RegisterDocumentTypes() {
    qnFileTypes::Register();
}
