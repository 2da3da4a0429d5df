// The program's start-up and quitting, each case in a fresh process: this test program runs
// itself again with one case to play, a preferences file of the parent's and an application
// folder of its own, and the child checks what start-up did.
#include "app/App.h"

#include "app/qnDocMenu.h"
#include "app/qnDocWindow.h"
#include "canvas/qnMainCanvas.h"
#include "dialogs/qnFontPanel.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/HwPrefsManager.h"
#include "foundation/imagecache/HwImageCache.h"
#include "framework/FolderItem.h"
#include "framework/MenuRouting.h"
#include "framework/NativeNames.h"
#include "framework/SystemFolders.h"
#include "framework/Window.h"
#include "model/qnNode.h"
#include "services/ModalAnswer.h"
#include "services/alerts/HwSystem.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The environment carries the parent's request to the child. Play sets these three for each run:
// the case to play, the path of a preferences file (empty for none) and the folder for the
// results. Tests that need more pass further QUORLANE_STARTUP_ variables through Play's extra
// argument. Play and the child's code must agree on the names, since a variable that is not set
// reads as an empty string and raises no error.
const char* const kCase = "QUORLANE_STARTUP_CASE";
const char* const kPrefs = "QUORLANE_STARTUP_PREFS";
const char* const kOut = "QUORLANE_STARTUP_OUT";

// --- the child's side ---

int DocumentWindowCount() {
    // A window counts when it is a qnDocWindow and visible, so other kinds of window and hidden
    // document windows leave the number alone. The quit cases rely on this falling to 0 once the
    // documents are gone.
    int count = 0;
    for (int i = 0; i < framework::Window::WindowCount(); ++i)
        if (auto* window = dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(i));
            window && window->Visible())
            ++count;
    return count;
}

// Puts the parent's preferences file in place, then starts as the program does; prepare runs
// just before the start.
void StartAsTheProgram(const QStringList& files = {}, const std::function<void()>& prepare = {}) {
    // Everything Startup reads from disk has to be in place before it is called, hence the order
    // here: folder, preferences, cache, Shift answer, prepare, start.
    const QString given = qEnvironmentVariable(kPrefs);
    QDir().mkpath(framework::SpecialFolder::PreferencesPath());
    const QString target =
        QDir(framework::SpecialFolder::PreferencesPath()).filePath(QStringLiteral("quorlanePref.dat"));
    // QFile::copy refuses to overwrite, so a file left by an earlier run has to go first. With no
    // file given, the removal also makes this a start without any preferences, which the
    // last-window cases use as their sign that a quit has written them.
    QFile::remove(target);
    if (!given.isEmpty()) {
        // ASSERT_TRUE leaves the function with a plain return, so this helper has to stay void.
        ASSERT_TRUE(QFile::copy(given, target));
    }
    // The cache file of an earlier run, when the parent gives one.
    const QString cache = qEnvironmentVariable("QUORLANE_STARTUP_CACHE");
    if (!cache.isEmpty())
        QFile::copy(
            cache,
            QDir(framework::SpecialFolder::PreferencesPath()).filePath(QStringLiteral("quorlaneCache.dat")));
    App& app = App::Instance();
    // A Shift key held down on the machine running the tests would otherwise change the start. It
    // is set before prepare runs, so that a case can put its own answer in its place, as the
    // "shift" state does.
    app.isShiftDown = [] { return false; };
    if (prepare)
        prepare();
    app.Startup();
    // Without files, the new-document event stands for a plain launch, and the start-up action in
    // the preferences decides what it opens. With files, that event is not sent and each file
    // comes as an open-document event, in the order of the list, so the last one ends up as the
    // most recent.
    if (files.isEmpty())
        app.Event_NewDocument();
    for (const QString& file : files)
        app.Event_OpenDocument(framework::FolderItem::FromNativePath(file));
}

// The alerts the child saw, which HandOver leaves for the parent too.
const QStringList* childAlerts = nullptr;

// Leaves the preferences and the cache file, and the alerts seen, where the parent looks.
void HandOver() {
    // Runs after the quit where there is one, because the quit is what writes the files copied
    // here.
    const QString out = qEnvironmentVariable(kOut);
    // Several alerts are joined by a line of four hyphens, so a parent that matches the whole text
    // also finds out that there was just one.
    if (childAlerts) {
        QFile alerts(QDir(out).filePath(QStringLiteral("alerts.txt")));
        if (alerts.open(QIODevice::WriteOnly))
            alerts.write(childAlerts->join(QStringLiteral("\n----\n")).toUtf8());
    }
    // Files that do not exist are passed over, and the parent then reads them as empty text. The
    // copy does not overwrite, which works because each run has a results folder of its own.
    for (const char* name : {"quorlanePref.dat", "quorlaneCache.dat", "quorlanePref.dat.damaged"}) {
        const QString from =
            QDir(framework::SpecialFolder::PreferencesPath()).filePath(QString::fromLatin1(name));
        if (QFile::exists(from))
            QFile::copy(from, QDir(out).filePath(QString::fromLatin1(name)));
    }
}

// Quits, then hands over.
void QuitAndHandOver() {
    // If the quit is refused, this returns before the hand-over: the parent then finds no files,
    // besides the failed exit code.
    ASSERT_TRUE(App::Instance().Quit());
    HandOver();
}

// The comparison is exact, and an unset variable is an empty string that matches none of the
// names.
bool IsCase(const char* name) {
    return qEnvironmentVariable(kCase) == QString::fromLatin1(name);
}

// The one test the child plays. It takes the branch named in the environment, and its failures
// reach the parent as a non-zero exit code, with their text in the output. Each process plays a
// single case, since App::Instance() gives one program object that is started and quit once.
TEST(StartupChild, Play) {
    // In an ordinary run of the whole test program the variable is missing and nothing must be
    // started in the parent's own process.
    if (qEnvironmentVariableIsEmpty(kCase))
        GTEST_SKIP() << "run by the start-up tests only";
    // Answers message boxes as they appear and collects their texts, so no alert can hold up the
    // child. It must exist before the start, which may already show some, and childAlerts points
    // into it, so HandOver has to be called while this test is still running.
    MessageBoxAnswerer alerts;
    childAlerts = &alerts.texts;
    App& app = App::Instance();
    // The parent reads what the settings' alerts said.
    const bool settingsAlerts = qEnvironmentVariableIsSet("QUORLANE_STARTUP_SETTINGS_ALERTS");
    if (IsCase("plain")) {
        StartAsTheProgram();
        EXPECT_EQ(DocumentWindowCount(), 1);
        EXPECT_FALSE(app.isDebugMode);
        EXPECT_FALSE(qnDocMenu()->Child(QStringLiteral("DebugMenu")));
        EXPECT_EQ(framework::Object::LiveObjectCount(), 0u) << "no census outside debug mode";
        // The tests with damaged preferences play this case too. There an alert is expected, and
        // the parent checks its wording from alerts.txt.
        if (!settingsAlerts) {
            EXPECT_TRUE(alerts.texts.isEmpty()) << alerts.texts.join(QLatin1Char('|')).toStdString();
        }
        ASSERT_TRUE(app.xp);
        EXPECT_TRUE(app.xp->Value(QStringLiteral("ControlMenuItems")).ObjectAs<framework::Object>());
        // A later NewDocument does nothing; File_New written in lower case opens one more.
        app.Event_NewDocument();
        EXPECT_EQ(DocumentWindowCount(), 1);
        app.DoEvent(QStringLiteral("file_new"));
        EXPECT_EQ(DocumentWindowCount(), 2);
        // The reopen request opens a document only when no window is visible.
        app.Event_HandleAppleEvent(QStringLiteral("aevt"), QStringLiteral("rapp"));
        EXPECT_EQ(DocumentWindowCount(), 2);
        // No preferences may have been given, so the version mark the parent looks for afterwards
        // has to come from this quit.
        QuitAndHandOver();
    } else if (IsCase("no-window-action")) {
        // "Do nothing" at start would leave no menu to reach: a new document opens instead.
        StartAsTheProgram();
        // Played with three preferences files: action 2, the old action 0, and action 1 with no
        // recent file to open. Each of them has to end in one new document and no alert.
        EXPECT_EQ(DocumentWindowCount(), 1);
        EXPECT_TRUE(alerts.texts.isEmpty());
        QuitAndHandOver();
    } else if (IsCase("debug")) {
        StartAsTheProgram();
        EXPECT_TRUE(app.isDebugMode);
        ASSERT_FALSE(alerts.texts.isEmpty());
        // The announcement has to be the first alert; later ones are not checked.
        EXPECT_EQ(alerts.texts.first(), QStringLiteral("Launching under Debug Mode."));
        const auto debugMenu = qnDocMenu()->Child(QStringLiteral("DebugMenu"));
        ASSERT_TRUE(debugMenu);
        EXPECT_EQ(qnDocMenu()->Item(qnDocMenu()->Count() - 1), debugMenu) << "after the Help menu";
        EXPECT_EQ(DocumentWindowCount(), 1);
        // The census holds what start-up made, the document window among it.
        int windows = 0;
        // Visits the objects the debug census has recorded and counts the document windows by
        // class name. Each true comparison adds 1, so the total of 1 also rules out a second
        // window made and kept unseen.
        framework::Object::ForEachLiveObject([&](const framework::Object& object) {
            windows += object.ClassName() == QStringLiteral("qnDocWindow");
        });
        EXPECT_EQ(windows, 1);
        // "Show FontPanel" with the document window in front shows the panel once.
        int panels = 0;
        // Showing the panel blocks until it is closed, so the closing has to come from a timer
        // that fires inside the panel's own event loop. The timer therefore starts before the menu
        // choice is routed, and looks every 5 ms.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&panels] {
            // Other modal widgets are left alone, and so is a panel already hidden. Each showing
            // is thus counted once although the timer keeps firing.
            if (auto* panel = dynamic_cast<qnFontPanel*>(QApplication::activeModalWidget());
                panel && panel->isVisible()) {
                ++panels;
                panel->close();
            }
        });
        closer.start(5);
        // Takes the last item of the Debug menu, so an item added after it would make this choose
        // something else.
        const auto showPanel = debugMenu->Item(debugMenu->Count() - 1);
        ASSERT_EQ(showPanel->MenuIndex(), 0);
        EXPECT_FALSE(framework::RouteMenuChoice(showPanel, framework::Window::WindowAt(0)));
        EXPECT_EQ(panels, 1);
    } else if (IsCase("file") || IsCase("recent")) {
        // Both cases end with this file in front. For "recent" the path is not handed to the
        // start; it serves just to check the title of the window that the preferences led to.
        const QString file = qEnvironmentVariable("QUORLANE_STARTUP_FILE");
        // Given a file, it decides and the start-up action is not read; without one, the
        // action 1 opens the most recent file.
        StartAsTheProgram(IsCase("file") ? QStringList({file}) : QStringList());
        EXPECT_EQ(DocumentWindowCount(), 1);
        EXPECT_TRUE(alerts.texts.isEmpty()) << alerts.texts.join(QLatin1Char('|')).toStdString();
        const auto* front = dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(0));
        ASSERT_TRUE(front);
        EXPECT_EQ(front->Title(), QFileInfo(file).fileName());
    } else if (IsCase("reopen")) {
        // The first start opens the files, given as addresses, which hold any bytes of a name,
        // and quits; the next one has them in its recent files and opens the last one.
        const bool first = qEnvironmentVariableIsSet("QUORLANE_STARTUP_FIRST");
        // The parent joins the addresses with spaces. That can be undone here because an address
        // writes a space in a name as an escape, and the same holds for the line breaks and tabs
        // of these names.
        QStringList urls = qEnvironmentVariable("QUORLANE_STARTUP_URLS").split(u' ', Qt::SkipEmptyParts);
        QStringList paths;
        for (const QString& url : std::as_const(urls))
            paths << framework::FolderItem::FromURLPath(url)->NativePath();
        StartAsTheProgram(first ? paths : QStringList());
        EXPECT_TRUE(alerts.texts.isEmpty()) << alerts.texts.join(QLatin1Char('|')).toStdString();
        if (first) {
            // The preferences handed over here, with the recent files in them, are what the parent
            // gives to the second start.
            QuitAndHandOver();
        } else {
            // With the files opened in the order a, b, c, the recent list must read c, b, a. Only
            // urls is reversed; paths keeps the opening order, so paths.last() below is still the
            // file opened last and the one expected in front.
            std::reverse(urls.begin(), urls.end());
            EXPECT_EQ(app._recentFiles.join(u' ').toStdString(), urls.join(u' ').toStdString())
                << "the most recent first";
            const auto* front = dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(0));
            ASSERT_TRUE(front && front->MainCanvas() && front->MainCanvas()->FileItem());
            EXPECT_EQ(front->MainCanvas()->FileItem()->NativePath(), paths.last());
        }
    } else if (IsCase("quit-save") || IsCase("quit-discard") || IsCase("quit-cancel")) {
        // A modified document at quit: the save question decides.
        const QString file = qEnvironmentVariable("QUORLANE_STARTUP_FILE");
        StartAsTheProgram({file});
        auto* window = dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(0));
        ASSERT_TRUE(window && window->MainCanvas());
        window->MainCanvas()->RootNode()->Children().front()->text = QStringLiteral("Changed at quit");
        // The text is changed directly on the node, so the document is marked as modified by hand;
        // that is what gives the quit something to ask about.
        window->MainCanvas()->Operator()->isModified = true;
        // The answers are the captions of the buttons: save, do not save, cancel.
        const QString answer = IsCase("quit-save")      ? QStringLiteral("保存する")
                               : IsCase("quit-discard") ? QStringLiteral("保存しない")
                                                        : QStringLiteral("キャンセル");
        // Has to be set before Quit is called, since the question is asked and answered inside
        // that call.
        alerts.button = answer;
        // Held here: a quit lets go of every window.
        const std::shared_ptr<framework::Window> held = window->shared_from_this();
        const bool quit = app.Quit();
        EXPECT_EQ(quit, !IsCase("quit-cancel"));
        // The whole list is compared: one question and no other alert, from the start to the end
        // of the quit.
        EXPECT_EQ(alerts.texts, QStringList({"閉じる前に書類の変更内容を保存しますか？"}));
        // A cancelled quit must leave the window open, a completed one must have closed it. The
        // window is still there to ask because of the reference held above.
        EXPECT_EQ(window->IsClosed(), quit);
        if (!quit) {
            EXPECT_TRUE(app.EditWin) << "the editor is made again for the documents left open";
        }
    } else if (IsCase("quit-during-read")) {
        // Asked while a document is read (here as soon as its progress window shows), the quit
        // waits until the read is over and then quits as asked.
        QFile outline(QDir(qEnvironmentVariable(kOut)).filePath(QStringLiteral("large.opml")));
        ASSERT_TRUE(outline.open(QIODevice::WriteOnly));
        outline.write("<opml version=\"1.0\"><head/><body><outline text=\"top\">");
        // The 400 children make the read long enough for a progress window to show;
        // askedDuringRead fails the case if it does not.
        for (int i = 0; i < 400; ++i)
            outline.write("<outline text=\"tessel " + QByteArray::number(i) + "\"/>");
        outline.write("</outline></body></opml>");
        outline.close();
        bool askedDuringRead = false;
        // Starts as true, so that the check below also fails when the quit was never asked for.
        bool quitAtOnce = true;
        QTimer ask;
        // A timer of 0 ms fires whenever the event loop gets a turn, which includes the turns
        // taken during the read. Until a progress window exists it does nothing.
        QObject::connect(&ask, &QTimer::timeout, [&] {
            if (!qnMainCanvas::CurrentProgressWindow())
                return;
            // Stopped before the quit is asked for, so that an event loop running inside Quit
            // cannot ask a second time.
            ask.stop();
            askedDuringRead = true;
            quitAtOnce = app.Quit();
        });
        // The read takes place inside StartAsTheProgram, so the timer has to be running before
        // that call.
        ask.start(0);
        StartAsTheProgram({outline.fileName()});
        EXPECT_TRUE(askedDuringRead);
        EXPECT_FALSE(quitAtOnce);
        // Gives the delayed quit up to 250 times 20 ms, 5 seconds in all, and goes on as soon as
        // no document window is left.
        for (int i = 0; i < 250 && DocumentWindowCount() > 0; ++i)
            QTest::qWait(20);
        EXPECT_EQ(DocumentWindowCount(), 0) << "the quit came after the read";
        // The quit has already happened, so this hands over without asking for another.
        HandOver();
    } else if (IsCase("last-window-under-a-dialog")) {
        // The last window closed while a dialog is up: the quit waits for the dialog without
        // keeping the processor busy, and comes once it is closed.
        StartAsTheProgram();
        QDialog dialog; // not a message box: those are answered at once here
        // Queued now but run by the event loop of dialog.exec(), so the window closes while the
        // dialog is up.
        QTimer::singleShot(0, [] {
            for (int i = 0; i < framework::Window::WindowCount(); ++i)
                if (auto* window = dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(i))) {
                    window->Close();
                    break;
                }
        });
        // The dialog is also the timer's context object: were it destroyed early, the call would
        // be dropped instead of reaching a dead dialog.
        QTimer::singleShot(600, &dialog, [&dialog] { dialog.accept(); });
        QElapsedTimer wall;
        wall.start();
        // std::clock counts the processor time of this process, the elapsed timer real time. A
        // process that merely waits uses little of the first while the second runs on.
        const std::clock_t before = std::clock();
        dialog.exec();
        const double busy = double(std::clock() - before) / CLOCKS_PER_SEC * 1000;
        // At 600 ms under the dialog the limit is 90 ms of processor time. A quit that kept asking
        // in a tight loop would use nearly all of the 600.
        EXPECT_LT(busy, 0.15 * double(wall.elapsed()))
            << busy << " ms of the processor in " << wall.elapsed() << " ms";
        const QString prefs =
            QDir(framework::SpecialFolder::PreferencesPath()).filePath(QStringLiteral("quorlanePref.dat"));
        // No preferences were given and the start removed any old file, so the file appearing
        // means that the quit has saved. The wait is at most 2 seconds.
        for (int i = 0; i < 100 && !QFile::exists(prefs); ++i)
            QTest::qWait(20);
        EXPECT_TRUE(QFile::exists(prefs)) << "the quit came after the dialog";
    } else if (IsCase("last-window")) {
        // Closing the last document window quits as File > Quit does: the preferences are
        // written once the close is over.
        StartAsTheProgram();
        const QString prefs =
            QDir(framework::SpecialFolder::PreferencesPath()).filePath(QStringLiteral("quorlanePref.dat"));
        // Without this check, a file already there would make the wait below succeed with no quit
        // at all.
        EXPECT_FALSE(QFile::exists(prefs));
        for (int i = 0; i < framework::Window::WindowCount(); ++i)
            if (auto* window = dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(i))) {
                window->Close();
                // One window was opened and closing it changes the list being walked, so the loop
                // ends here.
                break;
            }
        for (int i = 0; i < 50 && !QFile::exists(prefs); ++i)
            QTest::qWait(20);
        EXPECT_TRUE(QFile::exists(prefs));
    } else if (IsCase("cache-write")) {
        StartAsTheProgram();
        ASSERT_TRUE(app.ImgCache);
        app.ImgCache->AddCache(QStringLiteral("menu-icon"), framework::NewPicture(16, 12, 32));
        // The quit writes the picture into the cache file, which the parent then gives to the
        // "cache-read" case under the same key.
        QuitAndHandOver();
    } else if (IsCase("cache-read")) {
        StartAsTheProgram();
        ASSERT_TRUE(app.ImgCache);
        EXPECT_TRUE(app.ImgCache->Value(QStringLiteral("menu-icon")).ObjectAs<framework::Picture>());
    } else if (IsCase("damaged")) {
        // A damaged or unusable file where the preferences or the image cache belong: start-up
        // goes on without it and ends with a window.
        const QString state = qEnvironmentVariable("QUORLANE_STARTUP_STATE");
        const QDir folder(framework::SpecialFolder::PreferencesPath());
        // Makes a folder where the program expects a file. The folder inside keeps it from being
        // empty, so neither a file removal nor a plain rmdir gets rid of it.
        const auto folderAt = [&](const char* name) {
            ASSERT_TRUE(
                QDir().mkpath(folder.filePath(QString::fromLatin1(name)) + QStringLiteral("/inside")));
        };
        // These steps run after the given preferences and before Startup, so they can spoil what
        // was just put in place.
        StartAsTheProgram({}, [&] {
            if (state.contains(QStringLiteral("prefs-folder")))
                folderAt("quorlanePref.dat");
            if (state.contains(QStringLiteral("cache-folder")))
                folderAt("quorlaneCache.dat");
            if (state.contains(QStringLiteral("cache-garbage"))) {
                QFile cache(folder.filePath(QStringLiteral("quorlaneCache.dat")));
                ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
                const char garbage[] = "\0\x89PNG<root><header curKB='3'/><body img0='a:sep:";
                // The bytes begin with a zero, so their length cannot be found by looking for the
                // end of a string: sizeof gives it, less 1 for the terminator the compiler adds.
                cache.write(garbage, sizeof garbage - 1);
            }
            if (state.contains(QStringLiteral("settings-file"))) {
                // Puts a plain file where the settings folder was, so no file can be read or
                // written below that path. The given preferences go with the folder, and the save
                // at quit has to fail.
                ASSERT_TRUE(QDir(folder).removeRecursively());
                QFile file(folder.path());
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            }
            if (state.contains(QStringLiteral("shift"))) {
                // Replaces the answer set by StartAsTheProgram. The questions that Shift brings up
                // are then answered with their Delete button.
                app.isShiftDown = [] { return true; };
                alerts.button = QStringLiteral("Delete");
            }
        });
        EXPECT_EQ(DocumentWindowCount(), 1) << state.toStdString();
        if (state.contains(QStringLiteral("prefs-folder"))) {
            EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("quorlanePref.dat.damaged"))).isDir())
                << "the folder is kept, out of the way";
        }
        ASSERT_TRUE(app.ImgCache);
        // Holds for every state: whatever stood in the cache file's place, the cache exists and is
        // empty.
        EXPECT_EQ(app.ImgCache->Count(), 0);
        for (const QString& text : alerts.texts)
            EXPECT_TRUE(text.startsWith(QStringLiteral("Delete ")) ||
                        text.contains(QStringLiteral("環境設定")) ||
                        text.contains(QStringLiteral("画像キャッシュ")))
                << "only the Shift questions and what became of the files: " << text.toStdString();
        QuitAndHandOver();
    } else {
        FAIL() << "unknown case";
    }
}

// --- the parent's side ---

struct ChildRun {
    // Stays -1 unless the child came to a normal end, so a test that expects 0 does not take a
    // crash for a success.
    int exitCode = -1;
    QString output;
};

// A preferences file with these values, written as the program writes its own.
QString WritePrefs(const QTemporaryDir& dir,
                   const std::vector<std::pair<QString, framework::Variant>>& values) {
    const QString path = dir.filePath(QStringLiteral("given.dat"));
    // Written through the program's own manager, so the file has the form that start-up reads,
    // whatever the types of the values. It has to be saved before the path is given back, because
    // the child reads it from disk.
    HwPrefsManager prefs(framework::FolderItem::FromNativePath(path), nullptr);
    prefs.Load();
    for (const auto& [key, value] : values)
        prefs.SetValue(key, value);
    prefs.Save();
    return path;
}

// Runs this program again for one case and waits for it. The application and results folders are
// made inside dir, so dir must live until the results have been read, and each run needs a fresh
// one.
ChildRun Play(const char* name, const QTemporaryDir& dir, const QString& prefs, bool debugSwitch = false,
              const QProcessEnvironment& extra = {}) {
    // An application folder of the test's own: the built resources, and the debug switch.
    const QString appDir = dir.filePath(QStringLiteral("app"));
    QDir().mkpath(appDir);
    QFile::link(QStringLiteral(QUORLANE_BUILD_DIR "/Resources"),
                QDir(appDir).filePath(QStringLiteral("Resources")));
    // The existence of this folder is what switches debug mode on; it has no content.
    if (debugSwitch)
        QDir().mkpath(QDir(appDir).filePath(QStringLiteral("DEBUGQL")));
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);

    QProcess child;
    // The child starts from the parent's whole environment, so that it still finds its libraries
    // and display, and the variables of the run are added to that.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kCase), QString::fromLatin1(name));
    env.insert(QString::fromLatin1(kPrefs), prefs);
    env.insert(QString::fromLatin1(kOut), out);
    env.insert(QStringLiteral("QUORLANE_APP_DIR"), appDir);
    // Added last, so a test's own value wins over one set above.
    for (const QString& key : extra.keys())
        env.insert(key, extra.value(key));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter keeps the child to its own test. Without it, the child would run the AppStartup
    // tests too and start children of its own.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=StartupChild.Play")});
    child.waitForFinished(60000);
    ChildRun run;
    run.output = QString::fromUtf8(child.readAll());
    // The exit code of a crashed process means nothing, so a crash is turned into -1.
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    return run;
}

// A missing file and an empty one both give an empty string, so a test for "not written" is a test
// for empty text.
QString ReadOut(const QTemporaryDir& dir, const char* name) {
    QFile file(QDir(dir.filePath(QStringLiteral("out"))).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Writes bytes as a file of the given name in dir, and gives its path.
QString WriteIn(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    // ADD_FAILURE rather than an ASSERT, which cannot be used in a function that returns a value.
    // A write that stores fewer bytes than asked counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

// A start that tells of its preferences' trouble in alerts, as after start-up.
QProcessEnvironment SettingsAlerts() {
    QProcessEnvironment extra;
    // The child looks just at whether the variable is set, not at its value.
    extra.insert(QStringLiteral("QUORLANE_STARTUP_SETTINGS_ALERTS"), QStringLiteral("1"));
    return extra;
}

} // namespace

TEST(AppStartup, PlainStartOpensOneNewDocumentAndQuittingWritesTheVersion) {
    QTemporaryDir dir;
    const ChildRun run = Play("plain", dir, QString());
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    const QString saved = ReadOut(dir, "quorlanePref.dat");
    EXPECT_TRUE(saved.contains(QStringLiteral("version=\"0.5\""))) << saved.toStdString();
    EXPECT_FALSE(run.output.contains(QStringLiteral("HwIsOSJapaneseM"))) << "no log outside debug mode";
}

TEST(AppStartup, StartUpActionsThatOpenNothingStillGiveAWindow) {
    // Value 2 under version 0.5 stays 2; without a version mark, 0 is the old form of 2.
    for (const auto& values :
         {std::vector<std::pair<QString, framework::Variant>>{
              {QStringLiteral("version"), QStringLiteral("0.5")},
              {QStringLiteral("System_StartUpAction"), 2}},
          std::vector<std::pair<QString, framework::Variant>>{{QStringLiteral("System_StartUpAction"), 0}},
          std::vector<std::pair<QString, framework::Variant>>{
              {QStringLiteral("version"), QStringLiteral("0.5")},
              {QStringLiteral("System_StartUpAction"), 1}}}) {
        QTemporaryDir dir;
        const ChildRun run = Play("no-window-action", dir, WritePrefs(dir, values));
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        const QString saved = ReadOut(dir, "quorlanePref.dat");
        // The first two runs should end with 2, the third with 1. An old 0 that was not converted
        // would match neither.
        EXPECT_TRUE(saved.contains(QStringLiteral("System_StartUpAction=\"2\"")) ||
                    saved.contains(QStringLiteral("System_StartUpAction=\"1\"")))
            << saved.toStdString();
        EXPECT_TRUE(saved.contains(QStringLiteral("version=\"0.5\"")));
    }
}

TEST(AppStartup, AQuitAskedDuringAReadComesOnceTheDocumentIsRead) {
    QTemporaryDir dir;
    const ChildRun run = Play("quit-during-read", dir, QString());
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_FALSE(ReadOut(dir, "quorlanePref.dat").isEmpty()) << "the quit saved the preferences";
}

TEST(AppStartup, ClosingTheLastWindowQuitsAndSavesThePreferences) {
    QTemporaryDir dir;
    const ChildRun run = Play("last-window", dir, QString());
    // The checks themselves are made in the child, which sees the file appear; here its exit code
    // is enough.
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}

TEST(AppStartup, TheLastWindowClosedUnderADialogQuitsOnceItIsClosedWithoutSpinning) {
    QTemporaryDir dir;
    const ChildRun run = Play("last-window-under-a-dialog", dir, QString());
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}

TEST(AppStartup, AGivenFileOrTheMostRecentOneOpens) {
    QTemporaryDir dir;
    const QString given = dir.filePath(QStringLiteral("given.quor"));
    const QString recent = dir.filePath(QStringLiteral("recent.quor"));
    for (const QString& path : {given, recent})
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORLANE_BUILD_DIR "/Resources/Templates/議事録.quor"), path));
    // Both runs get the same preferences, action 1 with recent.quor as the recent file. The first
    // run opening given.quor therefore shows that a file handed over goes before the action.
    const QString prefs = WritePrefs(
        dir, {{QStringLiteral("version"), QStringLiteral("0.5")},
              {QStringLiteral("System_StartUpAction"), 1},
              {QStringLiteral("recentFiles"), framework::FolderItem::FromNativePath(recent)->URLPath()}});
    for (const auto& [name, file] : {std::pair{"file", given}, std::pair{"recent", recent}}) {
        QTemporaryDir run;
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("QUORLANE_STARTUP_FILE"), file);
        const ChildRun child = Play(name, run, prefs, false, extra);
        EXPECT_EQ(child.exitCode, 0) << name << child.output.toStdString();
    }
}

TEST(AppStartup, AFileOfAnyNameIsInTheRecentFilesAfterARestart) {
    QTemporaryDir files;
    // The paths are kept as bytes, because one of the names, with a lone 0xE9, is not valid UTF-8
    // and might not survive being turned into a QString and back. For the same reason the files
    // are made with the system's open and write.
    const QByteArray folder = QFile::encodeName(files.path());
    QFile map(QStringLiteral(QUORLANE_BUILD_DIR "/Resources/Templates/議事録.quor"));
    ASSERT_TRUE(map.open(QIODevice::ReadOnly));
    const QByteArray content = map.readAll();
    QStringList urls;
    QList<QByteArray> paths;
    for (const QByteArray& name :
         {QByteArray("two\nlines.quor"), QByteArray("car\rriage.quor"), QByteArray("tab\there.quor"),
          QByteArray("\xef\xbb\xbfmark.quor"), QByteArray("caf\xe9.quor")}) {
        paths << folder + '/' + name;
        const int fd = ::open(paths.last().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
        ::close(fd);
        // The framework's own conversion carries any bytes of a name, and the address made from it
        // is what the child compares with its recent files.
        urls << framework::FolderItem::FromNativePath(framework::PathFromNative(paths.last()))->URLPath();
    }
    const QString prefs = WritePrefs(files, {{QStringLiteral("version"), QStringLiteral("0.5")},
                                             {QStringLiteral("System_StartUpAction"), 1}});
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("QUORLANE_STARTUP_URLS"), urls.join(u' '));
    extra.insert(QStringLiteral("QUORLANE_STARTUP_FIRST"), QStringLiteral("1"));
    QTemporaryDir first;
    const ChildRun opened = Play("reopen", first, prefs, false, extra);
    EXPECT_EQ(opened.exitCode, 0) << opened.output.toStdString();

    // The addresses stay in the environment: the second start is given no files but still needs
    // them for comparison.
    extra.remove(QStringLiteral("QUORLANE_STARTUP_FIRST"));
    QTemporaryDir again;
    // Starts from the preferences saved by the first run, read out of its results folder, so the
    // variable first has to be alive until here.
    const ChildRun reopened =
        Play("reopen", again,
             QDir(first.filePath(QStringLiteral("out"))).filePath(QStringLiteral("quorlanePref.dat")), false,
             extra);
    EXPECT_EQ(reopened.exitCode, 0) << reopened.output.toStdString();
    // QTemporaryDir would not find the name that is not UTF-8.
    ::unlink(paths.last().constData());
}

TEST(AppStartup, QuittingWithAModifiedDocumentAsksFirst) {
    struct Case {
        const char* name;
        bool written;
    };
    for (const Case& c : {Case{"quit-save", true}, Case{"quit-discard", false}, Case{"quit-cancel", false}}) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("map.quor"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORLANE_BUILD_DIR "/Resources/Templates/議事録.quor"), file));
        // QFile::copy takes over the permissions of its source. A template that is read-only would
        // give a document that cannot be saved, and the "quit-save" case would fail for the wrong
        // reason.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("QUORLANE_STARTUP_FILE"), file);
        const ChildRun run = Play(c.name, dir, QString(), false, extra);
        EXPECT_EQ(run.exitCode, 0) << c.name << run.output.toStdString();
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // The file on disk decides, not what the child believed: the new text is there after
        // saving and absent after discarding or cancelling.
        EXPECT_EQ(saved.readAll().contains("Changed at quit"), c.written) << c.name;
    }
}

TEST(AppStartup, DamagedPreferencesAreReportedAndStartUpGoesOn) {
    QTemporaryDir dir;
    // Ends in the middle of an attribute, before its value.
    const QString damaged = WriteIn(dir, "damaged.dat", "<Preferences version=\"0.5\" System_StartUpAction=");
    const ChildRun run = Play("plain", dir, damaged, false, SettingsAlerts());
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("preferences file could not be read")))
        << run.output.toStdString();
    // The user is told once, with the file, the reason and where the damaged file went.
    const QString alerts = ReadOut(dir, "alerts.txt");
    // The pattern is tied to both ends of the text, so a second alert, which would follow a line
    // of hyphens, makes it fail. The \1 repeats the path captured in the first part: the kept copy
    // must be that same path with ".damaged" added.
    const QRegularExpression told(QStringLiteral(
        R"re(\A環境設定ファイルを読み込めませんでした。\n\n"(/[^"]+/Quorlane/quorlanePref\.dat)"\n)re"
        R"re(XML が途中で終わっています。ファイルが途中で切れている可能性があります。\n\n)re"
        R"re(読み込めた [0-9]+ 個の設定のほかは、初期設定に戻ります。\n)re"
        R"re(壊れたファイルは "\1\.damaged" として残してあります。\z)re"));
    EXPECT_TRUE(told.match(alerts).hasMatch()) << alerts.toStdString();
}

TEST(AppStartup, DamagedOrUnusableFilesNeverStopTheStart) {
    struct Case {
        const char* state;
        bool cacheSaved;
        // The preferences file written at quit holds the given settings.
        bool prefsWritten;
    };
    for (const Case& c :
         {Case{"prefs-folder", true, true}, Case{"cache-folder", true, true},
          Case{"cache-folder", false, true}, Case{"cache-garbage", true, true},
          Case{"prefs-folder cache-folder shift", true, true}, Case{"settings-file", true, false}}) {
        // Names the run in any failure message; the two "cache-folder" runs differ in nothing but
        // this setting.
        SCOPED_TRACE(std::string(c.state) + (c.cacheSaved ? " (cache saved)" : ""));
        QTemporaryDir dir;
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("QUORLANE_STARTUP_STATE"), QString::fromLatin1(c.state));
        const QString prefs = WritePrefs(dir, {{QStringLiteral("version"), QStringLiteral("0.5")},
                                               {QStringLiteral("userName"), QStringLiteral("Kept")},
                                               {QStringLiteral("System_ImgCasheSave"), c.cacheSaved}});
        // A folder where the preferences belong keeps the given ones from being put there.
        const bool prefsFolder = QString::fromLatin1(c.state).contains(QStringLiteral("prefs-folder"));
        // With an empty path the child copies no preferences, and its copy check would fail if
        // they were given: in this state the folder has to be the sole thing there. The cacheSaved
        // value therefore has no effect on these runs.
        const ChildRun run = Play("damaged", dir, prefsFolder ? QString() : prefs, false, extra);
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        // Each file that could not be read or written is told of, with where it went.
        const QString alerts = ReadOut(dir, "alerts.txt");
        // Compared for equality, so the message has to appear when the preferences were a folder
        // and must be absent in the other states.
        EXPECT_EQ(alerts.contains(QStringLiteral("quorlanePref.dat.damaged\" として残してあります")),
                  prefsFolder)
            << alerts.toStdString();
        EXPECT_EQ(alerts.contains(QStringLiteral("環境設定を保存できませんでした。")), !c.prefsWritten)
            << alerts.toStdString();
        if (QString::fromLatin1(c.state).contains(QStringLiteral("cache-garbage"))) {
            EXPECT_TRUE(alerts.contains(QStringLiteral("quorlaneCache.dat.damaged\" として残してあります")))
                << alerts.toStdString();
        }
        if (c.prefsWritten) {
            EXPECT_TRUE(ReadOut(dir, "quorlanePref.dat").contains(QStringLiteral("version=\"0.5\"")));
        }
    }
}

TEST(AppStartup, TruncatedPreferencesKeepTheirReadableSettingsAndTheDamagedFile) {
    QTemporaryDir dir;
    const QString given = WritePrefs(dir, {{QStringLiteral("version"), QStringLiteral("0.5")},
                                           {QStringLiteral("System_StartUpAction"), 0},
                                           {QStringLiteral("userName"), QStringLiteral("Kept")},
                                           {QStringLiteral("recentFiles"), QStringLiteral("cut short")}});
    QFile file(given);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Drops the last 25 bytes, which leaves the XML without its end. The bytes that remain are
    // kept in memory, to be compared later with the copy the program sets aside.
    const QByteArray truncated = file.readAll().chopped(25);
    ASSERT_TRUE(file.resize(truncated.size()));
    // Closed before the child starts, which copies the file by its path.
    file.close();
    const ChildRun run = Play("plain", dir, given, false, SettingsAlerts());
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("preferences file could not be read")))
        << run.output.toStdString();
    const QString saved = ReadOut(dir, "quorlanePref.dat");
    EXPECT_TRUE(saved.contains(QStringLiteral("userName=\"Kept\""))) << saved.toStdString();
    // In a file without a version mark a 0 is converted to 2. A 0 that is still 0 shows that the
    // version was recovered from the damaged file along with the settings.
    EXPECT_TRUE(saved.contains(QStringLiteral("System_StartUpAction=\"0\""))) << "not migrated";
    EXPECT_EQ(ReadOut(dir, "quorlanePref.dat.damaged").toUtf8(), truncated);
}

TEST(AppStartup, PreferencesOfAnotherKindAreKeptBesideTheNewOnes) {
    QTemporaryDir dir;
    // Well-formed XML with a root element that is not the preferences' own, so it is refused for
    // its kind and not for a syntax error.
    const QByteArray page = "<html><head><title>not preferences</title></head><body/></html>";
    const QString given = WriteIn(dir, "given.dat", page);
    const ChildRun run = Play("plain", dir, given, false, SettingsAlerts());
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    const QString alerts = ReadOut(dir, "alerts.txt");
    EXPECT_TRUE(alerts.contains(QStringLiteral("別の種類の XML です。"))) << alerts.toStdString();
    EXPECT_EQ(ReadOut(dir, "quorlanePref.dat.damaged").toUtf8(), page);
    EXPECT_TRUE(ReadOut(dir, "quorlanePref.dat").contains(QStringLiteral("<Preferences")));
}

TEST(AppStartup, TheDebugSwitchAnnouncesItselfAddsTheDebugMenuAndLogs) {
    QTemporaryDir dir;
    const ChildRun run = Play("debug", dir, QString(), true);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    // The counterpart of the plain start, whose output must not contain this name.
    EXPECT_TRUE(run.output.contains(QStringLiteral("HwIsOSJapaneseM: "))) << run.output.toStdString();
}

TEST(AppStartup, TheImageCacheIsWrittenAtQuitAndReadAtStart) {
    QTemporaryDir first;
    const QString prefs = WritePrefs(first, {{QStringLiteral("System_ImgCasheSave"), true}});
    const ChildRun written = Play("cache-write", first, prefs);
    EXPECT_EQ(written.exitCode, 0) << written.output.toStdString();
    const QString cache =
        QDir(first.filePath(QStringLiteral("out"))).filePath(QStringLiteral("quorlaneCache.dat"));
    // Stops here if nothing was written, because the child does not report a cache file it could
    // not copy, and the next run would fail with a less telling message.
    ASSERT_TRUE(QFile::exists(cache));

    QTemporaryDir second;
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("QUORLANE_STARTUP_CACHE"), cache);
    const ChildRun read =
        Play("cache-read", second, WritePrefs(second, {{QStringLiteral("System_ImgCasheSave"), true}}), false,
             extra);
    EXPECT_EQ(read.exitCode, 0) << read.output.toStdString();

    // With saving off, the old file is deleted at start and none is written.
    QTemporaryDir third;
    extra.insert(QStringLiteral("QUORLANE_STARTUP_CACHE"), cache);
    const ChildRun off = Play("plain", third,
                              WritePrefs(third, {{QStringLiteral("version"), QStringLiteral("0.5")},
                                                 {QStringLiteral("System_ImgCasheSave"), false}}),
                              false, extra);
    EXPECT_EQ(off.exitCode, 0);
    // The child was given a cache file with a picture in it, so empty text here means that the
    // file was removed and that the quit wrote no new one.
    EXPECT_TRUE(ReadOut(third, "quorlaneCache.dat").isEmpty());
}
