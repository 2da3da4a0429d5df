#pragma once

// What the benchmark programs that open windows share: the environment they need before their
// QApplication (the offscreen platform when there is no display, and the program's resources,
// which lie beside the benchmark's own folder in the build folder), and their memory figures.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace bench {

inline void PrepareProgramEnvironment(const char* argv0) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QUORLANE_APP_DIR"))
        qputenv("QUORLANE_APP_DIR", QFileInfo(QString::fromLocal8Bit(argv0))
                                        .absoluteDir()
                                        .absoluteFilePath(QStringLiteral(".."))
                                        .toUtf8());
}

// A field of /proc/self/status in kilobytes ("VmRSS:", the resident memory, or "VmHWM:", its
// peak); 0 when it cannot be read.
inline long StatusKB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

} // namespace bench
