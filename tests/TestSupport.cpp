#include "TestSupport.h"

#include <QDir>
#include <QProcess>

namespace testsupport {

QString FixturePath(const QString& name) {
    return QDir(QStringLiteral(QUORLANE_FIXTURES)).filePath(name);
}

QString BuildPath(const QString& name) {
    QDir dir(QStringLiteral(QUORLANE_BUILD_DIR));
    dir.mkpath(QStringLiteral("test-output"));
    return dir.filePath(QStringLiteral("test-output/") + name);
}

std::string XmlErrors(const QByteArray& bytes) {
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
               {QStringLiteral("--noout"), QStringLiteral("--huge"), QStringLiteral("-")});
    if (!lint.waitForStarted())
        return "xmllint does not start: " + lint.errorString().toStdString();
    lint.write(bytes);
    lint.closeWriteChannel();
    if (!lint.waitForFinished(60000))
        return "xmllint does not finish";
    if (lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0)
        return {};
    const QByteArray report = lint.readAllStandardOutput() + lint.readAllStandardError();
    return report.isEmpty() ? std::string("xmllint failed") : report.toStdString();
}

} // namespace testsupport
