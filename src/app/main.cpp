// Quorlane's entry point: one program per user session, then the application's events.
#include "app/App.h"
#include "app/qnSingleInstance.h"
#include "framework/Application.h"
#include "framework/FolderItem.h"
#include "framework/UnhandledException.h"

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace {

QStringList AbsoluteFiles(const QStringList& arguments) {
    QStringList files;
    for (const QString& argument : arguments)
        files << QFileInfo(argument).absoluteFilePath();
    return files;
}

// The documents of a start: each an OpenDocument event, or one NewDocument without any.
void RaiseDocumentEvents(App& app, const QStringList& files) {
    framework::CatchAtEventBoundary([&] {
        if (files.isEmpty())
            app.Event_NewDocument();
        for (const QString& file : files)
            app.Event_OpenDocument(framework::FolderItem::FromNativePath(file));
    });
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorlane"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.4.1"));
    QApplication::setDesktopFileName(QStringLiteral("quorlane"));
    const QStringList files = AbsoluteFiles(QApplication::arguments().mid(1));

    qnSingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (!instance.Claim(files))
        return 0;

    App& app = App::Instance();
    app.Startup();
    // The program quits when its last document window closes, as File > Quit does.
    QApplication::setQuitOnLastWindowClosed(false);
    instance.onRequest = [&app](const QStringList& handed) {
        framework::CatchAtEventBoundary([&] {
            // A plain second start asks the running program to reopen.
            if (handed.isEmpty())
                app.Event_HandleAppleEvent(QStringLiteral("aevt"), QStringLiteral("rapp"));
            for (const QString& file : handed)
                app.Event_OpenDocument(framework::FolderItem::FromNativePath(file));
        });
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
    QTimer::singleShot(0, &application, [&app, files] { RaiseDocumentEvents(app, files); });
    return framework::Application::Run();
}
