#pragma once

// The environment a benchmark program that opens windows needs before its QApplication: the
// offscreen platform when there is no display, and the program's resources, which lie beside
// the benchmark's own folder in the build folder.
#include <QDir>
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

} // namespace bench
