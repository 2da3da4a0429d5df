// Quorlane's entry point: one program per user session, then the application's events.
#include "app/App.h"
#include "app/qnSingleInstance.h"
#include "app/qnWaitingStart.h"
#include "framework/Application.h"
#include "framework/NativeNames.h"
#include "framework/SystemFolders.h"
#include "framework/UnhandledException.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The file arguments from their own bytes, which QApplication::arguments() loses where they
// are not UTF-8; a relative one is taken from the current folder, its ".." as the system takes it.
QStringList AbsoluteFiles(int argc, char** argv) {
    char* here = ::getcwd(nullptr, 0);
    const QString folder = framework::PathFromNative(here ? QByteArray(here) : QByteArray("/"));
    std::free(here);
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        // An empty argument names no file.
        const QString argument = framework::PathFromNative(argv[i]);
        files << (argument.isEmpty() || QDir::isAbsolutePath(argument)
                      ? argument
                      : framework::CleanPath(folder + QLatin1Char('/') + argument));
    }
    return files;
}

// A request to end (the session ending, kill) quits as File > Quit does, so that the
// preferences and the image cache are written. The handler only writes a byte; the event loop
// does the rest.
int signalPipe[2] = {-1, -1};

void OnTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

void QuitOnTerminate(App& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier =
        new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, qApp); // owned by the application
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [&app] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
        framework::CatchAtEventBoundary([&] {
            if (!app.Quit())
                return;
        });
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

constexpr int kDefaultHandOverWaitMs = 1500;

// Becomes the running program, or hands the files to the one that runs and answers False. A
// running program that takes long to answer is waited for, in the open: a line on stderr and a
// small window that lets the user give the wait up. QUORLANE_HANDOVER_WAIT_MS sets how long
// the start waits before it shows that it waits.
bool ClaimTheSession(qnSingleInstance& instance, const QStringList& files, const QByteArray& startupId) {
    bool given = false;
    const int wait = qEnvironmentVariableIntValue("QUORLANE_HANDOVER_WAIT_MS", &given);
    instance.patienceMs = given ? std::max(wait, 0) : kDefaultHandOverWaitMs;
    qnWaitingStart window(!files.isEmpty(), [&instance] { instance.Cancel(); });
    instance.onWaiting = [&instance, &window](qnSingleInstance::Waiting waiting) {
        if (waiting == qnSingleInstance::Waiting::ForAnswer)
            std::fprintf(stderr, "Quorlane: waiting for the running program (process %lld) to answer\n",
                         static_cast<long long>(instance.HolderPid()));
        else
            std::fprintf(stderr, "Quorlane: handed over; the running program opens it once it goes on\n");
        window.Show(waiting);
    };
    const bool running = instance.Claim(files, startupId);
    instance.onWaiting = nullptr;
    return running;
}

} // namespace

int main(int argc, char** argv) {
    App::InstallMapParts();
    // The launcher's startup id, which the window brought forward for a later start carries;
    // Qt takes it out of the environment as the application starts.
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorlane"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.4.1"));
    QApplication::setDesktopFileName(QStringLiteral("quorlane"));
    framework::Application::LoadQtTranslations();
    // QApplication has taken its own options out of argv.
    const QStringList files = AbsoluteFiles(argc, argv);
    // The desktop's icon when the desktop entry is installed, else the one in the resources.
    const QString shipped = QDir(framework::SpecialFolder::ApplicationFolder()->NativePath())
                                .filePath(QStringLiteral("Resources/System/AppIcon.png"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quorlane"), QIcon(shipped)));

    // The program quits when its last document window closes, as File > Quit does; the window
    // of a start that waits for the running program ends that start on its own terms.
    QApplication::setQuitOnLastWindowClosed(false);
    qnSingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (!ClaimTheSession(instance, files, startupId))
        return 0;

    App& app = App::Instance();
    app.Startup();
    QuitOnTerminate(app);
    // A later start's files are taken once they are queued; they open from the event loop, and
    // the start ends once they are open.
    instance.onRequest = [&app](const qnSingleInstance::Request& handed, std::function<void()> opened) {
        return app.QueueHandedDocuments(handed.files, std::move(opened), handed.startupId);
    };
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, &application,
                     [&app](Qt::ApplicationState state) {
                         framework::CatchAtEventBoundary([&] {
                             if (state == Qt::ApplicationActive)
                                 app.Event_Activate();
                             else if (state == Qt::ApplicationInactive)
                                 app.Event_Deactivate();
                         });
                     });
    app.QueueStartDocuments(files);
    return framework::Application::Run();
}
