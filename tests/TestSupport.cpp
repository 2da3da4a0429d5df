/*
 * Gives tests their fixture and output paths, compares text with stored fixtures and has xmllint
 * check XML. Both folder roots are macros fixed when the tests are built.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport {

QString FixturePath(const QString& name) {
    return QDir(QStringLiteral(QUORLANE_FIXTURES)).filePath(name);
}

QString BuildPath(const QString& name) {
    QDir dir(QStringLiteral(QUORLANE_BUILD_DIR));
    dir.mkpath(QStringLiteral("test-output"));
    return dir.filePath(QStringLiteral("test-output/") + name);
}

// A failed ASSERT returns from this function alone, so the calling test runs on unless it checks
// for a fatal failure itself.
void ExpectTextFixture(const QString& name, const QString& text, const char* writeVariable) {
    const QString fixture = FixturePath(name);
    QFile file(fixture);
    // An unset variable reads as 0, so comparing is the default.
    if (qEnvironmentVariableIntValue(writeVariable) == 1) {
        QDir().mkpath(QFileInfo(fixture).path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing fixture " << qPrintable(fixture);
    const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The counts must agree first, or expected[i] could run past its end. A final line end counts
    // too: "a\n" splits into two lines, the second empty.
    ASSERT_EQ(lines.size(), expected.size()) << qPrintable(name);
    for (qsizetype i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines[i], expected[i]) << qPrintable(name) << ": line " << i;
}

std::string XmlErrors(const QByteArray& bytes) {
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
               {QStringLiteral("--noout"), QStringLiteral("--huge"), QStringLiteral("-")});
    if (!lint.waitForStarted())
        return "xmllint does not start: " + lint.errorString().toStdString();
    lint.write(bytes);
    // xmllint reads standard input up to its end, so without this close it would wait until the
    // timeout.
    lint.closeWriteChannel();
    if (!lint.waitForFinished(60000))
        return "xmllint does not finish";
    if (lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0)
        return {};
    const QByteArray report = lint.readAllStandardOutput() + lint.readAllStandardError();
    // An empty answer means well-formed, so a failure without output still needs some text.
    return report.isEmpty() ? std::string("xmllint failed") : report.toStdString();
}

} // namespace testsupport
