#pragma once

#include "canvas/qnCanvasShell.h"
#include "framework/Variant.h"
#include "framework/XmlNode.h"
#include "model/qnAppContext.h"
#include "services/callbacks/HwCallbackListener.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class HwPrefsManager;
class HwDebugDialog;
class HwDictionary;
class HwImageCache;
class qnNode;
class qnDocWindow;
class qnEditWindow;
class qnExporter;
namespace framework {
class FolderItem;
class MenuItem;
class RuntimeException;
class Window;
} // namespace framework

// The single application object: owner of the preferences and of the default tessel styles of
// each level. Reached from everywhere through Instance().
class App : public HwCallbackListener, public qnAppContext, public qnCanvasShell {
public:
    static App& Instance();
    // Installs the tessels' element factory and this application as the map layers' context and
    // canvas shell. The program, the tests and the benchmarks call it first of all: the layers'
    // libraries are archives, whose self-installing objects the linker would leave out.
    static void InstallMapParts();
    // The application object as a callback listener that menu items and callbacks can hold.
    static std::shared_ptr<HwCallbackListener> Listener();

    // The user's preferences over the defaults of "Resources/System/System.ini".
    std::shared_ptr<HwPrefsManager> Prefs;

    // Makes Prefs over the preferences file and the defaults file and loads it.
    void DoPrefs(const QString& command, const framework::Variant& arg = {});
    // The preference, else the defaults file's entry, else def; reads the preferences first
    // when they have not been read yet.
    framework::Variant PrefValue(const QString& key, const framework::Variant& def = {}) override;
    void SetPrefValue(const QString& key, const framework::Variant& value) override;

    // Asks the user where a missing picture file is, once per reference and run; nil when the
    // user cancels.
    std::shared_ptr<framework::FolderItem> GetMissingFile(const QString& url) override;
    // Answers in place of the open dialog of GetMissingFile when set (tests).
    std::function<std::shared_ptr<framework::FolderItem>(const QString&)> missingFileChooser;

    // The default styles by level: "GetDefault" (tessel) answers the style element in force for
    // the tessel's lastLevel, nil below 0; "SetDefault" (tessel, element or nil) records or
    // drops the level's user default; "IsResetable" (tessel) answers whether the level has one.
    framework::Variant DoStyles(const QString& command, const framework::Variant& tessel,
                                const framework::Variant& element) override;
    // "GetDefault" for a tessel, as an element; nil when its level has no default.
    framework::XmlNodePtr DefaultStyle(const qnNode& tessel) override;

    // Forgets the style tables, so that the next call builds them from the preferences as they
    // stand, as a new run would.
    void ResetStyleTables();

    // --- Application shell: start-up, events, commands and shutdown ---

    // The recent documents, most recent first, as file URLs.
    QStringList _recentFiles;
    // The one floating edit window; nil before start-up and after "Close".
    std::shared_ptr<qnEditWindow> EditWin;
    qnTesselEditor* EditWindow() override;
    // The shared font panel.
    QString ChooseFont(framework::Window* window) override;
    // The one exporter, made at start-up; it fills the File menu's export submenu.
    std::shared_ptr<qnExporter> Exporter;

    // Before any application event: the document file types, the menu bar and the
    // application's menu bindings.
    void Startup();
    // The start-up sequence, run by the first document event with the file to open or nil.
    void Init(const std::shared_ptr<framework::FolderItem>& file);

    // The documents of a start, as document events queued to run from the event loop: the
    // start's own files (a NewDocument event without any), or those that a later start handed
    // over (a reopen request without any). Queued events run one after the other, never inside
    // another open nor inside the signal that brought them, so an open that runs the event loop
    // (its progress window, a question) finishes before the next begins. Answers False, queueing
    // nothing, once the program is quitting. opened is called once the handed documents are
    // open, or refused and told of; never when the program ends first. Once the handed documents
    // have run, the front window comes forward with the keyboard, as the later start asked:
    // startupId is that start's desktop startup id, empty when it had none.
    bool QueueStartDocuments(const QStringList& files);
    bool QueueHandedDocuments(const QStringList& files, std::function<void()> opened = {},
                              const QByteArray& startupId = {});

    // The framework's application events.
    void Event_OpenDocument(const std::shared_ptr<framework::FolderItem>& file);
    void Event_NewDocument();
    void Event_EnableMenuItems();
    void Event_Activate();
    void Event_Deactivate();
    // Answers True to stop the quit; the application itself never does.
    bool Event_CancelClose();
    void Event_Close();
    // Answers True when the exception is handled (outside debug mode, after logging it).
    bool Event_UnhandledException(std::exception_ptr error);
    bool Event_HandleAppleEvent(const QString& eventClass, const QString& eventID);

    // Quits as File > Quit does: the edit window closes, every document window may refuse to
    // close, and once all have closed the preferences and the image cache are saved. Answers
    // whether the program quit.
    bool Quit();
    // Whether the last document window closing ends the program (the Linux rule).
    bool quitWithLastWindow = true;

    // The application command dispatcher.
    void DoEvent(const QString& command, const framework::Variant& a1 = {}, const framework::Variant& a2 = {},
                 const framework::Variant& a3 = {}) override;
    void DoCallback(const QString& command, const framework::Variant& value, const framework::Variant& a1,
                    const framework::Variant& a2, const framework::Variant& a3) override;
    // The Window menu's list of document windows: "Add", "Remove", "GoPrev", "GoNext",
    // "EnableMenuItem", "Count".
    void DoWindowMenu(const QString& command, qnDocWindow* window = nullptr);
    // The recent-files list and its submenu.
    void DoRecentMenu(const QString& command, const framework::Variant& value = {}) override;
    // The templates submenu.
    void DoTempMenu(const QString& command, const framework::Variant& value = {});
    // The floating edit window: "Open", "Close", "Finish".
    void DoEditWin(const QString& command) override;
    // The image cache file: "Init", "Save".
    void DoCache(const QString& command, const framework::Variant& arg = {});
    // The resource name in the user's words.
    QString DoTransrate(const QString& text) override;
    // Every word of wordsE found in text (without regard to case) replaced by the word of
    // wordsJ at its place, in list order, each on the result of the ones before.
    static QString TranslateWords(const QString& text, const QStringList& wordsE, const QStringList& wordsJ);
    // The memory census of the Debug menu.
    void DoDebug(const QString& command);
    // Does nothing; nothing calls it.
    framework::Variant DoMutex(const std::shared_ptr<framework::FolderItem>& file);

    // Answers in place of the open dialog of "File_Open" when set (tests): the chosen file or nil.
    std::function<std::shared_ptr<framework::FolderItem>()> openFileChooser;
    // Answers the debug dialog in place of the user when set (tests).
    std::function<void(HwDebugDialog&)> debugDialogAnswer;
    static std::size_t MemoryInUse();
    // Reads the Shift key at start-up; replaceable in tests.
    std::function<bool()> isShiftDown;
    // Opens the menus' addresses and folders; replaceable in tests.
    std::function<void(const QString&)> showURL;

private:
    App();
    static void ReleaseBeforeQt();
    void BuildStyleTables();
    void FileOpen(const std::shared_ptr<framework::FolderItem>& file, bool asTemplate);
    // A document read into a new window, still hidden; or no window, and why: the refusal for
    // the user, or the message of a file that needs more memory than there is.
    struct DocumentRead {
        std::shared_ptr<qnDocWindow> window;
        QString refusal;
        std::optional<QString> tooLarge;
    };
    DocumentRead ReadDocument(const std::shared_ptr<framework::FolderItem>& file, bool asTemplate);
    void FileNew();
    // A later start without files: a new document when no window shows, else the front window
    // brought forward.
    void Reopen();
    // The front window brought forward with the keyboard for a later start, whose desktop
    // startup id it carries (empty when it had none).
    void BringFrontForward(const QByteArray& startupId);
    void Revert(qnDocWindow* window);
    void ShowPrefs();
    void HelpItem(int index);
    void ReportException(std::exception_ptr error);
    void RegisterDocumentTypes();
    // Quits once no document window is left, as the last window's close asks.
    void QuitWhenNoWindowIsLeft();
    bool _quitting = false;

    // A document event that waits for its turn; an empty path with Open stands for nothing.
    // The last event of a request carries what to call once the request has run and, for a
    // request that a later start handed over, that start's startup id.
    struct QueuedDocument {
        enum class Event { New, Open, Reopen } event;
        QString path;
        std::function<void()> opened;
        std::optional<QByteArray> handedBy;
    };
    std::deque<QueuedDocument> _queuedDocuments;
    // Opens under way (a queued event, Init or File_Open): the queue waits until none is left.
    int _opensUnderWay = 0;
    bool _queueScheduled = false;
    // Documents being read, which runs the event loop: a quit asked meanwhile waits until the
    // last read is over.
    int _readsUnderWay = 0;
    bool _quitAfterRead = false;
    // Queues the files, or the event withoutFiles when there are none.
    bool Queue(const QStringList& files, QueuedDocument::Event withoutFiles, std::function<void()> opened,
               std::optional<QByteArray> handedBy);
    void ScheduleQueuedDocuments();
    void RunQueuedDocuments();
    // Answers what to call for the requests that ran.
    std::vector<std::function<void()>> RunEachQueuedDocument();
    // Counts an open under way for as long as it lives, and lets the queue go on after it.
    struct OpenUnderWay {
        explicit OpenUnderWay(App& counted);
        ~OpenUnderWay();
        OpenUnderWay(const OpenUnderWay&) = delete;
        OpenUnderWay& operator=(const OpenUnderWay&) = delete;
        App& app;
    };
    // What went wrong with the preferences or the image cache file, told in one alert once
    // start-up or quitting is over.
    QStringList _settingsTrouble;
    void TellSettingsTrouble(const QString& text);
    void ReportSettingsTrouble();
    // Moves a file that could not be read out of the way, beside it under the first free name
    // of "<name>.damaged", "<name>.damaged-2" and so on, so that the next save does not
    // overwrite it. Answers where it went, empty when it stayed.
    static QString KeepDamagedFile(const std::shared_ptr<framework::FolderItem>& file);
    // The alert's text for a file that could not be read: what it is, its path and why, what
    // follows, and where the damaged file went.
    static QString DamagedFileText(const QString& what, const std::shared_ptr<framework::FolderItem>& file,
                                   const framework::RuntimeException& error, const QString& aside,
                                   const QString& consequence);
    // The documents refused while the queue runs, told in one alert once it is over: path and
    // reason.
    bool _gatherRefusals = false;
    std::vector<std::pair<QString, QString>> _refusals;
    void ReportRefusals();
    // The exception that "UnhandledException" reports.
    std::exception_ptr _lastException;
    void EnableMenuItem();
    void ListControlDesigns();
    void BindMenuActions();
    void ShowURL(const QString& address);
    bool ShiftKeyDown() const;
    // The Shift question of start-up: deletes the file on "Delete" and logs logLine.
    bool AskToDelete(const QString& question, const std::shared_ptr<framework::FolderItem>& file,
                     const QString& logLine);
    std::shared_ptr<framework::MenuItem> RecentMenu() const;
    // Document windows, front to back.
    static std::vector<qnDocWindow*> DocWindows();

    static constexpr int kLevels = 5;
    // The built-in default of each level and the default in force (the user's, or the very
    // same element as the built-in one).
    std::array<framework::XmlNodePtr, kLevels> xNdDefaultsINI;
    std::array<framework::XmlNodePtr, kLevels> xNdDefaults;
};
