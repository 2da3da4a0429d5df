// One program per user session, with the built program: a second start hands its file to the
// running one and ends; a lock and socket left by a crashed run are taken over.
#include "framework/Base64.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>
#include <csignal>
#include <gtest/gtest.h>

namespace {

struct Session {
    QTemporaryDir dir;
    QString Config() const { return dir.filePath(QStringLiteral("config")); }
    QString Runtime() const { return dir.filePath(QStringLiteral("runtime")); }

    Session() {
        QDir().mkpath(Config());
        QDir().mkpath(Runtime());
        QFile::setPermissions(Runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void Start(QProcess& process, const QStringList& arguments) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Config());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime());
        env.insert(QStringLiteral("QUORLANE_APP_DIR"), QStringLiteral(QUORLANE_BUILD_DIR));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(QUORLANE_BUILD_DIR "/quorlane"), arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    // Waits until the running program listens.
    bool WaitForSocket() const {
        for (int i = 0; i < 200; ++i) {
            if (QFileInfo(QDir(Runtime()).filePath(QStringLiteral("quorlane.socket"))).exists() &&
                QFileInfo(QDir(Runtime()).filePath(QStringLiteral("quorlane.socket"))).isWritable())
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    // The files of the recent list that the program saved when it quit.
    QStringList SavedRecentPaths() const {
        QFile prefs(QDir(Config()).filePath(QStringLiteral("Quorlane/quorlanePref.dat")));
        if (!prefs.open(QIODevice::ReadOnly))
            return {};
        // The attribute as an XML reader gives it, character references resolved.
        QXmlStreamReader xml(&prefs);
        QString stored;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.attributes().hasAttribute(QStringLiteral("recentFiles")))
                stored = xml.attributes().value(QStringLiteral("recentFiles")).toString();
        QStringList paths;
        for (const QString& entry : stored.split(QLatin1Char(','), Qt::SkipEmptyParts))
            paths
                << QString::fromUtf8(framework::DecodeBase64(entry.toLatin1())).section(QLatin1Char('\n'), 2);
        return paths;
    }
};

void Quit(QProcess& process) {
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(20000));
}

} // namespace

TEST(SingleInstance, ASecondStartHandsItsFileToTheRunningProgram) {
    Session session;
    const QString map = session.dir.filePath(QStringLiteral("handed over.quor"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORLANE_BUILD_DIR "/Resources/Templates/議事録.quor"), map));

    QProcess running;
    session.Start(running, {});
    ASSERT_TRUE(session.WaitForSocket()) << running.readAll().toStdString();

    QProcess second;
    session.Start(second, {map});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();
    QThread::msleep(500);
    EXPECT_EQ(running.state(), QProcess::Running);
    Quit(running);
    EXPECT_EQ(running.exitCode(), 0) << running.readAll().toStdString();
    EXPECT_EQ(session.SavedRecentPaths(), QStringList({map})) << "opened by the running program";
}

TEST(SingleInstance, ALockAndSocketLeftByACrashedRunAreTakenOver) {
    Session session;
    // A lock of a process that no longer exists, and a socket file nobody listens on.
    QFile lock(QDir(session.Runtime()).filePath(QStringLiteral("quorlane.lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(0x7ffffff0) + "\nquorlane\n" + QHostInfo::localHostName().toUtf8() + "\n");
    lock.close();
    QFile stale(QDir(session.Runtime()).filePath(QStringLiteral("quorlane.socket")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    const QString map = session.dir.filePath(QStringLiteral("map.quor"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORLANE_BUILD_DIR "/Resources/Templates/議事録.quor"), map));
    QProcess running;
    session.Start(running, {map});
    QThread::msleep(1500);
    ASSERT_EQ(running.state(), QProcess::Running) << running.readAll().toStdString();
    Quit(running);
    EXPECT_EQ(session.SavedRecentPaths(), QStringList({map}));
}
