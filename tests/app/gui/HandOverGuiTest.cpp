// Later starts of the built program on a real display: one without files brings the running
// program's window forward over another program's window; one that waits for a stopped program says so in
// a window of its own and hands its file over once the program goes on.
#include "TestSupport.h"
#include "Xdotool.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <csignal>
#include <gtest/gtest.h>

namespace {

struct Session {
    QTemporaryDir home;

    // Starts the program with a fresh preferences folder on the display the tests use.
    void Start(QProcess& process, const QStringList& arguments) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("QUORLANE_APP_DIR"), QStringLiteral(QUORLANE_BUILD_DIR));
        env.insert(QStringLiteral("QUORLANE_HANDOVER_WAIT_MS"), QStringLiteral("300"));
        QDir().mkpath(home.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(QUORLANE_BUILD_DIR "/quorlane"), arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
    }
};

// The first visible window of the process whose name passes the test, waiting for it.
QString WaitForWindowOf(const QProcess& process, const std::function<bool(const QString&)>& wanted) {
    for (int i = 0; i < 300; ++i) {
        const QString ids = xdotool::Run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--pid"), QString::number(process.processId())});
        for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (wanted(xdotool::Run({QStringLiteral("getwindowname"), id})))
                return id;
        QTest::qWait(100);
    }
    return {};
}

QRect Geometry(const QString& window) {
    const QString shell =
        xdotool::Run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    auto value = [&](const char* key) {
        for (const QString& line : shell.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String(key) + QLatin1Char('=')))
                return line.section(QLatin1Char('='), 1).toInt();
        return 0;
    };
    return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
}

QImage ScreenShot(const QString& name) {
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    screen.save(testsupport::BuildPath(name));
    return screen.toImage();
}

// The share of the rectangle's pixels in the colour.
double ShareOf(const QImage& image, const QRect& area, QRgb colour) {
    int same = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 4)
        for (int x = area.left(); x <= area.right(); x += 4) {
            ++all;
            same += image.pixel(x, y) == colour;
        }
    return all ? double(same) / all : 0;
}

bool Named(const QString& name) {
    return !name.isEmpty();
}

// The running program with its document window up; it ends with the test.
class HandOverGui : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xdotool::Installed())
            GTEST_SKIP() << "xdotool is not installed";
        session.Start(running, {});
        window = WaitForWindowOf(running, Named);
        ASSERT_FALSE(window.isEmpty()) << running.readAll().toStdString();
        QTest::qWait(500);
    }
    void TearDown() override {
        running.kill();
        running.waitForFinished(5000);
    }

    Session session;
    QProcess running;
    QString window;
};

} // namespace

TEST_F(HandOverGui, AStartWithoutFilesBringsTheRunningProgramsWindowForward) {

    // Another program's window over the whole screen, with the keyboard.
    QWidget cover;
    cover.setWindowTitle(QStringLiteral("cover"));
    cover.setStyleSheet(QStringLiteral("background: #ff00ff"));
    cover.setGeometry(QGuiApplication::primaryScreen()->geometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    xdotool::Focus(QString::number(cover.winId()));
    const QRgb magenta = qRgb(255, 0, 255);
    const QRect area = Geometry(window);
    ASSERT_GT(ShareOf(ScreenShot(QStringLiteral("handover-covered.png")), area, magenta), 0.95)
        << "the program's window is covered";

    QProcess again;
    session.Start(again, {});
    ASSERT_TRUE(again.waitForFinished(20000));
    EXPECT_EQ(again.exitCode(), 0) << again.readAll().toStdString();
    QTest::qWait(800);
    EXPECT_LT(ShareOf(ScreenShot(QStringLiteral("handover-raised.png")), area, magenta), 0.01)
        << "the window is in front";
    // The keyboard is the window manager's to give on the program's request (Xvfb runs none,
    // and the X server keeps it where the latest request put it).
    EXPECT_EQ(running.state(), QProcess::Running);
}

TEST_F(HandOverGui, AStartWaitingForAStoppedProgramSaysSoAndHandsItsFileOverOnceItGoesOn) {
    ::kill(pid_t(running.processId()), SIGSTOP);

    const QString map = session.home.filePath(QStringLiteral("handed.quor"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORLANE_BUILD_DIR "/Resources/Templates/議事録.quor"), map));
    QProcess waiting;
    session.Start(waiting, {map});
    const QString notice = WaitForWindowOf(waiting, Named);
    ASSERT_FALSE(notice.isEmpty()) << "the waiting start shows a window";
    QTest::qWait(500);
    const QRect area = Geometry(notice);
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(testsupport::BuildPath(QStringLiteral("handover-waiting.png")));
    EXPECT_EQ(waiting.state(), QProcess::Running);

    ::kill(pid_t(running.processId()), SIGCONT);
    ASSERT_TRUE(waiting.waitForFinished(20000));
    EXPECT_EQ(waiting.exitCode(), 0) << waiting.readAll().toStdString();
    const QString opened = WaitForWindowOf(
        running, [](const QString& name) { return name.startsWith(QStringLiteral("handed")); });
    EXPECT_FALSE(opened.isEmpty()) << "the running program opens the file";
}
