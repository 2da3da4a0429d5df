/*
 * Passes requests on to Qt's application object and keeps no state of its own: the event loop,
 * translators and cursor stack all live in Qt.
 */
#include "framework/Application.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace framework {

void Application::DoEvents(int waitMilliseconds) {
    QCoreApplication::sendPostedEvents();
    if (waitMilliseconds <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, waitMilliseconds);
}

int Application::Run() {
    return QCoreApplication::exec();
}

void Application::Quit(int exitCode) {
    // Only tells the loop to return: code after this call still runs, and Run then answers
    // exitCode.
    QCoreApplication::exit(exitCode);
}

bool Application::LoadQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance()); // lives with the application
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Otherwise the unused translator would stay a child of the application until it ends.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

QString Application::ExecutableName() {
    const QString path = QCoreApplication::applicationFilePath();
    if (!path.isEmpty())
        return QFileInfo(path).fileName();
    return QCoreApplication::applicationName();
}

std::optional<QCursor> Application::MouseCursor() {
    // Qt owns the cursor behind this pointer and drops it on restore, so the caller gets a copy.
    if (const QCursor* cursor = QGuiApplication::overrideCursor())
        return *cursor;
    return std::nullopt;
}

void Application::SetMouseCursor(const std::optional<QCursor>& cursor) {
    // Qt stacks overrides; the framework keeps at most one.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // No value leaves the stack emptied above, so widgets show their own cursors again.
    if (cursor)
        QGuiApplication::setOverrideCursor(*cursor);
}

} // namespace framework
