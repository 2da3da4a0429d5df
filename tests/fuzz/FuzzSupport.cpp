#include "FuzzSupport.h"

#include "app/App.h"
#include "services/alerts/HwSystem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

namespace fuzzsupport {

namespace {

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

} // namespace

void Start() {
    static bool started = false;
    if (started)
        return;
    started = true;
    App::InstallMapParts();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    if (qEnvironmentVariableIsEmpty("QUORLANE_APP_DIR"))
        qputenv("QUORLANE_APP_DIR", QUORLANE_BUILD_DIR);
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // The application and what lives on it are never destroyed: the fuzzer ends the process
    // with exit(), whose handlers take Qt's own parts down first, and an application torn down
    // after them crashes. The system takes everything back.
    new QApplication(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 12));
    HwSystem::isIgnoreLog = true;
    // An alert that a reader raises is answered at once, as a user would.
    auto* closer = new QTimer;
    QObject::connect(closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer->start(0);
    // The picture that a ".slice" or ".box" named "input" cuts by default.
    QFile shipped(QStringLiteral(QUORLANE_BUILD_DIR "/Resources/System/label.png"));
    if (shipped.open(QIODevice::ReadOnly))
        WriteFile(QStringLiteral("input.png"), shipped.readAll());
}

QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString Text(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(Folder().path()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

} // namespace fuzzsupport
