// One program per user session, with the built program: a second start hands its file to the
// running one and ends, however long the running one is busy or stopped; a lock and socket
// left by a crashed run are taken over.
#include "framework/Base64.h"
#include "framework/NativeNames.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWaitMs = 200;

bool IsNotUTF8(const QString& text) {
    return framework::NativeFromPath(text) != text.toUtf8();
}

// Each argument, a printf format of its bytes, made the argument it stands for, then the program
// in place of the shell.
const QString kPrintfArguments =
    QStringLiteral("program=$1; shift; n=$#; while [ $n -gt 0 ]; do made=$(printf \"$1\"; printf x); "
                   "set -- \"$@\" \"${made%x}\"; shift; n=$((n - 1)); done; exec \"$program\" \"$@\"");

QStringList PrintfFormats(const QStringList& arguments) {
    QStringList formats;
    for (const QString& argument : arguments) {
        QString format;
        for (const char byte : framework::NativeFromPath(argument)) {
            const auto value = static_cast<unsigned char>(byte);
            if (value >= 0x80)
                format += QStringLiteral("\\%1").arg(value, 3, 8, QLatin1Char('0'));
            else if (byte == '%' || byte == '\\')
                format += QString(2, QLatin1Char(byte));
            else
                format += QLatin1Char(byte);
        }
        formats << format;
    }
    return formats;
}

struct Session {
    QTemporaryDir dir;
    QString Config() const { return dir.filePath(QStringLiteral("config")); }
    QString Runtime() const { return dir.filePath(QStringLiteral("runtime")); }

    Session() {
        QDir().mkpath(Config());
        QDir().mkpath(Runtime());
        QFile::setPermissions(Runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // QTemporaryDir would not find the files whose names are not UTF-8.
    ~Session() {
        for (const QString& name : framework::NamesInFolder(dir.path()))
            if (IsNotUTF8(name))
                ::unlink(framework::NativeFromPath(dir.filePath(name)).constData());
    }

    // Arguments that are not UTF-8 (framework::PathFromNative) go through the shell's printf,
    // since QProcess would give the program U+FFFD in their place.
    void Start(QProcess& process, const QStringList& arguments, const QString& workingFolder = {}) const {
        if (!workingFolder.isEmpty())
            process.setWorkingDirectory(workingFolder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Config());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime());
        env.insert(QStringLiteral("QUORLANE_APP_DIR"), QStringLiteral(QUORLANE_BUILD_DIR));
        // A start says that it waits once the running program has kept it waiting this long.
        env.insert(QStringLiteral("QUORLANE_HANDOVER_WAIT_MS"), QString::number(kWaitMs));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        const QString program = QStringLiteral(QUORLANE_BUILD_DIR "/quorlane");
        if (std::none_of(arguments.begin(), arguments.end(), IsNotUTF8))
            process.start(program, arguments);
        else
            process.start(QStringLiteral("/bin/sh"),
                          QStringList{QStringLiteral("-c"), kPrintfArguments, QStringLiteral("sh"), program} +
                              PrintfFormats(arguments));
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
        // Each entry is a mark, the path relative to the desktop and the absolute path, a line
        // each; the second form percent-encodes the paths, which the first holds as they are.
        QStringList paths;
        for (const QString& entry : stored.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QByteArray info = framework::DecodeBase64(entry.toLatin1());
            if (info.startsWith("QuorlaneSaveInfo2\n"))
                paths << framework::PathFromNative(QByteArray::fromPercentEncoding(info.split('\n').last()));
            else
                paths << framework::PathFromNative(info.mid(info.indexOf("\n/") + 1));
        }
        return paths;
    }
};

// A plain outline of that many tessels, in that many top tessels with their children, under a
// name of any bytes.
QString WriteLargeMap(const QTemporaryDir& dir, const QString& name, int tessels, int tops) {
    QByteArray body;
    for (int top = 0; top < tops; ++top) {
        body += "<outline text=\"top " + QByteArray::number(top) + "\">";
        for (int i = 1; i < tessels / tops; ++i)
            body += "<outline text=\"tessel " + QByteArray::number(i) + "\"/>";
        body += "</outline>";
    }
    const QString path = dir.filePath(name);
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><opml version=\"1.0\"><head/><body>" +
                             body + "</body></opml>";
    const int fd = ::open(framework::NativeFromPath(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
        ::close(fd);
    }
    return path;
}

// The processor time the process has used so far, in clock ticks; -1 when it is gone.
long long CpuTicks(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command's closing parenthesis: utime and stime are the 12th and 13th.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// Waits until the program has done what it was given: it uses almost no processor time for a
// second (its canvases' idle frames only).
void WaitUntilIdle(const QProcess& process) {
    long long before = CpuTicks(process.processId());
    for (int quiet = 0, i = 0; quiet < 5 && i < 600; ++i) {
        QThread::msleep(200);
        const long long now = CpuTicks(process.processId());
        quiet = now - before <= 2 ? quiet + 1 : 0;
        before = now;
    }
}

// Waits until no more than one of the processes runs; answers those that do.
std::vector<QProcess*> WaitUntilOneRuns(const std::vector<QProcess*>& processes) {
    std::vector<QProcess*> running;
    for (int waited = 0; waited < 600; ++waited) {
        running.clear();
        for (QProcess* process : processes)
            if (process->state() != QProcess::NotRunning && !process->waitForFinished(10))
                running.push_back(process);
        if (running.size() <= 1)
            break;
    }
    return running;
}

// Waits until the process has written text, keeping what it wrote in output.
bool WaitForOutput(QProcess& process, QByteArray& output, const QByteArray& text) {
    for (int i = 0; i < 300 && !output.contains(text); ++i) {
        process.waitForReadyRead(100);
        output += process.readAll();
    }
    return output.contains(text);
}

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

TEST(SingleInstance, ARelativeFileOpensWhatTheSystemOpensForIt) {
    Session session;
    // far leads to deep/x: far/../map.opml is deep/map.opml for the system, not the map beside far.
    ASSERT_TRUE(QDir(session.dir.path()).mkpath(QStringLiteral("deep/x")));
    ASSERT_TRUE(QFile::link(QStringLiteral("deep/x"), session.dir.filePath(QStringLiteral("far"))));
    const QString mark = QString(QChar(0xFEFF));
    for (const QString& name : {QStringLiteral("map.opml"), QStringLiteral("deep/map.opml"),
                                mark + QStringLiteral("marked.opml"), QStringLiteral("marked.opml")})
        WriteLargeMap(session.dir, name, 20, 1);

    QProcess running;
    session.Start(running, {QStringLiteral("far/../map.opml"), mark + QStringLiteral("marked.opml")},
                  session.dir.path());
    ASSERT_TRUE(session.WaitForSocket()) << running.readAll().toStdString();
    WaitUntilIdle(running);
    Quit(running);
    EXPECT_EQ(running.exitCode(), 0) << running.readAll().toStdString();
    QStringList saved = session.SavedRecentPaths();
    saved.sort();
    // The program takes a relative path from the folder the system names for it.
    const QString folder = QDir(session.dir.path()).canonicalPath();
    QStringList expected{folder + QStringLiteral("/deep/map.opml"),
                         folder + QLatin1Char('/') + mark + QStringLiteral("marked.opml")};
    expected.sort();
    EXPECT_EQ(saved, expected);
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

TEST(SingleInstance, EveryFileHandedOverOpensAndTheLockIsTheUsersAlone) {
    struct Case {
        const char* name;
        // The file the first start opens, when it is a large map that takes a while.
        int largeMap;
        int starts;
    };
    for (const Case& c : {Case{"ten starts at once", 0, 10}, Case{"starts during a long open", 30000, 3}}) {
        SCOPED_TRACE(c.name);
        Session session;
        // Maps large enough for the open to show its progress window, which runs the event loop.
        QStringList maps;
        for (int i = 0; i < c.starts; ++i)
            maps << WriteLargeMap(session.dir, QStringLiteral("map %1.opml").arg(i), 300, 1);
        std::vector<std::unique_ptr<QProcess>> starts;
        QStringList expected = maps;
        if (c.largeMap) {
            const QString large = WriteLargeMap(session.dir, QStringLiteral("large.opml"), c.largeMap, 10);
            expected << large;
            starts.push_back(std::make_unique<QProcess>());
            session.Start(*starts.back(), {large});
            ASSERT_TRUE(session.WaitForSocket());
            // Into the open: it reads for a while before the first tessel is made.
            QThread::msleep(300);
        }
        for (const QString& map : maps) {
            starts.push_back(std::make_unique<QProcess>());
            session.Start(*starts.back(), {map});
        }
        // All but the one that runs hand their file over and end.
        std::vector<QProcess*> processes;
        for (const auto& start : starts)
            processes.push_back(start.get());
        const std::vector<QProcess*> left = WaitUntilOneRuns(processes);
        ASSERT_EQ(left.size(), 1u) << "one program runs";
        QProcess* running = left.front();
        for (const auto& start : starts) {
            if (start.get() == running)
                continue;
            EXPECT_EQ(start->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(start->exitCode(), 0) << start->readAll().toStdString();
        }
        const QFileInfo lock(QDir(session.Runtime()).filePath(QStringLiteral("quorlane.lock")));
        EXPECT_EQ(lock.permissions() &
                      (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                  QFile::Permissions());
        // Once the program has opened what it was handed, it quits as a session end asks.
        WaitUntilIdle(*running);
        Quit(*running);
        EXPECT_EQ(running->exitStatus(), QProcess::NormalExit) << running->readAll().toStdString();
        EXPECT_EQ(running->exitCode(), 0);
        QStringList saved = session.SavedRecentPaths();
        saved.sort();
        expected.sort();
        EXPECT_EQ(saved, expected) << "every file opened";
    }
}

TEST(SingleInstance, AStartThatWaitsForABusyStoppedOrDyingProgramOpensItsFilesOnce) {
    // What becomes of the running program while the later starts wait for it.
    enum class Then { GoesOn, Dies, StartsEnd };
    struct Case {
        const char* name;
        // Whether the running program is stopped before the later starts, longer than they wait
        // before saying so.
        bool stopped;
        // The tessels of the running program's own map: a large one keeps it reading, its event
        // loop taking requests that open only once the read is over.
        int firstTessels;
        // The files of each later start, by name.
        std::vector<QStringList> starts;
        Then then;
        // The files that end up open, by name; "first" is the running program's own.
        QStringList opened;
    };
    const Case cases[] = {
        {"a program stopped longer than the wait",
         true,
         20,
         {{"one.opml"}, {"two.opml"}},
         Then::GoesOn,
         {"first.opml", "one.opml", "two.opml"}},
        {"a program that dies with two requests unread",
         true,
         20,
         {{"one.opml"}, {"two.opml"}},
         Then::Dies,
         {"one.opml", "two.opml"}},
        {"program killed after taking a request, before opening it",
         false,
         100000,
         {{"one.opml"}, {"two.opml", "three.opml"}},
         Then::Dies,
         {"one.opml", "two.opml", "three.opml"}},
        {"a start ended while it waits opens nothing",
         true,
         20,
         {{"one.opml"}},
         Then::StartsEnd,
         {"first.opml"}},
        {"names with a line end, other letters and a byte that is not UTF-8",
         false,
         20,
         {{"a\nb.opml", QString::fromUtf8("地図 ü.opml"), framework::PathFromNative("caf\xe9 100%.opml")}},
         Then::GoesOn,
         {"first.opml", "a\nb.opml", QString::fromUtf8("地図 ü.opml"),
          framework::PathFromNative("caf\xe9 100%.opml")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session;
        const auto path = [&](const QString& name) { return session.dir.filePath(name); };
        QProcess first;
        session.Start(first, {WriteLargeMap(session.dir, QStringLiteral("first.opml"), c.firstTessels, 10)});
        ASSERT_TRUE(session.WaitForSocket());
        const bool reading = c.firstTessels > 1000;
        if (!reading)
            WaitUntilIdle(first);
        if (c.stopped)
            ::kill(pid_t(first.processId()), SIGSTOP);

        std::vector<std::unique_ptr<QProcess>> starts;
        std::vector<QByteArray> outputs(c.starts.size());
        for (const QStringList& names : c.starts) {
            QStringList files;
            for (const QString& name : names)
                files << WriteLargeMap(session.dir, name, 20, 1);
            starts.push_back(std::make_unique<QProcess>());
            session.Start(*starts.back(), files);
        }
        if (reading) {
            // Each start waits while the program reads, its request taken but not yet open.
            for (std::size_t i = 0; i < starts.size(); ++i)
                EXPECT_TRUE(WaitForOutput(*starts[i], outputs[i], "handed over"))
                    << "start " << i << ": " << outputs[i].toStdString();
            for (const auto& start : starts)
                ASSERT_EQ(start->state(), QProcess::Running) << "the program is still reading";
        }
        if (c.stopped) {
            for (std::size_t i = 0; i < starts.size(); ++i) {
                EXPECT_TRUE(WaitForOutput(*starts[i], outputs[i], "waiting for the running program"))
                    << "start " << i << " says that it waits: " << outputs[i].toStdString();
                // Long past the wait, it still waits rather than running on its own.
                QThread::msleep(3 * kWaitMs);
                EXPECT_EQ(starts[i]->state(), QProcess::Running) << outputs[i].toStdString();
            }
        }

        std::vector<QProcess*> processes;
        if (c.then != Then::Dies)
            processes.push_back(&first);
        for (const auto& start : starts)
            processes.push_back(start.get());
        switch (c.then) {
        case Then::GoesOn:
            break;
        case Then::Dies:
            ::kill(pid_t(first.processId()), SIGKILL);
            ASSERT_TRUE(first.waitForFinished(10000));
            break;
        case Then::StartsEnd:
            for (const auto& start : starts) {
                start->kill();
                ASSERT_TRUE(start->waitForFinished(10000));
            }
            break;
        }
        if (c.stopped)
            ::kill(pid_t(first.processId()), SIGCONT);

        const std::vector<QProcess*> left = WaitUntilOneRuns(processes);
        ASSERT_EQ(left.size(), 1u) << "one program runs";
        QProcess* running = left.front();
        for (std::size_t i = 0; i < starts.size(); ++i)
            if (starts[i].get() != running && c.then != Then::StartsEnd) {
                EXPECT_EQ(starts[i]->exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(starts[i]->exitCode(), 0) << (outputs[i] + starts[i]->readAll()).toStdString();
            }
        WaitUntilIdle(*running);
        Quit(*running);
        EXPECT_EQ(running->exitCode(), 0) << running->readAll().toStdString();
        QStringList expected;
        for (const QString& name : c.opened)
            expected << path(name);
        QStringList saved = session.SavedRecentPaths();
        saved.sort();
        expected.sort();
        EXPECT_EQ(saved, expected) << "every file opened";
    }
}
